/* pausa.c - three integers in order, as a student writes it in plain C, with
 * the pause at its end chosen by PAUSA when it is built:
 *   GIUSTA   the rest of the line skipped, then a key waited for
 *   AVANZO   getchar(), which takes the newline that scanf left behind
 *   NESSUNA  the invitation, and no wait at all */
#include <stdio.h>

#define GIUSTA 1
#define AVANZO 2
#define NESSUNA 3

static void ordina(int* a, int* b)
{
    if (*a > *b) {
        int scambio = *a;
        *a = *b;
        *b = scambio;
    }
}

int main(void)
{
    int a, b, c;

    printf("________________________________________________________________\n\n");
    printf("   PROGRAMMA CHE ORDINA TRE VALORI INTERI INSERITI DALL'UTENTE\n");
    printf("________________________________________________________________\n\n");
    printf("Inserisci il primo numero intero: ");
    if (scanf("%d", &a) != 1)
        return 1;
    printf("Inserisci il secondo numero intero: ");
    if (scanf("%d", &b) != 1)
        return 1;
    printf("Inserisci il terzo numero intero: ");
    if (scanf("%d", &c) != 1)
        return 1;
    ordina(&a, &b);
    ordina(&b, &c);
    ordina(&a, &b);
    printf("\nL'ordine crescente dei tre numeri inseriti e': %d, %d, %d \n\n", a, b, c);
    printf("L'ordine decrescente dei tre numeri inseriti e': %d, %d, %d \n\n", c, b, a);
    printf("Premere un tasto per continuare . . . ");
#if PAUSA == GIUSTA
    while (getchar() != '\n')
        ;
    getchar();
#elif PAUSA == AVANZO
    getchar();
#endif
    return 0;
}
