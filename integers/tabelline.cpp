// tabelline - the multiplication tables of 1 up to N, each from 1 times up to
// K times.
#include "console.h"

int main()
{
    scriviRiga("______________________________________\n");
    scriviRiga("PROGRAMMA CHE STAMPA LE TABELLINE");
    scriviRiga("______________________________________\n");

    int n = chiediIntero(1, interoMassimo, "Inserire un numero intero N: ");
    int k = chiediIntero(1, interoMassimo, "Inserire un numero intero K: ");

    scriviRiga("\nLe tabelline richieste sono:");
    // The counters are 64-bit, so that they stop after n and k even when these
    // are the largest integer, and so is the product, shown exact however large.
    for (long long i = 1; i <= n; i++) {
        scriviRiga("\n__________________________");
        for (long long j = 1; j <= k; j++)
            scriviTesto("%d x %d=%d\n", i, j, i * j);
        scriviRiga("__________________________");
    }
    return 0;
}
