// parole_crescenti_breve - legge cinque parole e le stampa in ordine
// crescente, confrontandole byte per byte, con un dialogo più breve.
#include <cstring>

#include "console.h"

constexpr int PAROLE = 5;
constexpr int SLOT_PAROLA = 20;

int main()
{
    char parole[PAROLE][SLOT_PAROLA];
    char scambio[SLOT_PAROLA];

    for (int k = 1; k <= PAROLE; k++) {
        scriviTesto("Inserisci la %d parola ", k);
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

    scriviTesto("Le stringhe ordinate sono :");
    for (int i = 0; i < PAROLE; i++)
        scriviTesto("\n%s ", parole[i]);
    return 0;
}
