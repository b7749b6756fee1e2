// quattro_in_fila - due giocatori lasciano cadere a turno le loro pedine su
// un tabellone di 6 righe per 7 colonne, finché uno ne ha quattro in fila in
// una riga o in una colonna, o il tabellone è pieno.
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

    // Dopo ogni mossa il turno passa all'altro giocatore; il tabellone pieno si
    // controlla solo se la mossa non ha dato la vittoria.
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
