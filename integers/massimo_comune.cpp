// massimo_comune - il massimo comun divisore di due interi positivi, trovato
// per sottrazioni successive, e poi il messaggio che i due numeri sono coprimi
// oppure l'elenco dei loro divisori comuni maggiori di 1.
#include "console.h"

int main()
{
    scriviRiga("_______________________________________________________________________________________\n");
    scriviRiga(" PROGRAMMA CHE DETERMINA I DIVISORI COMUNI MAGGIORI DI 1 DI DUE NUMERI INTERI POSITIVI");
    scriviRiga("_______________________________________________________________________________________\n");

    int primo = chiediIntero(1, interoMassimo, "Inserire il primo numero intero positivo: ");
    int secondo = chiediIntero(1, interoMassimo, "Inserire il secondo numero intero positivo: ");

    // Si lavora su due copie, perché i messaggi mostrano i numeri inseriti.
    // Il più piccolo si sottrae dal più grande finché i due sono uguali.
    int x = primo;
    int y = secondo;
    while (x != y) {
        if (x < y) {
            int scambio = x;
            x = y;
            y = scambio;
        }
        x = x - y;
    }
    int mcd = x;

    scriviTesto("Il Massimo Comune Divisore tra %d e %d e': %d\n", primo, secondo, mcd);
    if (mcd == 1) {
        scriviTesto("I numeri %d e %d sono coprimi!\n", primo, secondo);
    } else {
        scriviTesto("Divisori comuni di %d e %d: ", primo, secondo);
        // I divisori comuni sono i divisori di mcd; il candidato a 64 bit si ferma anche con mcd al massimo.
        for (long long candidato = 2; candidato <= mcd; candidato++)
            if (mcd % candidato == 0)
                scriviTesto("%lld ", candidato);
    }
    scriviCarattere('\n');
    return 0;
}
