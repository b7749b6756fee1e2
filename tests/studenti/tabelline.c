/* tabelline.c - the multiplication tables, as a student writes them in plain C. */
#include <stdio.h>

int main(void)
{
    int n, k, i, j;

    printf("______________________________________\n\n");
    printf("PROGRAMMA CHE STAMPA LE TABELLINE\n");
    printf("______________________________________\n\n");
    /* The question returns until N is at least 1. Input that is not a number ends the program with
       status 1, because scanf leaves it unread and would fail on it again at each turn. */
    do {
        printf("Inserire un numero intero N: ");
        if (scanf("%d", &n) != 1)
            return 1;
    } while (n < 1);
    do {
        printf("Inserire un numero intero K: ");
        if (scanf("%d", &k) != 1)
            return 1;
    } while (k < 1);

    printf("\nLe tabelline richieste sono:\n\n");
    for (i = 1; i <= n; i++) {
        /* The blank line separates tables, so none precedes the first. */
        if (i > 1)
            printf("\n");
        printf("__________________________\n");
        for (j = 1; j <= k; j++)
            printf("%d x %d=%d\n", i, j, i * j);
        printf("__________________________\n");
    }
    return 0;
}
