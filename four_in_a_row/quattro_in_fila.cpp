// quattro_in_fila - two players drop discs in turn on a board of 6 rows by 7
// columns, until one has four in a row or a column, or the board is full.
#include "console.h"
#include "tabellone.h"

int main()
{
    int tabella[RIGHE][COLONNE] = {};
    int giocatore = 1;
    int vincitore = 0;
    int pieno = 0;

    scriviTesto("\nGIOCA A VELMO 4 6x7");
    scriviTesto("\nIl programma permette a due giocatori di giocare a Velmo 4");
    scriviRiga("\n###########################################################");

    while (vincitore == 0 && pieno == 0) {
        Gioca(tabella, giocatore);
        giocatore = giocatore == 1 ? 2 : 1;
        Stampa(tabella);
        vincitore = ControllaWIN(tabella);
        if (vincitore == 0)
            pieno = ControllaFULL(tabella);
    }

    if (vincitore != 0)
        scriviTesto("Ha vinto GIOCATORE %d", vincitore);
    else
        scriviTesto("PAREGGIO");
    return 0;
}
