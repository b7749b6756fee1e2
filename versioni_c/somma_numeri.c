/* somma_numeri - mostra i numeri del file numeri.txt, lasciato nella cartella
   corrente da scrivi_leggi_numeri, e la loro somma, in C con printf e
   fscanf. */
#include <stdio.h>
#include <stdlib.h>

/* Il puntatore ricevuto non serve: il file si apre qui, come chiede
   l'esercizio. Il parametro numero contiene l'ultimo numero letto dal file. */
void leggiFile(FILE *file, int numero)
{
    /* La somma è un long long (64 bit, scritto con %lld): quella di molti
       numeri grandi non sta in un int, e così resta esatta. */
    long long somma = 0;

    file = fopen("numeri.txt", "r");
    if (file == NULL) {
        /* L'apostrofo è il byte 0x92, l'apostrofo tipografico di Windows. */
        printf("Errore durante l%capertura del file.", '\x92');
        exit(1);
    }

    printf("I numeri inseriti sono:\n");
    /* fscanf restituisce 1 finché legge un numero: il ciclo si ferma alla
       fine del file, o davanti a qualcosa che non è un intero. */
    while (fscanf(file, "%d", &numero) == 1) {
        printf("%d ", numero);
        somma = somma + numero;
    }
    /* Se il ciclo si è fermato prima della fine del file, nel file c'è
       qualcosa che non è un intero (o il file non si legge): la somma non
       sarebbe quella di tutti i numeri. */
    if (!feof(file)) {
        printf("\nErrore durante la lettura del file.");
        exit(1);
    }
    fclose(file);
    printf("\nSomma=%lld\n", somma);
}

int main(void)
{
    FILE *file = NULL;
    int numero = 0;

    printf("PROGRAMMA CHE LEGGE NUMERI DA UN FILE E NE STAMPA LA LORO SOMMA.\n");
    leggiFile(file, numero);
    printf("\n");
    return 0;
}
