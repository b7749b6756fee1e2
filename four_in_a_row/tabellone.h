// tabellone.h - il tabellone di quattro in fila e le quattro funzioni che ci
// giocano sopra.
#ifndef TABELLONE_H
#define TABELLONE_H

constexpr int RIGHE = 6;
constexpr int COLONNE = 7;

void Gioca(int tabella[RIGHE][COLONNE], int giocatore);
void Stampa(const int tabella[RIGHE][COLONNE]);
int ControllaWIN(const int tabella[RIGHE][COLONNE]);
int ControllaFULL(const int tabella[RIGHE][COLONNE]);

#endif
