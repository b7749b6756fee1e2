/* grafico_vendite as a student writes it in plain C: printf, scanf, and
   system("clear") with no fflush before it, so that through a pipe the
   clear would come before the text still in the buffer; at a terminal
   the text is flushed at each newline. Built with one of these, it has a
   fault:
     MESI_CORRETTI  "2 mesi fa" where the exercise writes "2 mese fa"
     TITOLO         a title of its own after the clear
     SALUTO         a greeting after the pause
   and flushes its output before the clear, or
     INVITO         an invitation of its own with no newline. */
#include <stdio.h>
#include <stdlib.h>

#define MESI 6

void carica_vettore(int vendite[])
{
    int i;
    for (i = 0; i < MESI; i++) {
#ifdef MESI_CORRETTI
        printf("Vendite di %d %s fa: ", i + 1, i > 0 ? "mesi" : "mese");
#else
        printf("Vendite di %d mese fa: ", i + 1);
#endif
        if (scanf("%d", &vendite[i]) != 1)
            exit(1);
    }
}

void grafico(const int vendite[])
{
    int i, j;
#ifdef TITOLO
    printf("GRAFICO DELLE VENDITE\n");
#else
    printf("GRAFICO VENDITE\n");
#endif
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
#if defined MESI_CORRETTI || defined TITOLO || defined SALUTO
    fflush(stdout);
#endif
    system("clear");
    grafico(vendite);
#ifdef INVITO
    printf("Premi un tasto per continuare");
#else
    printf("Press any key to continue . . .\n");
#endif
    getchar();
    getchar();
#ifdef SALUTO
    printf("Ciao!\n");
#endif
    return 0;
}
