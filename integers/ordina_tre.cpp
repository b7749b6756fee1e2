// ordina_tre - tre numeri interi scritti in ordine crescente e poi in ordine
// decrescente; prima di finire il programma attende un tasto.
#include "console.h"

int main()
{
    scriviRiga("________________________________________________________________\n");
    scriviRiga("   PROGRAMMA CHE ORDINA TRE VALORI INTERI INSERITI DALL'UTENTE");
    scriviRiga("________________________________________________________________\n");

    int x = chiediIntero("Inserisci il primo numero intero: ");
    int y = chiediIntero("Inserisci il secondo numero intero: ");
    int z = chiediIntero("Inserisci il terzo numero intero: ");

    scriviTesto("\nL'ordine crescente dei tre numeri inseriti e': ");
    // Tre confronti con scambio: dopo il secondo x è il minore, dopo il terzo y non supera z.
    if (x > y) {
        int scambio = x;
        x = y;
        y = scambio;
    }
    if (x > z) {
        int scambio = x;
        x = z;
        z = scambio;
    }
    if (y > z) {
        int scambio = y;
        y = z;
        z = scambio;
    }
    scriviTesto("%d, %d, %d \n\n", x, y, z);

    scriviTesto("L'ordine decrescente dei tre numeri inseriti e': ");
    scriviTesto("%d, %d, %d \n\n", z, y, x);

    pausa();
    return 0;
}
