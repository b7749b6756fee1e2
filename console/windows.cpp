// windows.cpp - the console on Windows: the standard streams read and
// written through the C runtime's descriptors, in text mode, the code page
// of the program's texts set and given back, the command processor's CLS
// and PAUSE, and the window of a program started alone kept open until a
// key.
// CMake builds this file alone for its system; compiled by hand with
// console/*.cpp, it is empty on any other system.
#ifdef _WIN32
#include "console.h"
#include "interno.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <io.h>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace dettaglio {

namespace {

// The console's own code pages, kept in the console's state (interno.h) and
// given back when the program ends.
void restituisciPagine()
{
    const Sistema& sistema = console.sistema;
    if (sistema.paginaIngresso == 0 || sistema.paginaUscita == 0)
        return;
    SetConsoleCP(sistema.paginaIngresso);
    SetConsoleOutputCP(sistema.paginaUscita);
}

// Ctrl-C and Ctrl-Break end the program, from a thread of their own: the
// console gets its code pages back first, and the default handler then ends
// the program as it would have.
BOOL WINAPI gestoreControllo(DWORD evento)
{
    if (evento == CTRL_C_EVENT || evento == CTRL_BREAK_EVENT || evento == CTRL_CLOSE_EVENT)
        restituisciPagine();
    return FALSE;
}

// Started with a double click, a program is alone in the console window
// that opened for it, and the window closes as the program ends: its last
// lines would vanish before they could be read. Alone in its console, with
// both streams on it, the program waits for a key before it ends; started
// from the Command Prompt, or with a stream redirected, it adds nothing.
void tieniApertaLaFinestra()
{
    DWORD processi[2];
    DWORD modo;
    const HANDLE ingresso = GetStdHandle(STD_INPUT_HANDLE);
    const HANDLE uscita = GetStdHandle(STD_OUTPUT_HANDLE);
    if (GetConsoleProcessList(processi, 2) != 1 || GetConsoleMode(ingresso, &modo) == 0 ||
        GetConsoleMode(uscita, &modo) == 0)
        return;
    const char invito[] = "\nPremere un tasto per chiudere la finestra . . . ";
    DWORD scritti;
    WriteConsoleA(uscita, invito, sizeof invito - 1, &scritti, nullptr);
    // Keys typed before the invitation showed do not close the window.
    FlushConsoleInputBuffer(ingresso);
    INPUT_RECORD evento;
    DWORD letti;
    while (ReadConsoleInputA(ingresso, &evento, 1, &letti) != 0 && letti == 1) {
        if (evento.EventType == KEY_EVENT && evento.Event.KeyEvent.bKeyDown)
            break;
    }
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
void preparaSistema()
{
    Sistema& sistema = console.sistema;
    sistema.paginaIngresso = GetConsoleCP();
    sistema.paginaUscita = GetConsoleOutputCP();
    if (sistema.paginaIngresso == 0 || sistema.paginaUscita == 0)
        return;
    SetConsoleCtrlHandler(gestoreControllo, TRUE);
    SetConsoleCP(1252);
    SetConsoleOutputCP(1252);
}

// A program whose last act was a pause has had its key: it ends at once.
void ripristinaSistema(bool dopoLaPausa)
{
    if (!dopoLaPausa)
        tieniApertaLaFinestra();
    restituisciPagine();
}

long leggiStandard(void*, char* dove, std::size_t quanti)
{
    return _read(0, dove, static_cast<unsigned>(quanti < (1u << 30) ? quanti : (1u << 30)));
}

// The runtime tells a pipe whose reader has gone as an invalid argument: the
// system's own error says what it is.
bool scriviStandard(void*, const char* testo, std::size_t quanti)
{
    while (quanti > 0) {
        const unsigned parte = static_cast<unsigned>(quanti < (1u << 30) ? quanti : (1u << 30));
        const int scritti = _write(1, testo, parte);
        if (scritti <= 0) {
            const unsigned long causa = _doserrno;
            if (causa == ERROR_NO_DATA || causa == ERROR_BROKEN_PIPE || causa == ERROR_PIPE_NOT_CONNECTED)
                errno = EPIPE;
            return false;
        }
        testo += scritti;
        quanti -= static_cast<std::size_t>(scritti);
    }
    return true;
}

void nomeProgramma(char* nome, std::size_t dimensione)
{
    char percorso[MAX_PATH];
    DWORD lunghezza = GetModuleFileNameA(nullptr, percorso, MAX_PATH);
    if (lunghezza == 0 || lunghezza >= MAX_PATH) {
        std::snprintf(nome, dimensione, "programma");
        return;
    }
    const char* breve = percorso;
    for (const char* carattere = percorso; *carattere != '\0'; carattere++) {
        if (*carattere == '\\' || *carattere == '/')
            breve = carattere + 1;
    }
    std::snprintf(nome, dimensione, "%s", breve);
    std::size_t lunghezzaNome = std::strlen(nome);
    if (lunghezzaNome > 4 && _stricmp(nome + lunghezzaNome - 4, ".exe") == 0)
        nome[lunghezzaNome - 4] = '\0';
}

}

void pulisciSchermo()
{
    svuotaUscita();
    std::system("CLS");
}

void pausa()
{
    using namespace dettaglio;
    BufferIngresso& ingresso = console.ingresso;
    svuotaUscita();
    const bool aperto = ingressoAperto(ingresso);
    if (aperto && ingressoDaConsole()) {
        std::system("PAUSE");
    } else {
        // From a file or a pipe the command processor would take its key where
        // the program's input buffer ends, not the next character: it reads
        // nothing, and the key is taken here, as on any other system. Once the
        // input has ended nothing is taken.
        std::system("PAUSE <NUL");
        if (aperto)
            prendiCarattere(ingresso);
        if (ingresso.errore != 0)
            terminaProgramma(1);
    }
    console.ultimaLaPausa = true;
}

#endif
