/* ordina_tre as a student writes it for Windows in plain C: printf and
   scanf, and system("PAUSE") with no fflush before it, so that through a
   pipe the pause's invitation may come before text still in the buffer. */
#include <stdio.h>
#include <stdlib.h>

int main(void)
{
    int x, y, z, t;
    printf("________________________________________________________________\n\n");
    printf("   PROGRAMMA CHE ORDINA TRE VALORI INTERI INSERITI DALL'UTENTE\n");
    printf("________________________________________________________________\n\n");
    printf("Inserisci il primo numero intero: ");
    scanf("%d", &x);
    printf("Inserisci il secondo numero intero: ");
    scanf("%d", &y);
    printf("Inserisci il terzo numero intero: ");
    scanf("%d", &z);
    if (x > y) { t = x; x = y; y = t; }
    if (x > z) { t = x; x = z; z = t; }
    if (y > z) { t = y; y = z; z = t; }
    printf("\nL'ordine crescente dei tre numeri inseriti e': %d, %d, %d \n\n", x, y, z);
    printf("L'ordine decrescente dei tre numeri inseriti e': %d, %d, %d \n\n", z, y, x);
    system("PAUSE");
    return 0;
}
