/* lettere_ordinate - legge due stringhe, le converte in minuscolo e dice se
   una è l'anagramma dell'altra ordinando una copia dei caratteri di
   ciascuna, in C con printf e scanf. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define LUNGHEZZA_MASSIMA 15
#define SLOT_STRINGA (LUNGHEZZA_MASSIMA + 1)

/* L'input è terminato prima della stringa: si va a capo e il programma
   termina con stato 1. */
void rispostaMancante(void)
{
    printf("\n");
    exit(1);
}

int main(void)
{
    char prima[SLOT_STRINGA];
    char seconda[SLOT_STRINGA];
    /* copie[0] è la copia ordinata della prima stringa, copie[1] della seconda. */
    char copie[2][SLOT_STRINGA];
    char scambio;
    int diverse = 0;
    int n, c, i, j, p;

    printf("___________________________________________________________________________\n\n");
    printf("  PROGRAMMA CHE CONTROLLA SE DUE STRINGHE SONO UNA L'ANAGRAMMA DELL'ALTRA\n");
    printf("___________________________________________________________________________\n");

    /* %15s: al massimo 15 caratteri, perché lo slot ha anche il byte zero. */
    printf("\nInserire la stringa n. 1 di lunghezza massima %d: ", LUNGHEZZA_MASSIMA);
    if (scanf("%15s", prima) != 1)
        rispostaMancante();
    printf("inserisci la stringa n. 2 di lunghezza massima %d: ", LUNGHEZZA_MASSIMA);
    if (scanf("%15s", seconda) != 1)
        rispostaMancante();

    /* Si convertono solo le lettere dalla A alla Z. */
    for (p = 0; prima[p] != '\0'; p++)
        if (prima[p] >= 'A' && prima[p] <= 'Z')
            prima[p] = prima[p] - 'A' + 'a';
    for (p = 0; seconda[p] != '\0'; p++)
        if (seconda[p] >= 'A' && seconda[p] <= 'Z')
            seconda[p] = seconda[p] - 'A' + 'a';

    n = strlen(prima);
    if (n != (int)strlen(seconda)) {
        printf("Le stringhe %s e %s non sono l'una l'anagramma dell'altra.\n\n", prima, seconda);
        return 0;
    }

    strcpy(copie[0], prima);
    strcpy(copie[1], seconda);

    /* Ordinamento per scambio dei caratteri di ciascuna copia. I caratteri si
       confrontano come byte con segno (signed char), quindi le lettere
       accentate vengono prima di ogni carattere ASCII. */
    for (c = 0; c < 2; c++)
        for (i = 0; i < n - 1; i++)
            for (j = i + 1; j < n; j++)
                if ((signed char)copie[c][i] > (signed char)copie[c][j]) {
                    scambio = copie[c][i];
                    copie[c][i] = copie[c][j];
                    copie[c][j] = scambio;
                }

    printf("La copia ordinata vale: %s\n", copie[0]);
    printf("La copia ordinata vale: %s\n", copie[1]);

    for (p = 0; p < n; p++)
        if (copie[0][p] != copie[1][p])
            diverse = 1;

    if (diverse == 1)
        printf("Le stringhe %s e %s non sono l'una l'anagramma dell'altra.\n", prima, seconda);
    else
        printf("Le stringhe %s e %s sono l'una l'anagramma dell'altra.\n", prima, seconda);
    return 0;
}
