// scrivi_leggi_numeri - asks for ten integers, writes them to the file
// numeri.txt in the current directory, then reads the file back and shows it.
#include <cstdio>

#include "console.h"
#include "file_numeri.h"

[[noreturn]] void erroreScrittura()
{
    scriviTesto(" Errore durante la scrittura del file. ");
    terminaProgramma(1);
}

// The file is opened here: the incoming pointer is not used, and numero only
// holds each number read from the console until it is written. The numbers
// are written to the text first, and the text to the file after the tenth:
// a dialogue that ends before it leaves the file empty, as opening it left it.
void scriviFile(std::FILE*, int numero)
{
    char testo[10 * sizeof "-2147483648 "];
    int lunghezza = 0;

    std::FILE* file = apriFile("w", " Errore durante l'apertura del file. ");
    for (int k = 1; k <= 10; k++) {
        numero = chiediIntero("Inserisci il %d^ numero: ", k);
        lunghezza += std::snprintf(testo + lunghezza, sizeof testo - static_cast<std::size_t>(lunghezza), "%d ",
                                   numero);
    }
    // A full disk shows when the numbers are written out. They are written
    // out before closing, as not every C library's fclose reports a failure
    // of that last write.
    bool scritti = std::fwrite(testo, 1, static_cast<std::size_t>(lunghezza), file) ==
                       static_cast<std::size_t>(lunghezza) &&
                   std::fflush(file) == 0;
    if (std::fclose(file) != 0 || !scritti)
        erroreScrittura();
}

// As in scriviFile, the file is opened here; numero holds the number last
// taken from the file.
void leggiFile(std::FILE*, int numero)
{
    std::FILE* file = apriFile("r", "Errore durante l\x92" "apertura del file.");
    scriviRiga("I numeri inseriti sono:");
    mostraNumeri(file, numero);
    std::fclose(file);
}

int main()
{
    std::FILE* file = nullptr;
    int numero = 0;

    scriviRiga("PROGRAMMA CHE LEGGE 10 NUMERI INTERI E LI MEMORIZZA IN UN FILE.");
    scriviFile(file, numero);
    leggiFile(file, numero);
    scriviCarattere('\n');
    return 0;
}
