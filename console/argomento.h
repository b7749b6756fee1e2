// argomento.h - what the inline calls of console.h need to see of the
// console's internals: standard output's buffer, which scriviCarattere fills
// in place, and the values of a format's placeholders. Programs do not use it
// themselves.
#ifndef CONSOLE_ARGOMENTO_H
#define CONSOLE_ARGOMENTO_H

#include <cstddef>
#include <initializer_list>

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

// Standard output's buffer; always ready, with nothing to set up at its
// first use.
extern BufferUscita uscitaStandard;

// What the buffer holds goes on to its destination, and the buffer is empty;
// a write that the destination refuses ends the program (status 1, the cause
// on standard error).
void passaOltre(BufferUscita& uscita);

// One character into the buffer, which hands its bytes on first when full.
inline void aggiungiCarattere(BufferUscita& uscita, char carattere)
{
    if (uscita.posizione == uscita.fine)
        passaOltre(uscita);
    *uscita.posizione++ = carattere;
}

// One value for a placeholder: %d and %2d take an integer, %s a word, %.2f a
// real. Only the member that tipo names holds a value.
struct Argomento {
    enum class Tipo { intero, reale, parola };

    Argomento(int valore) : tipo(Tipo::intero), intero(valore) {}
    Argomento(long valore) : tipo(Tipo::intero), intero(valore) {}
    Argomento(long long valore) : tipo(Tipo::intero), intero(valore) {}
    Argomento(double valore) : tipo(Tipo::reale), reale(valore) {}
    Argomento(const char* valore) : tipo(Tipo::parola), parola(valore) {}

    Tipo tipo;
    union {
        long long intero;
        double reale;
        const char* parola;
    };
};

using Argomenti = std::initializer_list<Argomento>;

struct BufferIngresso;

// The streams a prompt talks through: standard input's and standard
// output's buffers in the programs, buffers of their own in the tests.
struct Console {
    BufferIngresso& ingresso;
    BufferUscita& uscita;
};

Console console();

// The prompt is written and its answer read, until one is accepted.
int chiediIntero(Console console, int minimo, int massimo, const char* formato, Argomenti argomenti);
float chiediReale(Console console, const char* formato, Argomenti argomenti);
void scriviTesto(BufferUscita& uscita, const char* formato, Argomenti argomenti);

}

#endif
