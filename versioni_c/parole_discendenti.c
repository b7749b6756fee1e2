/* parole_discendenti - legge cinque parole e le stampa in ordine
   decrescente, confrontandole byte per byte, in C con printf e scanf. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define PAROLE 5
#define SLOT_PAROLA 20

void inserimentoParole(char parole[PAROLE][SLOT_PAROLA])
{
    int k;

    printf("Inserisci %d parole e poi provvedo ad ordiartele:\n", PAROLE);
    for (k = 1; k <= PAROLE; k++) {
        printf("Inserisci la %d parola: ", k);
        /* %19s: al massimo 19 caratteri, perché lo slot ha anche il byte zero.
           Se l'input è terminato si va a capo e si termina con stato 1. */
        if (scanf("%19s", parole[k - 1]) != 1) {
            printf("\n");
            exit(1);
        }
    }
}

/* Ordinamento per scambio: la parola i si confronta con ogni parola che la
   segue e prende la maggiore. strcmp confronta i byte senza segno, così le
   maiuscole vengono prima delle minuscole. */
void ordineDecParole(char parole[PAROLE][SLOT_PAROLA])
{
    char scambio[SLOT_PAROLA];
    int i, j;

    for (i = 0; i < PAROLE - 1; i++)
        for (j = i + 1; j < PAROLE; j++)
            if (strcmp(parole[i], parole[j]) < 0) {
                strcpy(scambio, parole[i]);
                strcpy(parole[i], parole[j]);
                strcpy(parole[j], scambio);
            }

    printf("\nLe parole ordinate in senso decrescente sono: ");
    for (i = 0; i < PAROLE; i++)
        printf("\n%s", parole[i]);
}

int main(void)
{
    char parole[PAROLE][SLOT_PAROLA];

    printf("......................................................\n");
    printf(" PROGRAMMA CHE ORDINA CINQUE PAROLE INSERITE IN INPUT\n");
    printf("......................................................\n");

    inserimentoParole(parole);
    ordineDecParole(parole);
    return 0;
}
