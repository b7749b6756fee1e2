/* scrivi_leggi_numeri - chiede dieci numeri interi, li scrive nel file
   numeri.txt della cartella corrente, poi rilegge il file e li mostra, in C
   con printf, scanf, fprintf e fscanf. */
#include <stdio.h>
#include <stdlib.h>

#define QUANTI 10

/* Il puntatore ricevuto non serve: il file si apre qui, come chiede
   l'esercizio. Il parametro numero contiene ogni numero letto dalla
   tastiera prima di andare nel file. */
void scriviFile(FILE *file, int numero)
{
    int k;

    file = fopen("numeri.txt", "w");
    if (file == NULL) {
        printf(" Errore durante l'apertura del file. ");
        exit(1);
    }

    for (k = 1; k <= QUANTI; k++) {
        printf("Inserisci il %d^ numero: ", k);
        /* Se non c'è un numero da leggere (l'input è terminato, o al suo
           posto c'è una parola) si va a capo e si termina con stato 1. */
        if (scanf("%d", &numero) != 1) {
            printf("\n");
            exit(1);
        }
        fprintf(file, "%d ", numero);
    }
    /* I numeri arrivano davvero sul disco alla chiusura: se il disco è pieno,
       è fclose a dirlo. */
    if (fclose(file) != 0) {
        printf(" Errore durante la scrittura del file. ");
        exit(1);
    }
}

/* Come in scriviFile, il file si apre qui; numero contiene l'ultimo numero
   letto dal file. */
void leggiFile(FILE *file, int numero)
{
    file = fopen("numeri.txt", "r");
    if (file == NULL) {
        /* L'apostrofo è il byte 0x92, l'apostrofo tipografico di Windows. */
        printf("Errore durante l%capertura del file.", '\x92');
        exit(1);
    }

    printf("I numeri inseriti sono:\n");
    /* fscanf restituisce 1 finché legge un numero: il ciclo si ferma alla
       fine del file, o davanti a qualcosa che non è un intero. */
    while (fscanf(file, "%d", &numero) == 1)
        printf("%d ", numero);
    fclose(file);
}

int main(void)
{
    FILE *file = NULL;
    int numero = 0;

    printf("PROGRAMMA CHE LEGGE 10 NUMERI INTERI E LI MEMORIZZA IN UN FILE.\n");
    scriviFile(file, numero);
    leggiFile(file, numero);
    printf("\n");
    return 0;
}
