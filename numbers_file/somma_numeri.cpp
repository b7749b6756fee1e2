// somma_numeri - mostra i numeri del file numeri.txt, lasciato nella cartella
// corrente da scrivi_leggi_numeri, e la loro somma.
#include <cstdio>

#include "console.h"

// Il puntatore ricevuto non serve: il file si apre qui (lo chiede l'esercizio).
// Il parametro numero contiene l'ultimo numero letto dal file.
void leggiFile(std::FILE*, int numero)
{
    // La somma è a 64 bit: quella di molti numeri grandi non sta in 32 bit.
    long long somma = 0;

    // Il titolo va sullo schermo prima dell'apertura, che può attendere.
    svuotaUscita();
    std::FILE* file = std::fopen("numeri.txt", "r");
    if (file == nullptr) {
        scriviTesto("Errore durante l\x92" "apertura del file.");
        terminaProgramma(1);
    }

    scriviRiga("I numeri inseriti sono:");
    // Si legge fino alla fine del file; ciò che non è un intero ferma la lettura, senza somma.
    while (!fineFile(file)) {
        if (!leggiIntero(file, numero)) {
            scriviTesto("\nErrore durante la lettura del file.");
            terminaProgramma(1);
        }
        scriviTesto("%d ", numero);
        somma = somma + numero;
    }
    std::fclose(file);
    scriviTesto("\nSomma=%lld\n", somma);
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
