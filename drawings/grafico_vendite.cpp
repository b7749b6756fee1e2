// grafico_vendite - legge le vendite degli ultimi sei mesi e le disegna come
// un grafico a barre di asterischi, un asterisco per unità, il mese più
// lontano in alto.
#include "console.h"

constexpr int MESI = 6;

// L'elemento i contiene le vendite di i+1 mesi fa.
void carica_vettore(int vendite[MESI])
{
    for (int i = 0; i < MESI; i++)
        vendite[i] = chiediIntero("Vendite di %d mese fa: ", i + 1);
}

void grafico(const int vendite[MESI])
{
    scriviRiga("GRAFICO VENDITE");
    for (int i = MESI - 1; i >= 0; i--) {
        if (i > 0)
            scriviTesto("%d mesi fa: ", i + 1);
        else
            scriviTesto("1 mese fa: ");
        // Un asterisco per ogni unità: con 0 o un valore negativo, nessuno.
        for (int unita = 0; unita < vendite[i]; unita++)
            scriviCarattere('*');
        scriviCarattere('\n');
    }
}

int main()
{
    int vendite[MESI] = {};

    scriviRiga("Programma che crea un grafico a barre delle vendite degli ultimi 6 mesi.\n");
    carica_vettore(vendite);
    pulisciSchermo();
    grafico(vendite);
    pausa();
    return 0;
}
