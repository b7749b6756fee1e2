/* ordina_tre - tre numeri interi scritti in ordine crescente e poi in ordine
   decrescente, in C con printf e scanf; prima di finire il programma attende
   Invio. */
#include <stdio.h>
#include <stdlib.h>

/* Non c'è un numero da leggere: l'input è terminato, o al suo posto c'è
   una parola. Si va a capo e il programma termina con stato 1. */
void rispostaMancante(void)
{
    printf("\n");
    exit(1);
}

/* Al posto di system("PAUSE"), che c'è solo su Windows: si scarta il resto
   della riga dell'ultima risposta, poi si aspetta Invio. */
void pausa(void)
{
    int c;

    printf("Premere Invio per continuare . . . ");
    do
        c = getchar();
    while (c != '\n' && c != EOF);
    if (c == '\n') {
        do
            c = getchar();
        while (c != '\n' && c != EOF);
    }
}

int main(void)
{
    int x, y, z, scambio;

    printf("________________________________________________________________\n\n");
    printf("   PROGRAMMA CHE ORDINA TRE VALORI INTERI INSERITI DALL'UTENTE\n");
    printf("________________________________________________________________\n\n");

    printf("Inserisci il primo numero intero: ");
    if (scanf("%d", &x) != 1)
        rispostaMancante();
    printf("Inserisci il secondo numero intero: ");
    if (scanf("%d", &y) != 1)
        rispostaMancante();
    printf("Inserisci il terzo numero intero: ");
    if (scanf("%d", &z) != 1)
        rispostaMancante();

    printf("\nL'ordine crescente dei tre numeri inseriti e': ");
    /* Tre confronti con scambio: dopo il secondo x è il più piccolo, dopo il
       terzo y non supera z. */
    if (x > y) {
        scambio = x;
        x = y;
        y = scambio;
    }
    if (x > z) {
        scambio = x;
        x = z;
        z = scambio;
    }
    if (y > z) {
        scambio = y;
        y = z;
        z = scambio;
    }
    printf("%d, %d, %d \n\n", x, y, z);

    printf("L'ordine decrescente dei tre numeri inseriti e': ");
    printf("%d, %d, %d \n\n", z, y, x);

    pausa();
    return 0;
}
