// gara_tuffi_semplice - calcola i punteggi di una gara di tuffi con cinque
// giudici, come gara_tuffi, e scrive solo il punteggio migliore e il suo
// pettorale.
#include "console.h"

int main()
{
    int numeroTuffatori = 0;
    int pettorale = 0;
    float sommaVoti = 0.0f;
    float votoMassimo = 0.0f;
    float votoMinimo = 0.0f;
    float punteggio = 0.0f;
    float punteggioMigliore = 0.0f;
    int pettoraleMigliore = 0;

    scriviRiga("PROGRAMMA GARA TUFFI CON CINQUE GIUDICI PER N TUFFATORI\n");

    numeroTuffatori = chiediIntero(1, interoMassimo, "Inserire il numero di tuffatori partecipanti alla gara: ");

    // Il contatore è a 64 bit, così si ferma anche con numeroTuffatori al massimo.
    for (long long tuffatore = 1; tuffatore <= numeroTuffatori; tuffatore++) {
        pettorale = chiediIntero("Inserire il numero di pettorale del %lld tuffatore: ", tuffatore);

        sommaVoti = 0.0f;
        for (int giudice = 1; giudice <= 5; giudice++) {
            float voto = chiediReale("Inserisci il voto del %d giudice: ", giudice);
            sommaVoti = sommaVoti + voto;
            if (giudice == 1) {
                votoMassimo = voto;
                votoMinimo = voto;
            } else {
                // Due controlli separati: si toglie un solo voto più alto e un solo più basso.
                if (voto > votoMassimo)
                    votoMassimo = voto;
                if (voto < votoMinimo)
                    votoMinimo = voto;
            }
        }

        // Un passo alla volta, come in gara_tuffi, così i punteggi sono gli stessi.
        punteggio = sommaVoti - votoMinimo;
        punteggio = punteggio - votoMassimo;
        punteggio = punteggio + punteggio;

        // A parità di punteggio resta migliore il tuffatore precedente.
        if (tuffatore == 1 || punteggio > punteggioMigliore) {
            punteggioMigliore = punteggio;
            pettoraleMigliore = pettorale;
        }
    }

    scriviTesto("Il punteggio migliore e': %.2f e si riferisce al tuffatore con pettorale n. %d\n\n",
                punteggioMigliore, pettoraleMigliore);
    return 0;
}
