// gara_tuffi - scores a diving contest judged by five judges: each diver's
// score is twice the sum of the votes less the highest and the lowest, shown
// as soon as the votes are in; the best diver is named at the end.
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

    scriviRiga("____________________________________________________________\n");
    scriviRiga(" PROGRAMMA GARA TUFFI CON CINQUE GIUDICI PER N TUFFATORI");
    scriviRiga("____________________________________________________________\n");

    numeroTuffatori = chiediIntero(1, interoMassimo, "Inserire il numero di tuffatori partecipanti alla gara: ");

    // Counted up at the top of the loop, so the count never passes the number
    // of divers, not even when that is the largest integer.
    while (tuffatore < numeroTuffatori) {
        tuffatore++;
        pettorale = chiediIntero(1, numeroTuffatori,
                                 "\nInserire il numero di pettorale del %d tuffatore compreso tra 1 e %d: ",
                                 tuffatore, numeroTuffatori);

        sommaVoti = 0.0f;
        for (int giudice = 1; giudice <= 5; giudice++) {
            float voto = chiediReale("Inserire il voto del %d giudice: ", giudice);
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

        // Each step is stored in the real, so every step is rounded to it.
        punteggio = sommaVoti - votoMinimo;
        punteggio = punteggio - votoMassimo;
        punteggio = punteggio + punteggio;
        scriviTesto("Tuffatore n. %d punteggio %.2f.\n", pettorale, punteggio);

        // An equal score leaves the earlier diver as the best.
        if (tuffatore == 1 || punteggio > punteggioMigliore) {
            punteggioMigliore = punteggio;
            pettoraleMigliore = pettorale;
        }
    }

    scriviRiga("\n_________________________________________________________");
    scriviTesto("\nPunteggio migliore: %.2f, tuffatore n. %d\n", punteggioMigliore, pettoraleMigliore);
    scriviRiga("\n_________________________________________________________");
    return 0;
}
