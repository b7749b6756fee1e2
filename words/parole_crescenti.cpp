// parole_crescenti - reads five words and prints them in ascending order,
// comparing them byte by byte.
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

    // Exchange sort: slot i is compared with every later slot and takes the
    // lesser word. std::strcmp compares bytes as unsigned characters, so capitals
    // come before small letters and accented bytes after every ASCII character.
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
