/* gara_tuffi - il punteggio di una gara di tuffi con cinque giudici: per ogni
   tuffatore il doppio della somma dei voti senza il più alto e il più basso,
   mostrato appena arrivano i voti; alla fine si indica il migliore. In C con
   printf e scanf. */
#include <stdio.h>
#include <stdlib.h>

/* Non c'è un numero da leggere: l'input è terminato, o al suo posto c'è una
   parola. Si va a capo e il programma termina con stato 1. */
void rispostaMancante(void)
{
    printf("\n");
    exit(1);
}

int main(void)
{
    int numeroTuffatori = 0;
    int tuffatore = 0;
    int pettorale = 0;
    int giudice;
    float voto;
    float sommaVoti = 0.0f;
    float votoMassimo = 0.0f;
    float votoMinimo = 0.0f;
    float punteggio = 0.0f;
    float punteggioMigliore = 0.0f;
    int pettoraleMigliore = 0;

    printf("____________________________________________________________\n\n");
    printf(" PROGRAMMA GARA TUFFI CON CINQUE GIUDICI PER N TUFFATORI\n");
    printf("____________________________________________________________\n\n");

    do {
        printf("Inserire il numero di tuffatori partecipanti alla gara: ");
        if (scanf("%d", &numeroTuffatori) != 1)
            rispostaMancante();
    } while (numeroTuffatori < 1);

    /* Il contatore cresce all'inizio del giro, così non supera mai il numero
       dei tuffatori, nemmeno quando questo è il più grande int. */
    while (tuffatore < numeroTuffatori) {
        tuffatore++;
        do {
            printf("\nInserire il numero di pettorale del %d tuffatore compreso tra 1 e %d: ", tuffatore,
                   numeroTuffatori);
            if (scanf("%d", &pettorale) != 1)
                rispostaMancante();
        } while (pettorale < 1 || pettorale > numeroTuffatori);

        sommaVoti = 0.0f;
        for (giudice = 1; giudice <= 5; giudice++) {
            /* Il voto si scrive con il punto decimale, mai con la virgola. */
            printf("Inserire il voto del %d giudice: ", giudice);
            if (scanf("%f", &voto) != 1)
                rispostaMancante();
            sommaVoti = sommaVoti + voto;
            if (giudice == 1) {
                votoMassimo = voto;
                votoMinimo = voto;
            } else {
                /* Due controlli separati, prima il più alto: dalla somma esce
                   una sola copia di ciascun estremo, anche con voti tutti uguali. */
                if (voto > votoMassimo)
                    votoMassimo = voto;
                if (voto < votoMinimo)
                    votoMinimo = voto;
            }
        }

        /* Ogni passo si memorizza nel float: così ognuno si arrotonda alla
           precisione singola. */
        punteggio = sommaVoti - votoMinimo;
        punteggio = punteggio - votoMassimo;
        punteggio = punteggio + punteggio;
        printf("Tuffatore n. %d punteggio %.2f.\n", pettorale, punteggio);

        /* A parità di punteggio resta migliore il tuffatore precedente. */
        if (tuffatore == 1 || punteggio > punteggioMigliore) {
            punteggioMigliore = punteggio;
            pettoraleMigliore = pettorale;
        }
    }

    printf("\n_________________________________________________________\n");
    printf("\nPunteggio migliore: %.2f, tuffatore n. %d\n", punteggioMigliore, pettoraleMigliore);
    printf("\n_________________________________________________________\n");
    return 0;
}
