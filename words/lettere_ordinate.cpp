// lettere_ordinate - legge due stringhe, le converte in minuscolo e dice se
// una è l'anagramma dell'altra ordinando una copia dei caratteri di ciascuna.
#include <cstring>

#include "console.h"

constexpr int LUNGHEZZA_MASSIMA = 15;
constexpr int SLOT_STRINGA = LUNGHEZZA_MASSIMA + 1;

int main()
{
    char prima[SLOT_STRINGA];
    char seconda[SLOT_STRINGA];
    // copie[0] è la copia ordinata della prima stringa, copie[1] della seconda.
    char copie[2][SLOT_STRINGA];
    char scambio;
    int diverse = 0;

    scriviRiga("___________________________________________________________________________\n");
    scriviRiga("  PROGRAMMA CHE CONTROLLA SE DUE STRINGHE SONO UNA L'ANAGRAMMA DELL'ALTRA");
    scriviRiga("___________________________________________________________________________");

    scriviTesto("\nInserire la stringa n. 1 di lunghezza massima %d: ", LUNGHEZZA_MASSIMA);
    leggiParola(prima);
    scriviTesto("inserisci la stringa n. 2 di lunghezza massima %d: ", LUNGHEZZA_MASSIMA);
    leggiParola(seconda);

    // Si convertono solo le lettere dalla A alla Z: le lettere accentate e ogni
    // altro carattere restano come sono stati scritti.
    for (int p = 0; prima[p] != '\0'; p++)
        if (prima[p] >= 'A' && prima[p] <= 'Z')
            prima[p] = static_cast<char>(prima[p] - 'A' + 'a');
    for (int p = 0; seconda[p] != '\0'; p++)
        if (seconda[p] >= 'A' && seconda[p] <= 'Z')
            seconda[p] = static_cast<char>(seconda[p] - 'A' + 'a');

    int n = static_cast<int>(std::strlen(prima));
    if (n != static_cast<int>(std::strlen(seconda))) {
        scriviTesto("Le stringhe %s e %s non sono l'una l'anagramma dell'altra.\n\n", prima, seconda);
        return 0;
    }

    std::strcpy(copie[0], prima);
    std::strcpy(copie[1], seconda);

    // Ordinamento per scambio dei caratteri di ciascuna copia. I caratteri si
    // confrontano come byte con segno, quindi quelli oltre 0x7F (le lettere
    // accentate) vengono prima di ogni carattere ASCII.
    for (int c = 0; c < 2; c++)
        for (int i = 0; i < n - 1; i++)
            for (int j = i + 1; j < n; j++)
                if (static_cast<signed char>(copie[c][i]) > static_cast<signed char>(copie[c][j])) {
                    scambio = copie[c][i];
                    copie[c][i] = copie[c][j];
                    copie[c][j] = scambio;
                }

    scriviTesto("La copia ordinata vale: %s\n", copie[0]);
    scriviTesto("La copia ordinata vale: %s\n", copie[1]);

    for (int p = 0; p < n; p++)
        if (copie[0][p] != copie[1][p])
            diverse = 1;

    if (diverse == 1)
        scriviTesto("Le stringhe %s e %s non sono l'una l'anagramma dell'altra.\n", prima, seconda);
    else
        scriviTesto("Le stringhe %s e %s sono l'una l'anagramma dell'altra.\n", prima, seconda);
    return 0;
}
