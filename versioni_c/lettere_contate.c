/* lettere_contate - legge due stringhe e dice se una è l'anagramma
   dell'altra contando quante volte ogni carattere della prima compare in
   ciascuna, in C con printf e scanf. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define LUNGHEZZA_MASSIMA 15
#define SLOT_STRINGA (LUNGHEZZA_MASSIMA + 1)

/* L'input è terminato prima della stringa: si va a capo e il programma
   termina con stato 1. */
void rispostaMancante(void)
{
    printf("\n");
    exit(1);
}

int main(void)
{
    char prima[SLOT_STRINGA];
    char seconda[SLOT_STRINGA];
    int anagrammi = 1;
    int n, i, k, contaPrima, contaSeconda;

    printf("PROGRAMMA CHE CONTROLLA SE DUE STRINGHE SONO UNA L'ANAGRAMMA DELL'ALTRA\n\n");

    /* %15s: al massimo 15 caratteri, perché lo slot ha anche il byte zero. */
    printf("Inserire la stringa n. 1 di lunghezza massima %d: ", LUNGHEZZA_MASSIMA);
    if (scanf("%15s", prima) != 1)
        rispostaMancante();
    printf("inserisci la stringa n. 2 di lunghezza massima %d: ", LUNGHEZZA_MASSIMA);
    if (scanf("%15s", seconda) != 1)
        rispostaMancante();

    if (strlen(prima) != strlen(seconda)) {
        printf("Le stringhe %s e %s non sono l'una l'anagramma dell'altra\n\n", prima, seconda);
        return 0;
    }

    /* Se ogni carattere della prima stringa compare tante volte nella prima
       quante nella seconda, e le lunghezze sono uguali, la seconda non può
       contenere un carattere che la prima non ha. Le maiuscole non si
       convertono: 'R' e 'r' sono diverse. */
    n = strlen(prima);
    for (i = 0; i < n; i++) {
        contaPrima = 0;
        contaSeconda = 0;
        for (k = 0; k < n; k++) {
            if (prima[k] == prima[i])
                contaPrima++;
            if (seconda[k] == prima[i])
                contaSeconda++;
        }
        if (contaPrima != contaSeconda)
            anagrammi = 0;
    }

    if (anagrammi == 0)
        printf("Le stringhe %s e %s non sono l'una l'anagramma dell'altra\n", prima, seconda);
    else
        printf("Le stringhe %s e %s sono l'una l'anagramma dell'altra\n", prima, seconda);
    return 0;
}
