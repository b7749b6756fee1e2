// uscita.cpp - standard output's buffer, and the end of a program whose
// output cannot be written.
#include "interno.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <new>

namespace {

constexpr int fine = std::char_traits<char>::eof();

// Output that cannot be written ends the program at once, with status 1 and
// the cause on standard error: nothing more of the dialogue can reach the
// user, and a program writing millions of lines must not go on for nothing.
// It never returns, even from the last flush, when the program is already
// ending: the status it had chosen is replaced.
[[noreturn]] void uscitaFallita()
{
    const int causa = errno != 0 ? errno : EIO;
    segnalaErrore("errore di scrittura", std::strerror(causa));
    // Files the program still has open keep what was written to them.
    std::fflush(nullptr);
    ripristinaConsole();
    std::_Exit(1);
}

// No exception leaves a program: one that would, a failure to allocate at
// the start above all, ends it like a failed write, with status 1 and its
// cause on standard error. The runtime ends a program without an exception
// only when it cannot allocate the exception itself.
[[noreturn]] void eccezioneUscita()
{
    const char* cosa = "errore di memoria";
    const char* causa = std::strerror(ENOMEM);
    try {
        if (std::exception_ptr eccezione = std::current_exception())
            std::rethrow_exception(eccezione);
    } catch (const std::bad_alloc&) {
    } catch (const std::exception& altra) {
        cosa = "errore interno";
        causa = altra.what();
    } catch (...) {
        cosa = "errore interno";
        causa = "eccezione sconosciuta";
    }
    segnalaErrore(cosa, causa);
    ripristinaConsole();
    std::_Exit(1);
}

// Standard output, with the standard streams no longer going through C's
// stdio, so that input is read in blocks; the console made ready first.
std::streambuf& uscitaStandard()
{
    std::set_terminate(eccezioneUscita);
    std::ios::sync_with_stdio(false);
    preparaConsole();
    std::atexit(ripristinaConsole);
    return uscitaDiSistema();
}

}

BufferUscita::BufferUscita(std::streambuf& destinazione) : destinazione(destinazione)
{
    setp(area, area + sizeof area);
}

// The last flush of a program is checked like every other.
BufferUscita::~BufferUscita()
{
    sync();
}

void BufferUscita::passaOltre()
{
    const std::streamsize quanti = pptr() - area;
    errno = 0;
    if (destinazione.sputn(area, quanti) != quanti)
        uscitaFallita();
    setp(area, area + sizeof area);
}

int BufferUscita::overflow(int carattere)
{
    passaOltre();
    if (carattere != fine) {
        *pptr() = static_cast<char>(carattere);
        pbump(1);
    }
    return traits_type::not_eof(carattere);
}

int BufferUscita::sync()
{
    passaOltre();
    errno = 0;
    if (destinazione.pubsync() != 0)
        uscitaFallita();
    return 0;
}

// Standard output goes through a buffer of the console's own, whose free
// space the formatted output fills in place: a line of many numbers costs no
// call per piece (through std::cout's own buffer the multiplication tables
// take 1.4 times as long). Output still leaves the program only when it is
// flushed: before a read that would wait, before a clear or a pause, and at
// the end, when this buffer is destroyed.
BufferUscita& uscitaConsole()
{
    static BufferUscita uscita(uscitaStandard());
    return uscita;
}

