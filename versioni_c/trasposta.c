/* trasposta - carica una matrice di al massimo 10 righe per 10 colonne, la
   stampa e poi stampa la sua matrice trasposta, in C con printf e scanf. */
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

/* Non c'è un numero da leggere: l'input è terminato, o al suo posto c'è una
   parola. Si va a capo e il programma termina con stato 1. */
void rispostaMancante(void)
{
    printf("\n");
    exit(1);
}

/* Righe e colonne tornano al chiamante attraverso i due puntatori. */
void dimensionaMatrice(int *righe, int *colonne)
{
    printf("\nDimensionamento della matrice\n\n");
    do {
        printf("Inserisci il n.righe matrice <max %d>: ", MASSIMO);
        if (scanf("%d", righe) != 1)
            rispostaMancante();
    } while (*righe < 1 || *righe > MASSIMO);
    do {
        printf("Inserisci il n.colonne matrice <max %d>: ", MASSIMO);
        if (scanf("%d", colonne) != 1)
            rispostaMancante();
    } while (*colonne < 1 || *colonne > MASSIMO);
}

void caricaMatrice(int matrice[MASSIMO][MASSIMO], int righe, int colonne)
{
    int i, j;

    printf("\nCaricamento della matrice\n\n");
    for (i = 0; i < righe; i++)
        for (j = 0; j < colonne; j++) {
            printf("Inserisci l'elemento di posizione %d %d: ", i, j);
            if (scanf("%d", &matrice[i][j]) != 1)
                rispostaMancante();
        }
}

void stampaMatrice(int matrice[MASSIMO][MASSIMO], int righe, int colonne)
{
    int i, j;

    printf("\nElementi della matrice\n\n");
    for (i = 0; i < righe; i++) {
        for (j = 0; j < colonne; j++)
            printf("%d ", matrice[i][j]);
        printf("\n");
    }
}

/* La trasposta ha tante righe quante sono le colonne della matrice di
   partenza, e viceversa: la sua riga i è la colonna i della matrice. */
void traspostaMatrice(int sorgente[MASSIMO][MASSIMO], int trasposta[MASSIMO][MASSIMO], int righe, int colonne)
{
    int i, j;

    for (i = 0; i < colonne; i++)
        for (j = 0; j < righe; j++)
            trasposta[i][j] = sorgente[j][i];

    printf("\nMatrice trasposta");
    stampaMatrice(trasposta, colonne, righe);
}

int main(void)
{
    int matrice[MASSIMO][MASSIMO];
    int trasposta[MASSIMO][MASSIMO];
    int righe, colonne;

    printf("...............................................\n");
    printf(" PROGRAMMA CHE COSTRUISCE LA MATRICE TRASPOSTA\n");
    printf("...............................................\n");

    dimensionaMatrice(&righe, &colonne);
    caricaMatrice(matrice, righe, colonne);
    pulisciSchermo();
    stampaMatrice(matrice, righe, colonne);
    traspostaMatrice(matrice, trasposta, righe, colonne);
    return 0;
}
