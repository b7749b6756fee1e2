// parole_discendenti - legge cinque parole e le stampa in ordine decrescente,
// confrontandole byte per byte.
#include <cstring>

#include "console.h"

constexpr int PAROLE = 5;
constexpr int SLOT_PAROLA = 20;

void inserimentoParole(char parole[PAROLE][SLOT_PAROLA])
{
    scriviTesto("Inserisci %d parole e poi provvedo ad ordiartele:\n", PAROLE);
    for (int k = 1; k <= PAROLE; k++) {
        scriviTesto("Inserisci la %d parola: ", k);
        leggiParola(parole[k - 1]);
    }
}

// Ordinamento per scambio: la parola i si confronta con ogni parola che la
// segue e prende la maggiore. std::strcmp confronta i byte senza segno, così
// le maiuscole vengono prima delle minuscole e le lettere accentate dopo ogni
// carattere ASCII.
void ordineDecParole(char parole[PAROLE][SLOT_PAROLA])
{
    char scambio[SLOT_PAROLA];

    for (int i = 0; i < PAROLE - 1; i++)
        for (int j = i + 1; j < PAROLE; j++)
            if (std::strcmp(parole[i], parole[j]) < 0) {
                std::strcpy(scambio, parole[i]);
                std::strcpy(parole[i], parole[j]);
                std::strcpy(parole[j], scambio);
            }

    scriviTesto("\nLe parole ordinate in senso decrescente sono: ");
    for (int i = 0; i < PAROLE; i++)
        scriviTesto("\n%s", parole[i]);
}

int main()
{
    char parole[PAROLE][SLOT_PAROLA];

    scriviRiga("......................................................");
    scriviRiga(" PROGRAMMA CHE ORDINA CINQUE PAROLE INSERITE IN INPUT");
    scriviRiga("......................................................");

    inserimentoParole(parole);
    ordineDecParole(parole);
    return 0;
}
