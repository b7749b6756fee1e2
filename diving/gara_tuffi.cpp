// gara_tuffi - il punteggio di una gara di tuffi con cinque giudici: per ogni
// tuffatore il doppio della somma dei voti senza il più alto e il più basso,
// mostrato appena arrivano i voti; alla fine si indica il migliore.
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

    scriviRiga("____________________________________________________________\n");
    scriviRiga(" PROGRAMMA GARA TUFFI CON CINQUE GIUDICI PER N TUFFATORI");
    scriviRiga("____________________________________________________________\n");

    numeroTuffatori = chiediIntero(1, interoMassimo, "Inserire il numero di tuffatori partecipanti alla gara: ");

    // Il contatore è a 64 bit, così si ferma anche con numeroTuffatori al massimo.
    for (long long tuffatore = 1; tuffatore <= numeroTuffatori; tuffatore++) {
        pettorale = chiediIntero(1, numeroTuffatori,
                                 "\nInserire il numero di pettorale del %lld tuffatore compreso tra 1 e %d: ",
                                 tuffatore, numeroTuffatori);

        sommaVoti = 0.0f;
        for (int giudice = 1; giudice <= 5; giudice++) {
            float voto = chiediReale("Inserire il voto del %d giudice: ", giudice);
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

        // Un passo alla volta, ciascuno arrotondato al float.
        punteggio = sommaVoti - votoMinimo;
        punteggio = punteggio - votoMassimo;
        punteggio = punteggio + punteggio;
        scriviTesto("Tuffatore n. %d punteggio %.2f.\n", pettorale, punteggio);

        // A parità di punteggio resta migliore il tuffatore precedente.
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
