// somma_numeri - shows the numbers of the file numeri.txt, left in the current
// directory by scrivi_leggi_numeri, and their sum.
#include <cstdio>

#include "console.h"
#include "file_numeri.h"

// The file is opened here: the incoming pointer is not used, and numero only
// holds the number last taken from the file.
void leggiFile(std::FILE*, int numero)
{
    long long somma = 0;

    std::FILE* file = apriFile("r", "Errore durante l\x92" "apertura del file.");
    scriviRiga("I numeri inseriti sono:");
    somma = mostraNumeri(file, numero);
    std::fclose(file);
    scriviTesto("\nSomma=%d\n", somma);
}

int main()
{
    std::FILE* file = nullptr;
    int numero = 0;

    scriviRiga("PROGRAMMA CHE LEGGE NUMERI DA UN FILE E NE STAMPA LA LORO SOMMA.");
    leggiFile(file, numero);
    scriviCarattere('\n');
    return 0;
}
