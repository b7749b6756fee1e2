// tabellone.cpp - la mossa di un giocatore, la stampa del tabellone, la
// vittoria e il tabellone pieno. La riga 0 è in alto: le pedine cadono verso
// la riga 5.
#include "tabellone.h"

#include "console.h"

void Gioca(int tabella[RIGHE][COLONNE], int giocatore)
{
    // Una colonna piena si rifiuta come una fuori dal tabellone: la stessa
    // domanda di nuovo. La riga 0 si guarda solo quando la colonna è valida.
    int colonna;
    do {
        colonna = chiediIntero(0, COLONNE - 1, "GIOCATORE %d => Inserisci colonna (0-6): ", giocatore);
    } while (tabella[0][colonna] != 0);

    // Dal basso verso l'alto, fino alla prima casella vuota.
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

// Si esaminano tutte le finestre di quattro caselle, prima nelle righe e poi
// nelle colonne: decide l'ultima che contiene quattro pedine uguali. Le
// diagonali non contano.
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

// Le pedine stanno una sopra l'altra, quindi il tabellone è pieno quando lo
// è la sua riga più alta.
int ControllaFULL(const int tabella[RIGHE][COLONNE])
{
    for (int colonna = 0; colonna < COLONNE; colonna++)
        if (tabella[0][colonna] == 0)
            return 0;
    return 1;
}
