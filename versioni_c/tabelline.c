/* tabelline - le tabelline da quella dell'1 fino a quella di N, ciascuna da
   1 volta fino a K volte, in C con printf e scanf. */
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
    int n, k;

    printf("______________________________________\n\n");
    printf("PROGRAMMA CHE STAMPA LE TABELLINE\n");
    printf("______________________________________\n\n");

    do {
        printf("Inserire un numero intero N: ");
        if (scanf("%d", &n) != 1)
            rispostaMancante();
    } while (n < 1);
    do {
        printf("Inserire un numero intero K: ");
        if (scanf("%d", &k) != 1)
            rispostaMancante();
    } while (k < 1);

    printf("\nLe tabelline richieste sono:\n");
    /* I contatori e il prodotto sono long long (64 bit, scritti con %lld):
       il prodotto resta esatto e i cicli finiscono anche quando N o K sono
       il più grande int. */
    for (long long i = 1; i <= n; i++) {
        printf("\n__________________________\n");
        for (long long j = 1; j <= k; j++)
            printf("%lld x %lld=%lld\n", i, j, i * j);
        printf("__________________________\n");
    }
    return 0;
}
