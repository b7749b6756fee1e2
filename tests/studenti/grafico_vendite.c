/* grafico_vendite as a student writes it in plain C: printf, scanf, and
   system("clear") with no fflush before it, so that through a pipe the
   clear would come before the text still in the buffer; at a terminal
   the text is flushed at each newline. */
#include <stdio.h>
#include <stdlib.h>

#define MESI 6

void carica_vettore(int vendite[])
{
    int i;
    for (i = 0; i < MESI; i++) {
        printf("Vendite di %d mese fa: ", i + 1);
        if (scanf("%d", &vendite[i]) != 1)
            exit(1);
    }
}

void grafico(const int vendite[])
{
    int i, j;
    printf("GRAFICO VENDITE\n");
    for (i = MESI - 1; i >= 0; i--) {
        if (i > 0)
            printf("%d mesi fa: ", i + 1);
        else
            printf("1 mese fa: ");
        for (j = 0; j < vendite[i]; j++)
            putchar('*');
        putchar('\n');
    }
}

int main(void)
{
    int vendite[MESI];
    printf("Programma che crea un grafico a barre delle vendite degli ultimi 6 mesi.\n\n");
    carica_vettore(vendite);
    system("clear");
    grafico(vendite);
    printf("Press any key to continue . . .\n");
    getchar();
    getchar();
    return 0;
}
