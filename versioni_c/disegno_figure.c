/* disegno_figure - disegna a richiesta un quadrato o un triangolo di
   asterischi del lato scelto, e ricomincia finché l'utente vuole continuare,
   in C con printf e scanf. */
#include <stdio.h>
#include <stdlib.h>

#define LATO_MASSIMO 10

/* Pulisce lo schermo: su Windows con il comando CLS, altrove con la
   sequenza che i terminali di Linux e macOS capiscono. Prima di un comando
   quello che il programma ha scritto deve arrivare sullo schermo: fflush. */
void pulisciSchermo(void)
{
#ifdef _WIN32
    fflush(stdout);
    system("CLS");
#else
    printf("\033[H\033[2J");
#endif
}

/* Non c'è un numero da leggere: l'input è terminato, o al suo posto c'è una
   parola. Si va a capo e il programma termina con stato 1. */
void rispostaMancante(void)
{
    printf("\n");
    exit(1);
}

int main(void)
{
    int scelta, lato, risposta, i, j;

    do {
        printf("___________________________________________________________\n\n");
        printf("DISEGNO DI QUADRATI E TRIANGOLI DI DIMENSIONI DATE IN INPUT\n");
        printf("___________________________________________________________\n\n");

        printf("--------------------------- MENU'--------------------------\n");
        printf("1-Visualizza un quadrato pieno di asterischi\n");
        printf("2-Visualizza solo i lati di quadrato con asterischi\n");
        printf("3-Visualizza un triangolo isocele rettangolo pieno di asterischi\n");
        printf("4-Visualizza un quadrato pieno con asterischi e segni piu'\n");

        do {
            printf("\nFai la tua scelta <1-4>: ");
            if (scanf("%d", &scelta) != 1)
                rispostaMancante();
        } while (scelta < 1 || scelta > 4);
        do {
            printf("Inserire la misura del lato di un quadrato o triangolo <max %d>: ", LATO_MASSIMO);
            if (scanf("%d", &lato) != 1)
                rispostaMancante();
        } while (lato < 1 || lato > LATO_MASSIMO);

        /* La riga i si conta dall'alto, il carattere j da sinistra. */
        switch (scelta) {
        case 1:
            printf("QUADRATO PIENO DI ASTERISCHI\n\n");
            for (i = 0; i < lato; i++) {
                for (j = 0; j < lato; j++)
                    printf("*");
                printf("\n");
            }
            break;
        case 2:
            printf("QUADRATO VUOTO CON CORNICE FORMATA DA ASTERISCHI\n\n");
            for (i = 0; i < lato; i++) {
                for (j = 0; j < lato; j++) {
                    if (i == 0 || i == lato - 1 || j == 0 || j == lato - 1)
                        printf("*");
                    else
                        printf(" ");
                }
                printf("\n");
            }
            break;
        case 3:
            printf("TRIANGOLO ISOSCELE RETTANGOLO PIENO DI ASTERISCHI\n\n");
            for (i = 0; i < lato; i++) {
                for (j = 0; j <= i; j++)
                    printf("*");
                printf("\n");
            }
            break;
        case 4:
            printf("QUADRATO PIENO DI ASTERISCHI E SEGNI PIU'\n\n");
            for (i = 0; i < lato; i++) {
                for (j = 0; j < lato; j++) {
                    if (j <= i)
                        printf("*");
                    else
                        printf("+");
                }
                printf("\n");
            }
            break;
        }

        /* Qualunque intero è una risposta: solo 1 fa continuare. */
        printf("Vuoi contnuare <1 per confermare>: ");
        if (scanf("%d", &risposta) != 1)
            rispostaMancante();
        pulisciSchermo();
    } while (risposta == 1);

    return 0;
}
