// console.h - what every program uses to talk to the user: prompts and their
// answers, text output, the screen clear, the pause and the end of the
// program. Formats take the placeholders %d and %2d (an integer of up to 64
// bits), %s (a word) and %.2f (a real).
#ifndef CONSOLE_H
#define CONSOLE_H

#include <cstdio>
#include <initializer_list>
#include <limits>

#include "argomento.h"

constexpr int interoMinimo = std::numeric_limits<int>::min();
constexpr int interoMassimo = std::numeric_limits<int>::max();

// Prompts and answers

// The prompt is written, then its answer is read; an answer that is not a
// number, or outside minimo to massimo, is discarded and the same prompt is
// written again. At the end of input the program writes a newline and ends
// with status 1.

template <class... Valori>
int chiediIntero(int minimo, int massimo, const char* formato, const Valori&... valori)
{
    return dettaglio::chiediIntero(dettaglio::console(), minimo, massimo, formato, {dettaglio::Argomento(valori)...});
}

template <class... Valori>
int chiediIntero(const char* formato, const Valori&... valori)
{
    return dettaglio::chiediIntero(dettaglio::console(), interoMinimo, interoMassimo, formato,
                                   {dettaglio::Argomento(valori)...});
}

template <class... Valori>
float chiediReale(const char* formato, const Valori&... valori)
{
    return dettaglio::chiediReale(dettaglio::console(), formato, {dettaglio::Argomento(valori)...});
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

// The white space between answers, and between the numbers of a file: blank,
// tab, newline, vertical tab, form feed and carriage return, as in the C
// locale. Inline, as it is asked about every character read.
inline bool spazioBianco(int carattere)
{
    return carattere == ' ' || (carattere >= '\t' && carattere <= '\r');
}

// The numbers of a text file, read as fscanf(file, "%d\t", &numero) reads
// them, white space after each number skipped.

// White space is skipped; true when nothing else is left in the file, false
// when a character follows or the file cannot be read.
bool fineFile(std::FILE* file);

// An optional sign and digits, followed by white space or the end of the
// file, into numero; false, with numero unchanged, when the next token is not
// a 32-bit integer or the file cannot be read.
bool leggiIntero(std::FILE* file, int& numero);

// Output

// What was written so far reaches the screen now, before a wait that is not
// for an answer (the prompts and the pause show themselves).
void svuotaUscita();

// Single characters, and runs of the same text written in blocks.
void scriviCarattere(char carattere);
void scriviCaratteri(char carattere, long long quante);
void scriviRipetuto(const char* testo, long long volte);

// A format with its placeholders filled, and a line: the same and a newline.
template <class... Valori>
void scriviTesto(const char* formato, const Valori&... valori)
{
    dettaglio::scriviTesto(dettaglio::console().uscita, formato, {dettaglio::Argomento(valori)...});
}

template <class... Valori>
void scriviRiga(const char* formato, const Valori&... valori)
{
    scriviTesto(formato, valori...);
    scriviCarattere('\n');
}

// Screen and end of the program

void pulisciSchermo();
void pausa();
[[noreturn]] void terminaProgramma(int stato);

#endif
