// schermo.cpp - the screen clear and the pause: the command processor's CLS
// and PAUSE on Windows, the terminal's own means elsewhere.
#include "console.h"
#include "interno.h"

#include <cstdlib>
#include <iostream>

#ifdef _WIN32

void pulisciSchermo()
{
    uscitaConsole().pubsync();
    std::system("CLS");
}

void pausa()
{
    uscitaConsole().pubsync();
    if (std::cin.good() && ingressoDaConsole()) {
        std::system("PAUSE");
        return;
    }
    // From a file or a pipe the command processor would take its key where
    // the program's input buffer ends, not the next character: it reads
    // nothing, and the key is taken here, as on any other system. Once the
    // input has ended nothing is taken.
    std::system("PAUSE <NUL");
    prendiCarattere(std::cin, uscitaConsole());
    if (std::cin.bad())
        terminaProgramma(1);
}

#else

void pulisciSchermo()
{
    scriviTesto("\x1b[H\x1b[2J");
    uscitaConsole().pubsync();
}

void pausa()
{
    // Once the input has ended, the pause takes nothing and waits for nothing.
    const bool terminale = std::cin.good() && preparaTasto();

    scriviTesto("Premere un tasto per continuare . . . ");
    uscitaConsole().pubsync();
    if (terminale) {
        leggiTasto(std::cin);
        rilasciaTasto();
    } else {
        prendiCarattere(std::cin, uscitaConsole());
    }
    scriviCarattere('\n');
    // Input that cannot be read ends the program as the end of input ends it
    // at a question.
    if (std::cin.bad())
        terminaProgramma(1);
}

#endif
