// tabelline - le tabelline da quella dell'1 fino a quella di N, ciascuna da
// 1 volta fino a K volte.
#include "console.h"

int main()
{
    scriviRiga("______________________________________\n");
    scriviRiga("PROGRAMMA CHE STAMPA LE TABELLINE");
    scriviRiga("______________________________________\n");

    int n = chiediIntero(1, interoMassimo, "Inserire un numero intero N: ");
    int k = chiediIntero(1, interoMassimo, "Inserire un numero intero K: ");

    scriviRiga("\nLe tabelline richieste sono:");
    // I contatori sono a 64 bit, così si fermano anche con n e k al massimo;
    // anche il prodotto è a 64 bit e resta esatto.
    for (long long i = 1; i <= n; i++) {
        scriviRiga("\n__________________________");
        for (long long j = 1; j <= k; j++)
            scriviTesto("%lld x %lld=%lld\n", i, j, i * j);
        scriviRiga("__________________________");
    }
    return 0;
}
