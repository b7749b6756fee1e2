// buffer.cpp - standard output's buffer: set up at the first output, handed
// on to the system in blocks, checked at every hand-over. Its functions are
// in a file of their own so that the compiler keeps them out of the loops of
// the formatted output: inlined there, the multiplication tables of 2000 by
// 5000 and the contest of 1,000,000 divers of bench/ take 1.10 and 1.17
// times as long.
#include "interno.h"

#include <cerrno>
#include <cstdlib>
#include <iostream>

namespace {

constexpr int fine = std::char_traits<char>::eof();

// Output that cannot be written ends the program at once, with status 1 and
// the cause on standard error: nothing more of the dialogue can reach the
// user, and a program writing millions of lines must not go on for nothing.
// It never returns, even from the last flush, when the program is already
// ending: the status it had chosen is replaced.
[[noreturn]] void uscitaFallita()
{
    terminaConErrore("errore di scrittura", causaDiErrore(errno != 0 ? errno : EIO));
}

// Standard output, with the standard streams no longer going through C's
// stdio, so that input is read in blocks; the console made ready first.
std::streambuf& uscitaStandard()
{
    preparaConsole();
    std::ios::sync_with_stdio(false);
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
// of 2000 by 5000 take 1.38 times as long). Output still leaves the program only when it is
// flushed: before a read that would wait, before a clear or a pause, and at
// the end, when this buffer is destroyed.
BufferUscita& uscitaConsole()
{
    static BufferUscita uscita(uscitaStandard());
    return uscita;
}
