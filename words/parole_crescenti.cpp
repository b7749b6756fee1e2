// parole_crescenti - legge cinque parole e le stampa in ordine crescente,
// confrontandole byte per byte.
#include <cstring>

#include "console.h"

constexpr int PAROLE = 5;
constexpr int SLOT_PAROLA = 20;

int main()
{
    char parole[PAROLE][SLOT_PAROLA];
    char scambio[SLOT_PAROLA];

    scriviRiga("________________________________________________________\n");
    scriviRiga("PROGRAMMA CHE ORDINA CINQUE PAROLE INSERITE IN INPUT");
    scriviRiga("________________________________________________________\n");

    scriviTesto("Inserisci %d parole e poi provvedo ad ordiartele:\n", PAROLE);
    for (int k = 1; k <= PAROLE; k++) {
        scriviTesto("\nInserisci la %d parola: ", k);
        leggiParola(parole[k - 1]);
    }

    // Ordinamento per scambio: la parola i si confronta con ogni parola che la
    // segue e prende la minore. std::strcmp confronta i byte senza segno, così
    // le maiuscole vengono prima delle minuscole e le lettere accentate dopo
    // ogni carattere ASCII.
    for (int i = 0; i < PAROLE - 1; i++)
        for (int j = i + 1; j < PAROLE; j++)
            if (std::strcmp(parole[i], parole[j]) > 0) {
                std::strcpy(scambio, parole[i]);
                std::strcpy(parole[i], parole[j]);
                std::strcpy(parole[j], scambio);
            }

    scriviTesto("\n\nLe parole ordinate in senso crescente sono: ");
    for (int i = 0; i < PAROLE; i++)
        scriviTesto("\n%s", parole[i]);
    return 0;
}
