// buffer_uscita.h - standard output's buffer, as far as the inline
// scriviCarattere of console.h has to see it. Programs do not use it
// themselves.
#ifndef CONSOLE_BUFFER_USCITA_H
#define CONSOLE_BUFFER_USCITA_H

#include <cstddef>

namespace dettaglio {

// Output gathered in a buffer before it goes on, in blocks, to destinazione.
// The free space is [posizione, fine); every byte before posizione is output
// not yet handed on.
struct BufferUscita {
    // Hands all of testo on; false, with errno set, when it cannot.
    using Destinazione = bool (*)(void* verso, const char* testo, std::size_t quanti);

    Destinazione destinazione;
    void* verso;
    char* posizione;
    char* fine;
    char area[1 << 16];
};

// Standard output's buffer, which is part of the console's state (interno.h);
// always ready, with nothing to set up at its first use.
extern BufferUscita& uscitaStandard;

// What the buffer holds goes on to its destination, and the buffer is empty;
// a write that the destination refuses ends the program (status 1, the cause
// on standard error).
void svuota(BufferUscita& uscita);

// One character into the buffer, which is emptied first when full.
inline void aggiungiCarattere(BufferUscita& uscita, char carattere)
{
    if (uscita.posizione == uscita.fine)
        svuota(uscita);
    *uscita.posizione++ = carattere;
}

}

#endif
