// parole_discendenti - reads five words and prints them in descending order,
// comparing them byte by byte.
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

// Exchange sort: slot i is compared with every later slot and takes the
// greater word. std::strcmp compares bytes as unsigned characters, so capitals
// come before small letters and accented bytes after every ASCII character.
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
