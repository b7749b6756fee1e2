/* parole_crescenti_breve - legge cinque parole e le stampa in ordine
   crescente, confrontandole byte per byte, con un dialogo più breve, in C con
   printf e scanf. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define PAROLE 5
#define SLOT_PAROLA 20

int main(void)
{
    char parole[PAROLE][SLOT_PAROLA];
    char scambio[SLOT_PAROLA];
    int i, j, k;

    for (k = 1; k <= PAROLE; k++) {
        printf("Inserisci la %d parola ", k);
        /* %19s: al massimo 19 caratteri, perché lo slot ha anche il byte zero.
           Se l'input è terminato si va a capo e si termina con stato 1. */
        if (scanf("%19s", parole[k - 1]) != 1) {
            printf("\n");
            exit(1);
        }
    }

    /* Ordinamento per scambio: la parola i si confronta con ogni parola che la
       segue e prende la minore. strcmp confronta i byte senza segno, così le
       maiuscole vengono prima delle minuscole. */
    for (i = 0; i < PAROLE - 1; i++)
        for (j = i + 1; j < PAROLE; j++)
            if (strcmp(parole[i], parole[j]) > 0) {
                strcpy(scambio, parole[i]);
                strcpy(parole[i], parole[j]);
                strcpy(parole[j], scambio);
            }

    printf("Le stringhe ordinate sono :");
    for (i = 0; i < PAROLE; i++)
        printf("\n%s ", parole[i]);
    return 0;
}
