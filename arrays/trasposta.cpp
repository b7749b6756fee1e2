// trasposta - loads a matrix of at most 10 rows by 10 columns, prints it and
// then prints its transposed matrix.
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

// The transpose has as many rows as the source has columns, and the other
// way round: its row i is the source's column i.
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
