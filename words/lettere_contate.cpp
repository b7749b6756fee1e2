// lettere_contate - legge due stringhe e dice se una è l'anagramma dell'altra
// contando quante volte ogni carattere della prima compare in ciascuna.
#include <cstring>

#include "console.h"

constexpr int LUNGHEZZA_MASSIMA = 15;
constexpr int SLOT_STRINGA = LUNGHEZZA_MASSIMA + 1;

int main()
{
    char prima[SLOT_STRINGA];
    char seconda[SLOT_STRINGA];
    int anagrammi = 1;

    scriviRiga("PROGRAMMA CHE CONTROLLA SE DUE STRINGHE SONO UNA L'ANAGRAMMA DELL'ALTRA\n");

    scriviTesto("Inserire la stringa n. 1 di lunghezza massima %d: ", LUNGHEZZA_MASSIMA);
    leggiParola(prima);
    scriviTesto("inserisci la stringa n. 2 di lunghezza massima %d: ", LUNGHEZZA_MASSIMA);
    leggiParola(seconda);

    int lunghezzaPrima = static_cast<int>(std::strlen(prima));
    int lunghezzaSeconda = static_cast<int>(std::strlen(seconda));
    if (lunghezzaPrima != lunghezzaSeconda) {
        scriviTesto("Le stringhe %s e %s non sono l'una l'anagramma dell'altra\n\n", prima, seconda);
        return 0;
    }

    // Le lunghezze sono uguali: se ogni carattere della prima compare tante volte
    // in entrambe, la seconda non può avere un carattere che manca alla prima.
    // Le maiuscole non si convertono: 'R' e 'r' sono diverse.
    int n = lunghezzaPrima;
    for (int i = 0; i < n; i++) {
        int contaPrima = 0;
        int contaSeconda = 0;
        for (int k = 0; k < n; k++) {
            if (prima[k] == prima[i])
                contaPrima++;
            if (seconda[k] == prima[i])
                contaSeconda++;
        }
        if (contaPrima != contaSeconda)
            anagrammi = 0;
    }

    if (anagrammi == 0)
        scriviTesto("Le stringhe %s e %s non sono l'una l'anagramma dell'altra\n", prima, seconda);
    else
        scriviTesto("Le stringhe %s e %s sono l'una l'anagramma dell'altra\n", prima, seconda);
    return 0;
}
