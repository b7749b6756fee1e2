// piattaforma.cpp - screen clear and pause: the command processor on Windows,
// the terminal's own means elsewhere.
#include "console.h"

#include <cstdlib>

#ifdef _WIN32

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

// The console's own code pages, given back when the program ends.
UINT paginaIngresso = 0;
UINT paginaUscita = 0;

void ripristinaConsole()
{
    std::cout.flush();
    SetConsoleCP(paginaIngresso);
    SetConsoleOutputCP(paginaUscita);
}

bool ingressoDaConsole()
{
    DWORD modo;
    return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &modo) != 0;
}

}

// The texts are bytes of the Windows-1252 code page (the apostrophe of
// "l\x92apertura" is 0x92), while a console starts in a code page of its own,
// which shows them otherwise; words typed in are read in the same code page
// as they are written back.
void preparaConsole()
{
    paginaIngresso = GetConsoleCP();
    paginaUscita = GetConsoleOutputCP();
    if (paginaIngresso == 0 || paginaUscita == 0)
        return;
    SetConsoleCP(1252);
    SetConsoleOutputCP(1252);
    std::atexit(ripristinaConsole);
}

void pulisciSchermo()
{
    std::cout.flush();
    std::system("CLS");
}

void pausa()
{
    std::cout.flush();
    if (ingressoDaConsole()) {
        std::system("PAUSE");
        return;
    }
    // From a file or a pipe the command processor would take its key where
    // the program's input buffer ends, not the next character: it reads
    // nothing, and the key is taken here, as on any other system.
    std::system("PAUSE <NUL");
    std::cin.rdbuf()->sbumpc();
}

#else

#include <cerrno>
#include <termios.h>
#include <unistd.h>

void preparaConsole()
{
}

void pulisciSchermo()
{
    scriviTesto("\x1b[H\x1b[2J");
    std::cout.flush();
}

namespace {

// The terminal is set to give single key presses, without Enter and without
// echo, before the invitation is written: a key pressed once the invitation
// shows is never lost to the change. TCSAFLUSH drops what was typed before.
// False when standard input is not a terminal.
bool preparaTasto(termios& prima)
{
    if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &prima) != 0)
        return false;
    termios perUnTasto = prima;
    perUnTasto.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    perUnTasto.c_cc[VMIN] = 1;
    perUnTasto.c_cc[VTIME] = 0;
    return tcsetattr(STDIN_FILENO, TCSAFLUSH, &perUnTasto) == 0;
}

}

void pausa()
{
    termios prima;
    bool terminale = preparaTasto(prima);

    scriviTesto("Premere un tasto per continuare . . . ");
    std::cout.flush();
    if (terminale) {
        char tasto;
        while (read(STDIN_FILENO, &tasto, 1) < 0 && errno == EINTR) {
        }
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &prima);
    } else {
        std::cin.rdbuf()->sbumpc();
    }
    scriviCarattere('\n');
}

#endif
