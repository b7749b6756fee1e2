// tabellone.cpp - dropping a disc, printing the board, and telling a win or a
// full board. Row 0 is the top row; discs fall towards row 5.
#include "tabellone.h"

#include "console.h"

void Gioca(int tabella[RIGHE][COLONNE], int giocatore)
{
    // A full column is refused like one outside the board: the same prompt again.
    int colonna;
    do {
        colonna = chiediIntero(0, COLONNE - 1, "GIOCATORE %d => Inserisci colonna (0-6): ", giocatore);
    } while (tabella[0][colonna] != 0);

    int riga = RIGHE - 1;
    while (tabella[riga][colonna] != 0)
        riga--;
    tabella[riga][colonna] = giocatore;
}

void Stampa(const int tabella[RIGHE][COLONNE])
{
    scriviCarattere('\n');
    for (int riga = 0; riga < RIGHE; riga++) {
        for (int colonna = 0; colonna < COLONNE; colonna++)
            scriviTesto("%2d", tabella[riga][colonna]);
        scriviCarattere('\n');
    }
}

// Every window of four is examined, rows first and then columns, and the last
// one that holds four equal discs decides.
int ControllaWIN(const int tabella[RIGHE][COLONNE])
{
    int vincitore = 0;

    for (int riga = 0; riga < RIGHE; riga++)
        for (int colonna = 0; colonna <= COLONNE - 4; colonna++) {
            int disco = tabella[riga][colonna];
            if (disco != 0 && tabella[riga][colonna + 1] == disco && tabella[riga][colonna + 2] == disco &&
                tabella[riga][colonna + 3] == disco)
                vincitore = disco;
        }

    for (int colonna = 0; colonna < COLONNE; colonna++)
        for (int riga = 0; riga <= RIGHE - 4; riga++) {
            int disco = tabella[riga][colonna];
            if (disco != 0 && tabella[riga + 1][colonna] == disco && tabella[riga + 2][colonna] == disco &&
                tabella[riga + 3][colonna] == disco)
                vincitore = disco;
        }

    return vincitore;
}

// Discs lie on one another, so the board is full when its top row is.
int ControllaFULL(const int tabella[RIGHE][COLONNE])
{
    for (int colonna = 0; colonna < COLONNE; colonna++)
        if (tabella[0][colonna] == 0)
            return 0;
    return 1;
}
