/* quattro_in_fila - due giocatori lasciano cadere a turno le loro pedine su
   un tabellone di 6 righe per 7 colonne, finché uno ne ha quattro in fila in
   una riga o in una colonna, o il tabellone è pieno. In C con printf e scanf.
   La riga 0 è in alto: le pedine cadono verso la riga 5. */
#include <stdio.h>
#include <stdlib.h>

#define RIGHE 6
#define COLONNE 7

void Gioca(int tabella[RIGHE][COLONNE], int giocatore)
{
    int colonna, riga;

    /* Una colonna piena si rifiuta come una fuori dal tabellone: la stessa
       domanda di nuovo. La riga 0 si guarda solo quando la colonna è valida. */
    do {
        printf("GIOCATORE %d => Inserisci colonna (0-6): ", giocatore);
        /* Se non c'è un numero da leggere (l'input è terminato, o al suo
           posto c'è una parola) si va a capo e si termina con stato 1. */
        if (scanf("%d", &colonna) != 1) {
            printf("\n");
            exit(1);
        }
    } while (colonna < 0 || colonna > COLONNE - 1 || tabella[0][colonna] != 0);

    /* Dal basso verso l'alto, fino alla prima casella vuota. */
    riga = RIGHE - 1;
    while (tabella[riga][colonna] != 0)
        riga--;
    tabella[riga][colonna] = giocatore;
}

void Stampa(int tabella[RIGHE][COLONNE])
{
    int riga, colonna;

    printf("\n");
    for (riga = 0; riga < RIGHE; riga++) {
        for (colonna = 0; colonna < COLONNE; colonna++)
            printf("%2d", tabella[riga][colonna]);
        printf("\n");
    }
}

/* Si esaminano tutte le finestre di quattro caselle, prima nelle righe e poi
   nelle colonne: decide l'ultima che contiene quattro pedine uguali. Le
   diagonali non contano. */
int ControllaWIN(int tabella[RIGHE][COLONNE])
{
    int vincitore = 0;
    int riga, colonna, disco;

    for (riga = 0; riga < RIGHE; riga++)
        for (colonna = 0; colonna <= COLONNE - 4; colonna++) {
            disco = tabella[riga][colonna];
            if (disco != 0 && tabella[riga][colonna + 1] == disco && tabella[riga][colonna + 2] == disco &&
                tabella[riga][colonna + 3] == disco)
                vincitore = disco;
        }

    for (colonna = 0; colonna < COLONNE; colonna++)
        for (riga = 0; riga <= RIGHE - 4; riga++) {
            disco = tabella[riga][colonna];
            if (disco != 0 && tabella[riga + 1][colonna] == disco && tabella[riga + 2][colonna] == disco &&
                tabella[riga + 3][colonna] == disco)
                vincitore = disco;
        }

    return vincitore;
}

/* Le pedine stanno una sopra l'altra, quindi il tabellone è pieno quando lo
   è la sua riga più alta. */
int ControllaFULL(int tabella[RIGHE][COLONNE])
{
    int colonna;

    for (colonna = 0; colonna < COLONNE; colonna++)
        if (tabella[0][colonna] == 0)
            return 0;
    return 1;
}

int main(void)
{
    int tabella[RIGHE][COLONNE] = {{0}};
    int giocatore = 1;
    int vincitore = 0;
    int pieno = 0;

    printf("\nGIOCA A VELMO 4 6x7");
    printf("\nIl programma permette a due giocatori di giocare a Velmo 4");
    printf("\n###########################################################\n");

    /* Dopo ogni mossa il turno passa all'altro giocatore; il tabellone pieno
       si controlla solo se la mossa non ha dato la vittoria. */
    while (vincitore == 0 && pieno == 0) {
        Gioca(tabella, giocatore);
        if (giocatore == 1)
            giocatore = 2;
        else
            giocatore = 1;
        Stampa(tabella);
        vincitore = ControllaWIN(tabella);
        if (vincitore == 0)
            pieno = ControllaFULL(tabella);
    }

    if (vincitore != 0)
        printf("Ha vinto GIOCATORE %d", vincitore);
    else
        printf("PAREGGIO");
    return 0;
}
