// programma.cpp - the life of a program around its dialogue: the console's
// state, the set-up before main, the one end of every program, and the line
// on standard error that a failed program leaves.
#include "console.h"
#include "interno.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>

namespace dettaglio {

// Standard input tied to standard output, which both go through the
// platform's calls; a failed read of standard input is told on standard
// error.
Console console = {
    {leggiStandard, nullptr, &console.uscita, true, console.ingresso.area, console.ingresso.area, 0, false, {}},
    {scriviStandard, nullptr, console.uscita.area, console.uscita.area + sizeof console.uscita.area, {}},
    false,
    {},
};

BufferUscita& uscitaStandard = console.uscita;

namespace {

// No exception leaves a program: one that would, a failure to allocate
// above all, ends it as a failed write does. The runtime ends a program
// without an exception only when it cannot allocate the exception.
[[noreturn]] void eccezioneFinale()
{
    const char* cosa = "errore di memoria";
    const char* causa = causaDiErrore(ENOMEM);
    try {
        if (std::exception_ptr eccezione = std::current_exception())
            std::rethrow_exception(eccezione);
    } catch (const std::bad_alloc&) {
    } catch (...) {
        cosa = "errore interno";
        causa = "eccezione inattesa";
    }
    scriviRigaDiErrore(cosa, causa);
    terminaProgramma(1);
}

// The steps of every end, in this order: standard output's last bytes (a
// failure there ends the program with status 1 and its line); every file the
// program still has open, so that it keeps what was written to it; then the
// console given back, last, so that a terminal restored or a window held
// open comes after the dialogue's last line.
void concludi()
{
    const bool dopoLaPausa = console.ultimaLaPausa && console.uscita.posizione == console.uscita.area;
    svuota(console.uscita);
    std::fflush(nullptr);
    ripristinaSistema(dopoLaPausa);
}

extern "C" void allaFineDelProgramma()
{
    concludi();
}

// The set-up, before main, in this order: the handler of exceptions first,
// so that nothing after it can fail unseen; the C library's heap, which its
// files need, so that a program without memory says so at once rather than
// failing to open a file later; the platform's console (the standard
// streams, the code page, the signals); then the end at exit, which a return
// from main reaches after every handler the program registers itself.
void preparaProgramma()
{
    std::set_terminate(eccezioneFinale);
    void* volatile prova = std::malloc(1);
    if (prova == nullptr) {
        scriviRigaDiErrore("errore di memoria", causaDiErrore(ENOMEM));
        terminaProgramma(1);
    }
    std::free(prova);
    preparaSistema();
    std::atexit(allaFineDelProgramma);
}

const struct Avvio {
    Avvio() { preparaProgramma(); }
} avvio;

}

// The causes the programs meet, in the language of their dialogue; the
// ASCII of the dialogue too, whatever the console's code page.
const char* causaDiErrore(int numero)
{
    switch (numero) {
    case ENOSPC: return "spazio esaurito sul dispositivo";
    case EPIPE: return "pipe interrotta";
    case EIO: return "errore di ingresso/uscita";
    case EBADF: return "descrittore di file non valido";
    case EISDIR: return "si tratta di una cartella";
    case EACCES: return "permesso negato";
    case EPERM: return "operazione non permessa";
    case ENOMEM: return "memoria insufficiente";
    case EINVAL: return "argomento non valido";
    case EROFS: return "file system di sola lettura";
    case EFBIG: return "file troppo grande";
    default: return std::strerror(numero);
    }
}

void scriviRigaDiErrore(const char* cosa, const char* causa)
{
    char nome[256];
    nomeProgramma(nome, sizeof nome);
    std::fprintf(stderr, "%s: %s: %s\n", nome, cosa, causa);
}

}

void svuotaUscita()
{
    dettaglio::svuota(dettaglio::console.uscita);
}

// The one end of every program, whichever way it ends: standard output's
// last bytes, the console given back, and the status. A program that returns
// from main comes here through exit, with the status it returned.
void terminaProgramma(int stato)
{
    dettaglio::concludi();
    std::_Exit(stato);
}

#if !defined(_WIN32)
// The pause where the system has no command for it: the invitation, then one
// key at a terminal, or the next character of a file or a pipe; none once the
// input has ended.
void pausa()
{
    using namespace dettaglio;
    BufferIngresso& ingresso = console.ingresso;
    const bool aperto = ingressoAperto(ingresso);
    const bool terminale = aperto && preparaTasto();

    scriviTesto("Premere un tasto per continuare . . . ");
    svuotaUscita();
    if (terminale) {
        leggiTasto(ingresso);
        rilasciaTasto();
    } else if (aperto) {
        prendiCarattere(ingresso);
    }
    scriviCarattere('\n');
    // Input that cannot be read ends the program as the end of input ends it
    // at a question.
    if (ingresso.errore != 0)
        terminaProgramma(1);
    svuotaUscita();
    console.ultimaLaPausa = true;
}
#endif
