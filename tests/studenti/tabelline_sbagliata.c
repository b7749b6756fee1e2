/* tabelline_sbagliata.c - the multiplication tables with one of the faults
 * that students make, chosen by SBAGLIO when it is built:
 *   PROMPT    a misspelled prompt
 *   SPAZIO    a blank missing in the lines of a table
 *   CRLF      lines ended by CR LF
 *   RIGHE     a line read for each answer
 *   CICLO     a product computed by a loop that never ends
 *   ATTESA    a wait for something that never comes
 *   CRASH     a write through a null pointer
 *   VISTO     the same after its text is flushed, so that it shows
 *   DILUVIO   a loop without its step, writing the same line without end
 *   STATO     a wrong exit status
 *   BLANCO    a blank more at the end of the lines of a table
 *   FFLUSH    fflush(stdin) after each answer, which on Windows throws
 *             away the rest of its line */
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#define PROMPT 1
#define SPAZIO 2
#define CRLF 3
#define RIGHE 4
#define CICLO 5
#define ATTESA 6
#define CRASH 7
#define DILUVIO 8
#define STATO 9
#define VISTO 10
#define BLANCO 11
#define FFLUSH 12

#if SBAGLIO == CRLF
#define A_CAPO "\r\n"
#else
#define A_CAPO "\n"
#endif

static int leggiIntero(int *valore)
{
#if SBAGLIO == RIGHE
    char riga[100];
    if (fgets(riga, sizeof riga, stdin) == NULL)
        return 0;
    *valore = atoi(riga);
    return 1;
#elif SBAGLIO == FFLUSH
    int letto = scanf("%d", valore) == 1;
    fflush(stdin);
    return letto;
#else
    return scanf("%d", valore) == 1;
#endif
}

int main(void)
{
    int n, k, i, j;

    printf("______________________________________" A_CAPO A_CAPO);
    printf("PROGRAMMA CHE STAMPA LE TABELLINE" A_CAPO);
    printf("______________________________________" A_CAPO A_CAPO);
#if SBAGLIO == ATTESA
    pause();
#endif
    do {
#if SBAGLIO == PROMPT
        printf("Inserire un numero interno N: ");
#else
        printf("Inserire un numero intero N: ");
#endif
        if (!leggiIntero(&n))
            return 1;
    } while (n < 1);
#if SBAGLIO == CRASH || SBAGLIO == VISTO
    {
        if (SBAGLIO == VISTO)
            fflush(stdout);
        int *volatile tabella = NULL;
        tabella[0] = n;
    }
#endif
    do {
        printf("Inserire un numero intero K: ");
        if (!leggiIntero(&k))
            return 1;
    } while (k < 1);

    printf(A_CAPO "Le tabelline richieste sono:" A_CAPO A_CAPO);
    for (i = 1; i <= n; i++) {
        if (i > 1)
            printf(A_CAPO);
        printf("__________________________" A_CAPO);
#if SBAGLIO == DILUVIO
        for (j = 1; j <= k;)
#else
        for (j = 1; j <= k; j++)
#endif
        {
#if SBAGLIO == CICLO
            /* Counted in steps of 2, an odd factor is never met; unsigned
               and volatile, so that no compiler may take the loop for one
               that ends. */
            int prodotto = 0;
            volatile unsigned m;
            for (m = 0; m != (unsigned) j; m += 2)
                prodotto = i * j;
#else
            int prodotto = i * j;
#endif
#if SBAGLIO == SPAZIO
            printf("%d x%d=%d" A_CAPO, i, j, prodotto);
#elif SBAGLIO == BLANCO
            printf("%d x %d=%d " A_CAPO, i, j, prodotto);
#else
            printf("%d x %d=%d" A_CAPO, i, j, prodotto);
#endif
        }
        printf("__________________________" A_CAPO);
    }
#if SBAGLIO == STATO
    return 1;
#else
    return 0;
#endif
}
