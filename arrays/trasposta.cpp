// trasposta - carica una matrice di al massimo 10 righe per 10 colonne, la
// stampa e poi stampa la sua matrice trasposta.
#include "console.h"

constexpr int MASSIMO = 10;

void dimensionaMatrice(int& righe, int& colonne)
{
    scriviRiga("\nDimensionamento della matrice\n");
    righe = chiediIntero(1, MASSIMO, "Inserisci il n.righe matrice <max %d>: ", MASSIMO);
    colonne = chiediIntero(1, MASSIMO, "Inserisci il n.colonne matrice <max %d>: ", MASSIMO);
}

void caricaMatrice(int matrice[MASSIMO][MASSIMO], int righe, int colonne)
{
    scriviRiga("\nCaricamento della matrice\n");
    for (int i = 0; i < righe; i++)
        for (int j = 0; j < colonne; j++)
            matrice[i][j] = chiediIntero("Inserisci l'elemento di posizione %d %d: ", i, j);
}

void stampaMatrice(const int matrice[MASSIMO][MASSIMO], int righe, int colonne)
{
    scriviRiga("\nElementi della matrice\n");
    for (int i = 0; i < righe; i++) {
        for (int j = 0; j < colonne; j++)
            scriviTesto("%d ", matrice[i][j]);
        scriviCarattere('\n');
    }
}

// La trasposta ha tante righe quante sono le colonne della matrice di
// partenza, e viceversa: la sua riga i è la colonna i della matrice.
void traspostaMatrice(const int sorgente[MASSIMO][MASSIMO], int trasposta[MASSIMO][MASSIMO], int righe,
                      int colonne)
{
    for (int i = 0; i < colonne; i++)
        for (int j = 0; j < righe; j++)
            trasposta[i][j] = sorgente[j][i];

    scriviTesto("\nMatrice trasposta");
    stampaMatrice(trasposta, colonne, righe);
}

int main()
{
    int matrice[MASSIMO][MASSIMO] = {};
    int trasposta[MASSIMO][MASSIMO] = {};
    int righe = 0;
    int colonne = 0;

    scriviRiga("...............................................");
    scriviRiga(" PROGRAMMA CHE COSTRUISCE LA MATRICE TRASPOSTA");
    scriviRiga("...............................................");

    dimensionaMatrice(righe, colonne);
    caricaMatrice(matrice, righe, colonne);
    pulisciSchermo();
    stampaMatrice(matrice, righe, colonne);
    traspostaMatrice(matrice, trasposta, righe, colonne);
    return 0;
}
