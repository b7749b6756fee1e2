/* grafico_vendite - legge le vendite degli ultimi sei mesi e le disegna come
   un grafico a barre di asterischi, un asterisco per unità, il mese più
   lontano in alto, in C con printf e scanf. */
#include <stdio.h>
#include <stdlib.h>

#define MESI 6

/* Pulisce lo schermo: su Windows con il comando CLS, altrove con la
   sequenza che i terminali di Linux e macOS capiscono. Prima di un comando
   quello che il programma ha scritto deve arrivare sullo schermo: fflush. */
void pulisciSchermo(void)
{
#ifdef _WIN32
    fflush(stdout);
    system("CLS");
#else
    printf("\033[H\033[2J");
#endif
}

/* Non c'è un numero da leggere: l'input è terminato, o al suo posto c'è una
   parola. Si va a capo e il programma termina con stato 1. */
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

/* L'elemento i contiene le vendite di i+1 mesi fa. */
void carica_vettore(int vendite[MESI])
{
    int i;

    for (i = 0; i < MESI; i++) {
        printf("Vendite di %d mese fa: ", i + 1);
        if (scanf("%d", &vendite[i]) != 1)
            rispostaMancante();
    }
}

void grafico(int vendite[MESI])
{
    int i, unita;

    printf("GRAFICO VENDITE\n");
    for (i = MESI - 1; i >= 0; i--) {
        if (i > 0)
            printf("%d mesi fa: ", i + 1);
        else
            printf("1 mese fa: ");
        /* Un asterisco per ogni unità: un valore di 0 o negativo non ne
           disegna nessuno. */
        for (unita = 0; unita < vendite[i]; unita++)
            printf("*");
        printf("\n");
    }
}

int main(void)
{
    int vendite[MESI];

    printf("Programma che crea un grafico a barre delle vendite degli ultimi 6 mesi.\n\n");
    carica_vettore(vendite);
    pulisciSchermo();
    grafico(vendite);
    pausa();
    return 0;
}
