/* fusione_array - carica due array della stessa lunghezza, li fonde elemento
   per elemento in un terzo, stampa tutti e tre e propone di ricominciare, in
   C con printf e scanf. */
#include <stdio.h>
#include <stdlib.h>

#define MASSIMO 10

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

/* Non c'è una risposta da leggere: l'input è terminato, o al posto di un
   numero c'è una parola. Si va a capo e il programma termina con stato 1. */
void rispostaMancante(void)
{
    printf("\n");
    exit(1);
}

int dimensionaArray(void)
{
    int quanti;

    do {
        printf("\nInserisci quanti elementi vuoi gestire <MAX %d>: ", MASSIMO);
        if (scanf("%d", &quanti) != 1)
            rispostaMancante();
    } while (quanti < 1 || quanti > MASSIMO);
    return quanti;
}

void caricaArray(int primo[MASSIMO], int secondo[MASSIMO], int terzo[2 * MASSIMO], int quanti)
{
    int i, dalPrimo, dalSecondo;

    printf("Caricamento primo array\n");
    for (i = 0; i < quanti; i++) {
        printf("Inserici l'elemento di posizione %d: ", i);
        if (scanf("%d", &primo[i]) != 1)
            rispostaMancante();
    }

    printf("Caricamento secondo array\n");
    for (i = 0; i < quanti; i++) {
        printf("Inserici l'elemento di posizione %d: ", i);
        if (scanf("%d", &secondo[i]) != 1)
            rispostaMancante();
    }

    /* Le posizioni pari prendono il prossimo elemento del primo array, quelle
       dispari il prossimo del secondo: due contatori, uno per array. */
    printf("Caricamento terzo array tramite i primi due\n");
    dalPrimo = 0;
    dalSecondo = 0;
    for (i = 0; i < 2 * quanti; i++) {
        if (i % 2 == 0) {
            terzo[i] = primo[dalPrimo];
            dalPrimo++;
        } else {
            terzo[i] = secondo[dalSecondo];
            dalSecondo++;
        }
    }
}

void stampaArray(const int primo[MASSIMO], const int secondo[MASSIMO], const int terzo[2 * MASSIMO], int quanti)
{
    int i;

    printf("\nGli elementi del primo array sono: ");
    for (i = 0; i < quanti; i++)
        printf("%d ", primo[i]);

    printf("\nGli elementi del secondo array sono: ");
    for (i = 0; i < quanti; i++)
        printf("%d ", secondo[i]);

    printf("\nGli elementi del terzo array sono: ");
    for (i = 0; i < 2 * quanti; i++)
        printf("%d ", terzo[i]);
}

int main(void)
{
    int primo[MASSIMO];
    int secondo[MASSIMO];
    int terzo[2 * MASSIMO];
    int quanti;
    char risposta;

    do {
        printf("......................................................\n");
        printf("  PROGRAMMA CHE STAMPA UN ARRAY FUSIONE DI ALTRI DUE\n");
        printf("......................................................\n");

        quanti = dimensionaArray();
        caricaArray(primo, secondo, terzo, quanti);
        pulisciSchermo();
        stampaArray(primo, secondo, terzo, quanti);

        printf("\n\nAltra operazione di fusione? <premi s o S per confermare>: ");
        if (scanf(" %c", &risposta) != 1)
            rispostaMancante();
        pulisciSchermo();
    } while (risposta == 's' || risposta == 'S');

    return 0;
}
