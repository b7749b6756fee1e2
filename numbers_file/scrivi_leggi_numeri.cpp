// scrivi_leggi_numeri - chiede dieci numeri interi, li scrive nel file
// numeri.txt della cartella corrente, poi rilegge il file e li mostra.
#include <cstdio>

#include "console.h"

constexpr int QUANTI = 10;

// Il puntatore ricevuto non serve: il file si apre qui (lo chiede l'esercizio).
// Il parametro numero contiene ogni numero letto dalla tastiera.
void scriviFile(std::FILE*, int numero)
{
    int numeri[QUANTI];

    // Il titolo va sullo schermo prima dell'apertura, che può attendere.
    svuotaUscita();
    std::FILE* file = std::fopen("numeri.txt", "w");
    if (file == nullptr) {
        scriviTesto(" Errore durante l'apertura del file. ");
        terminaProgramma(1);
    }

    // I numeri vanno nel file solo dopo il decimo: un dialogo interrotto lascia il file vuoto.
    for (int k = 1; k <= QUANTI; k++) {
        numero = chiediIntero("Inserisci il %d^ numero: ", k);
        numeri[k - 1] = numero;
    }
    for (int k = 0; k < QUANTI; k++)
        std::fprintf(file, "%d ", numeri[k]);

    // Il disco pieno si controlla prima di chiudere: non tutte le librerie C lo segnalano.
    bool scritto = std::fflush(file) == 0 && std::ferror(file) == 0;
    if (std::fclose(file) != 0 || !scritto) {
        scriviTesto(" Errore durante la scrittura del file. ");
        terminaProgramma(1);
    }
}

// Come in scriviFile, il file si apre qui; numero contiene l'ultimo numero letto dal file.
void leggiFile(std::FILE*, int numero)
{
    // Anche qui il titolo va sullo schermo prima dell'apertura.
    svuotaUscita();
    std::FILE* file = std::fopen("numeri.txt", "r");
    if (file == nullptr) {
        scriviTesto("Errore durante l\x92" "apertura del file.");
        terminaProgramma(1);
    }

    scriviRiga("I numeri inseriti sono:");
    // Si legge fino alla fine del file; ciò che non è un intero ferma la lettura.
    while (!fineFile(file)) {
        if (!leggiIntero(file, numero)) {
            scriviTesto("\nErrore durante la lettura del file.");
            terminaProgramma(1);
        }
        scriviTesto("%d ", numero);
    }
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
