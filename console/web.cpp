// web.cpp - the console in the course's page (web/console.html), where each
// program is a WebAssembly module of the WASI system run in a Web Worker:
// the standard streams read and written with read() and write(), which the
// page serves from its terminal, the screen cleared with the terminal's own
// sequence, and the pause's one key asked of the page by a call of its own.
// The page edits the line as a Linux terminal does; there are no signals:
// Ctrl-C is the page's, which ends the worker.
// CMake builds this file alone for its system; compiled by hand with
// console/*.cpp, it is empty on any other.
#ifdef __wasi__
#include "console.h"
#include "interno.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <wasi/api.h>

// The page's side: 1 before the pause's key, the next read giving one key
// as it is typed, with no echo and no line to edit; 0 after it.
__attribute__((import_module("console"), import_name("un_tasto"))) extern "C" void unTasto(int attivo);

// The area where the module's stack is saved while it waits for its input
// (wasm-opt's asyncify pass): static, as the start of the program may not
// allocate before main. The link exports the addresses of both (see
// web/modulo.cmake); the page reads the size at the second. A function
// would not do: every export of a command but _start runs the
// constructors again.
extern "C" {
unsigned char areaAttesa[1 << 16];
extern const unsigned dimensioneAreaAttesa = sizeof areaAttesa;
}

namespace dettaglio {

namespace {

// The key of the end of input, Ctrl-D, which the page passes on as a byte
// while it edits no line.
constexpr char tastoDiFine = '\x04';

}

// At a terminal, the page's, the pause takes one key as it is typed.
bool preparaTasto()
{
    return isatty(STDIN_FILENO) != 0;
}

// One key; the end of input, typed or met, or a read error, kept in the
// buffer as its own reads keep them.
void leggiTasto(BufferIngresso& ingresso)
{
    char tasto;
    unTasto(1);
    const ssize_t letti = read(STDIN_FILENO, &tasto, 1);
    unTasto(0);
    if (letti == 0 || (letti == 1 && tasto == tastoDiFine)) {
        segnaFineIngresso(ingresso);
    } else if (letti < 0) {
        segnaErroreIngresso(ingresso, errno);
    }
}

// The page edits its line again by itself once the key is read.
void rilasciaTasto() {}

void preparaSistema() {}

void ripristinaSistema(bool) {}

// No signal interrupts a call here: each is made once, a write cut short
// going on from where it stopped.
long leggiStandard(void*, char* dove, std::size_t quanti)
{
    return static_cast<long>(read(STDIN_FILENO, dove, quanti));
}

bool scriviStandard(void*, const char* testo, std::size_t quanti)
{
    while (quanti > 0) {
        const ssize_t parte = write(STDOUT_FILENO, testo, quanti);
        if (parte <= 0)
            return false;
        testo += parte;
        quanti -= static_cast<std::size_t>(parte);
    }
    return true;
}

// The name the module was started with, its first argument, without folder
// and without .wasm.
void nomeProgramma(char* nome, std::size_t dimensione)
{
    __wasi_size_t quanti = 0;
    __wasi_size_t lunghezza = 0;
    char testo[256];
    char* argomenti[64];
    const char* breve = "programma";
    if (__wasi_args_sizes_get(&quanti, &lunghezza) == 0 && quanti > 0 && quanti <= 64 &&
        lunghezza <= sizeof testo && __wasi_args_get(reinterpret_cast<std::uint8_t**>(argomenti),
                                                     reinterpret_cast<std::uint8_t*>(testo)) == 0) {
        breve = argomenti[0];
        for (const char* carattere = argomenti[0]; *carattere != '\0'; carattere++) {
            if (*carattere == '/')
                breve = carattere + 1;
        }
    }
    std::snprintf(nome, dimensione, "%s", breve);
    const std::size_t fine = std::strlen(nome);
    if (fine > 5 && std::strcmp(nome + fine - 5, ".wasm") == 0)
        nome[fine - 5] = '\0';
}

}

void pulisciSchermo()
{
    scriviTesto("\x1b[H\x1b[2J");
    svuotaUscita();
}


#endif
