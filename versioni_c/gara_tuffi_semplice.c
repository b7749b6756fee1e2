/* gara_tuffi_semplice - calcola i punteggi di una gara di tuffi con cinque
   giudici, come gara_tuffi, e scrive solo il punteggio migliore e il suo
   pettorale, in C con printf e scanf. */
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

    printf("PROGRAMMA GARA TUFFI CON CINQUE GIUDICI PER N TUFFATORI\n\n");

    do {
        printf("Inserire il numero di tuffatori partecipanti alla gara: ");
        if (scanf("%d", &numeroTuffatori) != 1)
            rispostaMancante();
    } while (numeroTuffatori < 1);

    /* Il contatore cresce all'inizio del giro, così non supera mai il numero
       dei tuffatori, nemmeno quando questo è il più grande int. */
    while (tuffatore < numeroTuffatori) {
        tuffatore++;
        printf("Inserire il numero di pettorale del %d tuffatore: ", tuffatore);
        if (scanf("%d", &pettorale) != 1)
            rispostaMancante();

        sommaVoti = 0.0f;
        for (giudice = 1; giudice <= 5; giudice++) {
            /* Il voto si scrive con il punto decimale, mai con la virgola. */
            printf("Inserisci il voto del %d giudice: ", giudice);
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

        /* Ogni passo si memorizza nel float, come in gara_tuffi, così i due
           programmi danno lo stesso punteggio per gli stessi voti. */
        punteggio = sommaVoti - votoMinimo;
        punteggio = punteggio - votoMassimo;
        punteggio = punteggio + punteggio;

        /* A parità di punteggio resta migliore il tuffatore precedente. */
        if (tuffatore == 1 || punteggio > punteggioMigliore) {
            punteggioMigliore = punteggio;
            pettoraleMigliore = pettorale;
        }
    }

    printf("Il punteggio migliore e': %.2f e si riferisce al tuffatore con pettorale n. %d\n\n", punteggioMigliore,
           pettoraleMigliore);
    return 0;
}
