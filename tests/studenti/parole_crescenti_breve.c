/* parole_crescenti_breve.c - five words in ascending order, as a student
 * writes it in plain C; it ends with status 1, which the exercise leaves to
 * the implementer. */
#include <stdio.h>
#include <string.h>

int main(void)
{
    char parole[5][20];
    char scambio[20];
    int i, j;

    for (i = 0; i < 5; i++) {
        printf("Inserisci la %d parola ", i + 1);
        if (scanf("%19s", parole[i]) != 1)
            return 1;
    }
    for (i = 0; i < 4; i++)
        for (j = i + 1; j < 5; j++)
            if (strcmp(parole[i], parole[j]) > 0) {
                strcpy(scambio, parole[i]);
                strcpy(parole[i], parole[j]);
                strcpy(parole[j], scambio);
            }
    printf("Le stringhe ordinate sono :");
    for (i = 0; i < 5; i++)
        printf("\n%s ", parole[i]);
    return 1;
}
