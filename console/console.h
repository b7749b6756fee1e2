// console.h - the helpers every program uses to talk to the user: token input,
// prompts, text output, screen clear, pause and the end of the program.
#ifndef CONSOLE_H
#define CONSOLE_H

#include <istream>
#include <iostream>
#include <ostream>

// Limits and values

constexpr int interoMinimo = -2147483647 - 1;
constexpr int interoMassimo = 2147483647;

// One value for a placeholder: %d and %2d take an integer (up to 64 bits),
// %s a word, %.2f a real.
struct Argomento {
    enum class Tipo { intero, reale, parola };

    Argomento(int valore) : tipo(Tipo::intero), intero(valore) {}
    Argomento(long valore) : tipo(Tipo::intero), intero(valore) {}
    Argomento(long long valore) : tipo(Tipo::intero), intero(valore) {}
    Argomento(double valore) : tipo(Tipo::reale), reale(valore) {}
    Argomento(const char* valore) : tipo(Tipo::parola), parola(valore) {}

    // Only the member that tipo names holds a value.
    Tipo tipo;
    union {
        long long intero;
        double reale;
        const char* parola;
    };
};

// Output

void scriviFormato(std::ostream& uscita, const char* formato, const Argomento* argomenti, int quanti);

template <class... Valori>
void scriviTesto(std::ostream& uscita, const char* formato, const Valori&... valori)
{
    const Argomento argomenti[] = {Argomento(valori)..., Argomento(0)};
    scriviFormato(uscita, formato, argomenti, sizeof...(Valori));
}

template <class... Valori>
void scriviTesto(const char* formato, const Valori&... valori)
{
    scriviTesto(std::cout, formato, valori...);
}

template <class... Valori>
void scriviRiga(std::ostream& uscita, const char* formato, const Valori&... valori)
{
    scriviTesto(uscita, formato, valori...);
    uscita.rdbuf()->sputc('\n');
}

template <class... Valori>
void scriviRiga(const char* formato, const Valori&... valori)
{
    scriviRiga(std::cout, formato, valori...);
}

void scriviCarattere(std::ostream& uscita, char carattere);
void scriviCarattere(char carattere);

// The same character written quante times, in blocks rather than one at a time.
void scriviCaratteri(std::ostream& uscita, char carattere, long long quante);
void scriviCaratteri(char carattere, long long quante);

// The same text written volte times, also in blocks.
void scriviRipetuto(std::ostream& uscita, const char* testo, long long volte);
void scriviRipetuto(const char* testo, long long volte);

// Token input
//
// Each read skips white space and takes one token from ingresso. Before it
// would have to wait for more input it flushes uscita, so that a prompt is
// always on the screen while the program waits for its answer.

enum class Esito { letto, malformato, finito };

bool spazioBianco(int carattere);
Esito leggiIntero(std::istream& ingresso, std::ostream& uscita, int& valore);
Esito leggiReale(std::istream& ingresso, std::ostream& uscita, float& valore);
Esito leggiParola(std::istream& ingresso, std::ostream& uscita, char* slot, int dimensione);
Esito leggiCarattere(std::istream& ingresso, std::ostream& uscita, char& carattere);

// Prompts
//
// A prompt is written, then its answer is read; a malformed answer is
// discarded and the same prompt is written again. At the end of input the
// program writes a newline and ends with status 1.

using Condizione = bool (*)(int valore, const void* dati);

int chiediInteroFormato(std::istream& ingresso, std::ostream& uscita, int minimo, int massimo,
                        Condizione accettabile, const void* dati, const char* formato,
                        const Argomento* argomenti, int quanti);
float chiediRealeFormato(std::istream& ingresso, std::ostream& uscita, const char* formato,
                         const Argomento* argomenti, int quanti);

inline bool sempreAccettabile(int, const void*)
{
    return true;
}

template <class Regola>
bool seguiRegola(int valore, const void* regola)
{
    return (*static_cast<const Regola*>(regola))(valore);
}

// An integer from minimo to massimo for which accettabile(valore) holds.
template <class Regola, class... Valori>
int chiediIntero(int minimo, int massimo, const Regola& accettabile, const char* formato,
                 const Valori&... valori)
{
    const Argomento argomenti[] = {Argomento(valori)..., Argomento(0)};
    return chiediInteroFormato(std::cin, std::cout, minimo, massimo, seguiRegola<Regola>,
                               &accettabile, formato, argomenti, sizeof...(Valori));
}

// An integer from minimo to massimo.
template <class... Valori>
int chiediIntero(int minimo, int massimo, const char* formato, const Valori&... valori)
{
    const Argomento argomenti[] = {Argomento(valori)..., Argomento(0)};
    return chiediInteroFormato(std::cin, std::cout, minimo, massimo, sempreAccettabile, nullptr,
                               formato, argomenti, sizeof...(Valori));
}

// Any integer.
template <class... Valori>
int chiediIntero(const char* formato, const Valori&... valori)
{
    return chiediIntero(interoMinimo, interoMassimo, formato, valori...);
}

template <class... Valori>
float chiediReale(const char* formato, const Valori&... valori)
{
    const Argomento argomenti[] = {Argomento(valori)..., Argomento(0)};
    return chiediRealeFormato(std::cin, std::cout, formato, argomenti, sizeof...(Valori));
}

// A word into its slot: what does not fit is discarded, the slot always ends
// with its zero byte.
void leggiParola(char* slot, int dimensione);

template <int dimensione>
void leggiParola(char (&slot)[dimensione])
{
    leggiParola(slot, dimensione);
}

char leggiCarattere();

// Screen and program

void pulisciSchermo();
void pausa();
[[noreturn]] void terminaProgramma(int stato);

#endif
