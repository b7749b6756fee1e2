/* grafico_vendite as a student writes it for Windows in plain C: printf,
   scanf, the pause with system("PAUSE"), and the clear with
   system(PULIZIA), or none where PULIZIA is not defined, and once more
   at the start with DUE_PULIZIE; no fflush. */
#include <stdio.h>
#include <stdlib.h>

#define MESI 6

int main(void)
{
    int vendite[MESI];
    int i, j;
#ifdef DUE_PULIZIE
    system(PULIZIA);
#endif
    printf("Programma che crea un grafico a barre delle vendite degli ultimi 6 mesi.\n\n");
    for (i = 0; i < MESI; i++) {
        printf("Vendite di %d mese fa: ", i + 1);
        if (scanf("%d", &vendite[i]) != 1)
            return 1;
    }
#ifdef PULIZIA
    system(PULIZIA);
#endif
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
    system("PAUSE");
    return 0;
}
