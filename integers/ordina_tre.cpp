// ordina_tre - three integers written in ascending and then in descending
// order; the program waits for a key before it ends.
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
    // Values are only compared, never subtracted, so the extremes of the
    // range order like any other.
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
