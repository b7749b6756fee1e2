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

/* Legge fino alla fine della riga: restituisce '\n', o EOF se l'input è
   terminato prima. */
int finoAInvio(void)
{
    int c = getchar();
    while (c != '\n' && c != EOF)
        c = getchar();
    return c;
}

/* Aspetta un tasto: su Windows con il comando PAUSE; altrove, dove PAUSE
   non c'è, si scarta il resto della riga dell'ultima risposta (almeno il suo
   Invio, che scanf lascia da leggere) e si aspetta un altro Invio. */
void pausa(void)
{
#ifdef _WIN32
    fflush(stdout);
    system("PAUSE");
#else
    printf("Premere Invio per continuare . . . ");
    if (finoAInvio() != EOF)
        finoAInvio();
#endif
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
