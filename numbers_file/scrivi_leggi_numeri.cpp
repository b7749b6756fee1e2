// scrivi_leggi_numeri - chiede dieci numeri interi, li scrive nel file
// numeri.txt della cartella corrente, poi rilegge il file e li mostra.
#include <cstdio>

#include "console.h"

constexpr int QUANTI = 10;

// Il puntatore ricevuto non serve: il file si apre qui. In numero passa ogni
// numero letto dalla tastiera prima di andare nel file.
void scriviFile(std::FILE*, int numero)
{
    int numeri[QUANTI];

    // L'apertura può attendere (una pipe con quel nome, una cartella di rete
    // lenta): intanto il titolo deve essere già sullo schermo.
    svuotaUscita();
    std::FILE* file = std::fopen("numeri.txt", "w");
    if (file == nullptr) {
        scriviTesto(" Errore durante l'apertura del file. ");
        terminaProgramma(1);
    }

    // I numeri vanno nel file solo dopo il decimo: se il dialogo si
    // interrompe prima, il file resta vuoto, come l'ha lasciato l'apertura,
    // e non mezzo scritto.
    for (int k = 1; k <= QUANTI; k++) {
        numero = chiediIntero("Inserisci il %d^ numero: ", k);
        numeri[k - 1] = numero;
    }
    for (int k = 0; k < QUANTI; k++)
        std::fprintf(file, "%d ", numeri[k]);

    // Un disco pieno si scopre quando i numeri arrivano davvero al file, cioè
    // allo svuotamento: si controlla prima di chiudere, perché non ogni
    // libreria C segnala l'errore alla chiusura.
    bool scritto = std::fflush(file) == 0 && std::ferror(file) == 0;
    if (std::fclose(file) != 0 || !scritto) {
        scriviTesto(" Errore durante la scrittura del file. ");
        terminaProgramma(1);
    }
}

// Come in scriviFile, il file si apre qui; numero contiene l'ultimo numero
// letto dal file.
void leggiFile(std::FILE*, int numero)
{
    // Anche qui l'apertura può attendere: prima si mostra ciò che è scritto.
    svuotaUscita();
    std::FILE* file = std::fopen("numeri.txt", "r");
    if (file == nullptr) {
        scriviTesto("Errore durante l\x92" "apertura del file.");
        terminaProgramma(1);
    }

    scriviRiga("I numeri inseriti sono:");
    // Si legge fino alla fine del file, qualunque sia la quantità di numeri;
    // ciò che non è un intero ferma la lettura, senza mostrare valori mai letti.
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
