// programma.cpp - the life of a program around its dialogue: the standard
// streams' buffers, the set-up before main, the one end of every program,
// and the line on standard error that a failed program leaves.
#include "console.h"
#include "interno.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>

namespace dettaglio {

// Both buffers are constant-initialised: no call ever checks whether they
// are set up.
BufferUscita uscitaStandard = {scriviStandard, nullptr, uscitaStandard.area,
                               uscitaStandard.area + sizeof uscitaStandard.area, {}};
BufferIngresso ingressoStandard = {leggiStandard, nullptr, &uscitaStandard, true,
                                   ingressoStandard.area, ingressoStandard.area, 0, false, {}};

bool ultimaLaPausa = false;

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
    terminaConErrore(cosa, causa);
}

// The steps of every end, in this order: standard output's last bytes (a
// failure there ends the program with status 1 and its line); every file the
// program still has open, so that it keeps what was written to it; then the
// console given back, last, so that a terminal restored or a window held
// open comes after the dialogue's last line.
void concludi()
{
    const bool dopoLaPausa = ultimaLaPausa && uscitaStandard.posizione == uscitaStandard.area;
    passaOltre(uscitaStandard);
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
    if (prova == nullptr)
        terminaConErrore("errore di memoria", causaDiErrore(ENOMEM));
    std::free(prova);
    preparaSistema();
    std::atexit(allaFineDelProgramma);
}

const struct Avvio {
    Avvio() { preparaProgramma(); }
} avvio;

}

void termina(int stato)
{
    concludi();
    std::_Exit(stato);
}

void terminaConErrore(const char* cosa, const char* causa)
{
    segnalaErrore(cosa, causa);
    termina(1);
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

void segnalaErrore(const char* cosa, const char* causa)
{
    char nome[256];
    nomeProgramma(nome, sizeof nome);
    std::fprintf(stderr, "%s: %s: %s\n", nome, cosa, causa);
}

Console console()
{
    return {ingressoStandard, uscitaStandard};
}

}

void svuotaUscita()
{
    dettaglio::passaOltre(dettaglio::uscitaStandard);
}

void terminaProgramma(int stato)
{
    dettaglio::termina(stato);
}
