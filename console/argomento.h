// argomento.h - how the templates of console.h hand a prompt's streams and
// the values of a format's placeholders to the console's sources; programs do
// not use it themselves.
#ifndef CONSOLE_ARGOMENTO_H
#define CONSOLE_ARGOMENTO_H

#include <initializer_list>
#include <iosfwd>

class BufferUscita;

namespace dettaglio {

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

// The streams a prompt talks through: standard input and standard output's
// buffer in the programs, streams of their own in the tests.
struct Console {
    std::istream& ingresso;
    BufferUscita& uscita;
};

Console console();

// The prompt is written and its answer read, until one is accepted.
int chiediIntero(Console console, int minimo, int massimo, const char* formato, Argomenti argomenti);
float chiediReale(Console console, const char* formato, Argomenti argomenti);
void scriviTesto(BufferUscita& uscita, const char* formato, Argomenti argomenti);

}

#endif
