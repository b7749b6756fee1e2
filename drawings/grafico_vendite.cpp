// grafico_vendite - reads the sales of the last six months and draws them as a
// bar chart of asterisks, one asterisk per unit, the oldest month on top.
#include "console.h"

constexpr int MESI = 6;

// Element i holds the sales of i+1 months ago.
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
        // A bar may run to billions of asterisks, so it is written in blocks;
        // a figure of 0 or below draws none.
        if (vendite[i] > 0)
            scriviCaratteri('*', vendite[i]);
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
