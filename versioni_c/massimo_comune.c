/* massimo_comune - il massimo comun divisore di due interi positivi, trovato
   per sottrazioni successive, e poi il messaggio che i due numeri sono
   coprimi oppure l'elenco dei loro divisori comuni maggiori di 1, in C con
   printf e scanf. */
#include <stdio.h>
#include <stdlib.h>

/* Non c'è un numero da leggere: l'input è terminato, o al suo posto c'è
   una parola. Si va a capo e il programma termina con stato 1. */
void rispostaMancante(void)
{
    printf("\n");
    exit(1);
}

int main(void)
{
    int primo, secondo, x, y, scambio, mcd, candidato;

    printf("_______________________________________________________________________________________\n\n");
    printf(" PROGRAMMA CHE DETERMINA I DIVISORI COMUNI MAGGIORI DI 1 DI DUE NUMERI INTERI POSITIVI\n");
    printf("_______________________________________________________________________________________\n\n");

    do {
        printf("Inserire il primo numero intero positivo: ");
        if (scanf("%d", &primo) != 1)
            rispostaMancante();
    } while (primo < 1);
    do {
        printf("Inserire il secondo numero intero positivo: ");
        if (scanf("%d", &secondo) != 1)
            rispostaMancante();
    } while (secondo < 1);

    /* Si lavora su due copie, perché i messaggi mostrano i numeri inseriti. */
    x = primo;
    y = secondo;
    while (x != y) {
        if (x < y) {
            scambio = x;
            x = y;
            y = scambio;
        }
        x = x - y;
    }
    mcd = x;

    printf("Il Massimo Comune Divisore tra %d e %d e': %d\n", primo, secondo, mcd);
    if (mcd == 1) {
        printf("I numeri %d e %d sono coprimi!\n", primo, secondo);
    } else {
        printf("Divisori comuni di %d e %d: ", primo, secondo);
        /* Il candidato cresce all'inizio del giro, solo finché è minore di
           mcd: non supera mai il più grande int. */
        candidato = 1;
        while (candidato < mcd) {
            candidato++;
            if (mcd % candidato == 0)
                printf("%d ", candidato);
        }
    }
    printf("\n");
    return 0;
}
