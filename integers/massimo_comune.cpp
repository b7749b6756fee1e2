// massimo_comune - the greatest common divisor of two positive integers, found
// by repeated subtraction, and either the word that they are coprime or the
// list of their common divisors greater than 1.
#include "console.h"

// No integer up to 2147483647 has more than 1600 divisors, so this many slots
// hold the larger partner of every pair of divisors.
constexpr int massimoDivisori = 1600;

int main()
{
    int quozienti[massimoDivisori];

    scriviRiga("_______________________________________________________________________________________\n");
    scriviRiga(" PROGRAMMA CHE DETERMINA I DIVISORI COMUNI MAGGIORI DI 1 DI DUE NUMERI INTERI POSITIVI");
    scriviRiga("_______________________________________________________________________________________\n");

    int primo = chiediIntero(1, interoMassimo, "Inserire il primo numero intero positivo: ");
    int secondo = chiediIntero(1, interoMassimo, "Inserire il secondo numero intero positivo: ");

    // The smaller number is subtracted from the larger until the two are equal.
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
        // Divisors come in pairs d and mcd / d, with d not above the square
        // root of mcd: each d is written as it is found, its partner waits in
        // quozienti, and the partners follow from the smallest, so the list
        // is in increasing order without testing every candidate up to mcd.
        int inAttesa = 0;
        for (int d = 1; d <= mcd / d; d++) {
            if (mcd % d == 0) {
                if (d >= 2)
                    scriviTesto("%d ", d);
                if (mcd / d != d)
                    quozienti[inAttesa++] = mcd / d;
            }
        }
        while (inAttesa > 0) {
            inAttesa--;
            scriviTesto("%d ", quozienti[inAttesa]);
        }
    }
    scriviCarattere('\n');
    return 0;
}
