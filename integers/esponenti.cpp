// esponenti - le potenze successive di un numero intero positivo, dalla prima
// fino a quella dell'esponente dato, su una riga.
#include <climits>

#include "console.h"

int main()
{
    // La potenza è a 64 bit, così quelle oltre i 32 bit restano esatte.
    long long potenza = 1;

    scriviRiga("________________________________________________________\n");
    scriviRiga("  PROGRAMMA CHE CALCOLA LE POTENZE DI UN NUMERO INTERO");
    scriviRiga("________________________________________________________\n");

    int base = chiediIntero(1, interoMassimo, "Inserire un numero intero positivo come base: ");
    int esponente = chiediIntero(1, interoMassimo, "Inserire un numero intero positivo come esponente: ");

    // La potenza più grande che si può ancora moltiplicare per la base senza uscire dai 64 bit.
    const long long limite = LLONG_MAX / base;

    scriviTesto("Le potenze di %d elevato a %d sono: ", base, esponente);
    // Il contatore è a 64 bit, così si ferma anche con l'esponente al massimo.
    for (long long i = 1; i <= esponente; i++) {
        // La potenza seguente non starebbe nei 64 bit: la lista si ferma e lo dice.
        if (potenza > limite) {
            scriviTesto("\nLe potenze successive sono troppo grandi per essere mostrate.");
            break;
        }
        potenza = potenza * base;
        scriviTesto("%lld ", potenza);
    }
    scriviRiga("\n");
    return 0;
}
