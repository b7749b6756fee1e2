// prova_pulizia - a line written just before a screen clear, with no read
// between them, then a line and the pause: only the line after the clear
// stays on the screen.
#include "console.h"

int main()
{
    scriviRiga("prima della pulizia");
    pulisciSchermo();
    scriviRiga("dopo la pulizia");
    pausa();
    return 0;
}
