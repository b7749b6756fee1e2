/* esponenti - le potenze successive di un numero intero positivo, dalla
   prima fino a quella dell'esponente dato, su una riga, in C con printf e
   scanf. */
#include <limits.h>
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
    int base, esponente;
    /* La potenza è un long long (64 bit, scritto con %lld): le potenze oltre
       i 32 bit restano esatte. */
    long long potenza = 1;

    printf("________________________________________________________\n\n");
    printf("  PROGRAMMA CHE CALCOLA LE POTENZE DI UN NUMERO INTERO\n");
    printf("________________________________________________________\n\n");

    do {
        printf("Inserire un numero intero positivo come base: ");
        if (scanf("%d", &base) != 1)
            rispostaMancante();
    } while (base < 1);
    do {
        printf("Inserire un numero intero positivo come esponente: ");
        if (scanf("%d", &esponente) != 1)
            rispostaMancante();
    } while (esponente < 1);

    printf("Le potenze di %d elevato a %d sono: ", base, esponente);
    /* Anche il contatore è un long long: così il ciclo finisce anche quando
       l'esponente è il più grande int. */
    for (long long i = 1; i <= esponente; i++) {
        /* Oltre LLONG_MAX / base la prossima potenza non sta nei 64 bit. */
        if (potenza > LLONG_MAX / base) {
            printf("\nLe potenze successive sono troppo grandi per essere mostrate.");
            break;
        }
        potenza = potenza * base;
        printf("%lld ", potenza);
    }
    printf("\n\n");
    return 0;
}
