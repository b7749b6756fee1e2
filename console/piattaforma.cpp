// piattaforma.cpp - screen clear and pause: the command processor on Windows,
// the terminal's own means elsewhere.
#include "console.h"

#include <cstdlib>

#ifdef _WIN32

void pulisciSchermo()
{
    std::cout.flush();
    std::system("CLS");
}

void pausa()
{
    std::cout.flush();
    std::system("PAUSE");
}

#else

#include <cerrno>
#include <termios.h>
#include <unistd.h>

void pulisciSchermo()
{
    scriviTesto("\x1b[H\x1b[2J");
    std::cout.flush();
}

namespace {

// One new key press, without Enter and without echo; false when standard
// input is not a terminal.
bool tastoDaTerminale()
{
    termios prima;
    if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &prima) != 0)
        return false;

    termios perUnTasto = prima;
    perUnTasto.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    perUnTasto.c_cc[VMIN] = 1;
    perUnTasto.c_cc[VTIME] = 0;
    // TCSAFLUSH drops what was typed before the pause.
    if (tcsetattr(STDIN_FILENO, TCSAFLUSH, &perUnTasto) != 0)
        return false;

    char tasto;
    while (read(STDIN_FILENO, &tasto, 1) < 0 && errno == EINTR) {
    }
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &prima);
    return true;
}

}

void pausa()
{
    scriviTesto("Premere un tasto per continuare . . . ");
    std::cout.flush();
    if (!tastoDaTerminale())
        std::cin.rdbuf()->sbumpc();
    scriviCarattere('\n');
}

#endif
