// esponenti - the successive powers of a positive integer, from the first up
// to a given exponent, on one line.
#include "console.h"

#include <limits>

int main()
{
    long long potenza = 1;

    scriviRiga("________________________________________________________\n");
    scriviRiga("  PROGRAMMA CHE CALCOLA LE POTENZE DI UN NUMERO INTERO");
    scriviRiga("________________________________________________________\n");

    int base = chiediIntero(1, interoMassimo, "Inserire un numero intero positivo come base: ");
    int esponente = chiediIntero(1, interoMassimo, "Inserire un numero intero positivo come esponente: ");

    scriviTesto("Le potenze di %d elevato a %d sono: ", base, esponente);
    if (base == 1) {
        // Every power of 1 is 1: the line is "1 " as many times as the
        // exponent says, up to thousands of millions, so it goes in blocks.
        scriviRipetuto("1 ", esponente);
    } else {
        // The powers are kept in 64 bits and shown exact, and the list ends
        // before the first power that 64 bits cannot hold: at most 62 powers
        // are written, so the counter never nears the top of its range.
        const long long limite = std::numeric_limits<long long>::max() / base;
        for (int i = 1; i <= esponente && potenza <= limite; i++) {
            potenza = potenza * base;
            scriviTesto("%d ", potenza);
        }
    }
    scriviRiga("\n");
    return 0;
}
