// tabellone.h - the board of four-in-a-row and the four functions that play on it.
#ifndef TABELLONE_H
#define TABELLONE_H

constexpr int RIGHE = 6;
constexpr int COLONNE = 7;

void Gioca(int tabella[RIGHE][COLONNE], int giocatore);
void Stampa(const int tabella[RIGHE][COLONNE]);
int ControllaWIN(const int tabella[RIGHE][COLONNE]);
int ControllaFULL(const int tabella[RIGHE][COLONNE]);

#endif
