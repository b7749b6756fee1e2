// fusione_array - carica due array della stessa lunghezza, li fonde elemento
// per elemento in un terzo, stampa tutti e tre e propone di ricominciare.
#include "console.h"

constexpr int MASSIMO = 10;

int dimensionaArray()
{
    return chiediIntero(1, MASSIMO, "\nInserisci quanti elementi vuoi gestire <MAX %d>: ", MASSIMO);
}

void caricaArray(int primo[MASSIMO], int secondo[MASSIMO], int terzo[2 * MASSIMO], int quanti)
{
    scriviRiga("Caricamento primo array");
    for (int i = 0; i < quanti; i++)
        primo[i] = chiediIntero("Inserici l'elemento di posizione %d: ", i);

    scriviRiga("Caricamento secondo array");
    for (int i = 0; i < quanti; i++)
        secondo[i] = chiediIntero("Inserici l'elemento di posizione %d: ", i);

    // Le posizioni pari prendono il prossimo elemento del primo array, quelle
    // dispari il prossimo del secondo: due contatori, uno per array.
    scriviRiga("Caricamento terzo array tramite i primi due");
    int dalPrimo = 0;
    int dalSecondo = 0;
    for (int i = 0; i < 2 * quanti; i++) {
        if (i % 2 == 0)
            terzo[i] = primo[dalPrimo++];
        else
            terzo[i] = secondo[dalSecondo++];
    }
}

void stampaArray(const int primo[MASSIMO], const int secondo[MASSIMO], const int terzo[2 * MASSIMO],
                 int quanti)
{
    scriviTesto("\nGli elementi del primo array sono: ");
    for (int i = 0; i < quanti; i++)
        scriviTesto("%d ", primo[i]);

    scriviTesto("\nGli elementi del secondo array sono: ");
    for (int i = 0; i < quanti; i++)
        scriviTesto("%d ", secondo[i]);

    scriviTesto("\nGli elementi del terzo array sono: ");
    for (int i = 0; i < 2 * quanti; i++)
        scriviTesto("%d ", terzo[i]);
}

int main()
{
    char risposta;

    // Ogni giro ricomincia da capo: i suoi array vengono creati a ogni giro.
    do {
        scriviRiga("......................................................");
        scriviRiga("  PROGRAMMA CHE STAMPA UN ARRAY FUSIONE DI ALTRI DUE");
        scriviRiga("......................................................");

        int quanti = dimensionaArray();
        int primo[MASSIMO] = {};
        int secondo[MASSIMO] = {};
        int terzo[2 * MASSIMO] = {};
        caricaArray(primo, secondo, terzo, quanti);
        pulisciSchermo();
        stampaArray(primo, secondo, terzo, quanti);

        scriviTesto("\n\nAltra operazione di fusione? <premi s o S per confermare>: ");
        risposta = leggiCarattere();
        pulisciSchermo();
    } while (risposta == 's' || risposta == 'S');

    return 0;
}
