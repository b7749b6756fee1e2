// gara_tuffi_semplice - scores a diving contest judged by five judges, as
// gara_tuffi does, and writes only the best score and the bib that made it.
#include "console.h"

int main()
{
    int numeroTuffatori = 0;
    int tuffatore = 0;
    int pettorale = 0;
    float sommaVoti = 0.0f;
    float votoMassimo = 0.0f;
    float votoMinimo = 0.0f;
    float punteggio = 0.0f;
    float punteggioMigliore = 0.0f;
    int pettoraleMigliore = 0;

    scriviRiga("PROGRAMMA GARA TUFFI CON CINQUE GIUDICI PER N TUFFATORI\n");

    numeroTuffatori = chiediIntero(1, interoMassimo, "Inserire il numero di tuffatori partecipanti alla gara: ");

    // Counted up at the top of the loop, so the count never passes the number
    // of divers, not even when that is the largest integer.
    while (tuffatore < numeroTuffatori) {
        tuffatore++;
        pettorale = chiediIntero("Inserire il numero di pettorale del %d tuffatore: ", tuffatore);

        sommaVoti = 0.0f;
        for (int giudice = 1; giudice <= 5; giudice++) {
            float voto = chiediReale("Inserisci il voto del %d giudice: ", giudice);
            sommaVoti = sommaVoti + voto;
            if (giudice == 1) {
                votoMassimo = voto;
                votoMinimo = voto;
            } else {
                // Two separate tests, the highest first: one copy of each
                // extreme leaves the sum, even when the votes are all equal.
                if (voto > votoMassimo)
                    votoMassimo = voto;
                if (voto < votoMinimo)
                    votoMinimo = voto;
            }
        }

        // Rounded to a real at every step, as gara_tuffi does, so the two
        // programs give the same score for the same votes.
        punteggio = sommaVoti - votoMinimo;
        punteggio = punteggio - votoMassimo;
        punteggio = punteggio + punteggio;

        // An equal score leaves the earlier diver as the best.
        if (tuffatore == 1 || punteggio > punteggioMigliore) {
            punteggioMigliore = punteggio;
            pettoraleMigliore = pettorale;
        }
    }

    scriviTesto("Il punteggio migliore e': %.2f e si riferisce al tuffatore con pettorale n. %d\n\n",
                punteggioMigliore, pettoraleMigliore);
    return 0;
}
