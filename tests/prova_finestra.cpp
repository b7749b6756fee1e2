// prova_finestra - a line, the pause, and one more line after it: the last
// act of the program is not the pause.
#include "console.h"

int main()
{
    scriviRiga("prima della pausa");
    pausa();
    scriviRiga("dopo la pausa");
    return 0;
}
