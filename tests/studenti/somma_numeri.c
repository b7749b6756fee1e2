/* somma_numeri.c - the numbers file summed, as a student writes it in plain C,
 * with two faults: the apostrophe of the message written in UTF-8 where the
 * byte 0x92 is expected, and a malformed number that only stops the sum.
 * Built with APOSTROFO, it writes the plain apostrophe ' instead. */
#include <stdio.h>
#include <stdlib.h>

int main(void)
{
    FILE *file;
    int numero;
    long long somma = 0;

    printf("PROGRAMMA CHE LEGGE NUMERI DA UN FILE E NE STAMPA LA LORO SOMMA.\n");
    file = fopen("numeri.txt", "r");
    if (file == NULL) {
#ifdef APOSTROFO
        printf("Errore durante l'apertura del file.");
#else
        printf("Errore durante l’apertura del file.");
#endif
        exit(1);
    }
    printf("I numeri inseriti sono:\n");
    while (fscanf(file, "%d", &numero) == 1) {
        printf("%d ", numero);
        somma += numero;
    }
    fclose(file);
    printf("\nSomma=%lld\n\n", somma);
    return 0;
}
