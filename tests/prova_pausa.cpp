// prova_pausa - the pause of the console helpers between two reads: one
// character is read and written back, the pause takes the next one, then every
// further character is written back until the input ends.
#include "console.h"

int main()
{
    scriviCarattere(leggiCarattere());
    pausa();
    for (;;)
        scriviCarattere(leggiCarattere());
}
