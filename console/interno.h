// interno.h - what the console's own sources and its tests share, and the
// programs never call, one group for each source: the output buffer, the
// output on given streams, the token reads, and the platform's side of the
// console.
#ifndef CONSOLE_INTERNO_H
#define CONSOLE_INTERNO_H

#include <cstddef>
#include <istream>
#include <streambuf>

#include "argomento.h"

// buffer.cpp

// Output gathered in a large buffer before it goes on to destinazione, whose
// free space the formatted output fills in place. A write that destinazione
// refuses ends the program (status 1, the cause on standard error).
class BufferUscita : public std::streambuf {
public:
    explicit BufferUscita(std::streambuf& destinazione);
    ~BufferUscita() override;

    char* libero() const { return pptr(); }
    char* fineLibero() const { return epptr(); }
    // The bytes written in place up to nuovoLibero become part of the output.
    void occupa(char* nuovoLibero) { pbump(static_cast<int>(nuovoLibero - pptr())); }
    // What the buffer holds goes on to the destination; the buffer is empty.
    void passaOltre();

protected:
    int overflow(int carattere) override;
    int sync() override;

private:
    std::streambuf& destinazione;
    char area[1 << 16];
};

// Standard output's buffer, set up at the program's first output or input.
BufferUscita& uscitaConsole();

// uscita.cpp

void scriviCaratteri(std::streambuf& uscita, char carattere, long long quante);
void scriviRipetuto(std::streambuf& uscita, const char* testo, long long volte);

// ingresso.cpp

// Token input. Each read skips white space and takes one token from ingresso.
// Before it would have to wait for more input it flushes uscita, so that a
// prompt is on the screen while the program waits for its answer.
enum class Esito { letto, malformato, finito };

Esito leggiIntero(std::istream& ingresso, std::streambuf& uscita, int& valore);
Esito leggiReale(std::istream& ingresso, std::streambuf& uscita, float& valore);
Esito leggiParola(std::istream& ingresso, std::streambuf& uscita, char* slot, int dimensione);
Esito leggiCarattere(std::istream& ingresso, std::streambuf& uscita, char& carattere);

// The next character of the input as it is, white space included; EOF once
// the input has ended or cannot be read.
int prendiCarattere(std::istream& ingresso, std::streambuf& uscita);

// piattaforma.cpp

// The console made ready for the program's texts before its first line, and
// given back as it was at every end; the stream that standard output's
// buffer hands its bytes to; the wait for input that a non-blocking standard
// input does not have yet (false where there is none to wait for).
void preparaConsole();
void ripristinaConsole();
std::streambuf& uscitaDiSistema();
bool attendiIngresso();

// Windows: whether standard input is the console, where PAUSE takes its key.
bool ingressoDaConsole();

// Elsewhere: the terminal set for one key, without Enter and without echo,
// with the signals that would end the program meanwhile made to give it
// back first (false when standard input is not a terminal); one key, the end
// of input and a read error kept in the stream's state; the terminal given
// back as it was.
bool preparaTasto();
void leggiTasto(std::istream& ingresso);
void rilasciaTasto();

// The program's name, and the line on standard error that names it, what
// failed and the cause; the end of a program after such a line, status 1;
// the cause of a system's error number, in Italian for those the programs
// meet, in the C library's words for the others.
void nomeProgramma(char* nome, std::size_t dimensione);
const char* causaDiErrore(int numero);
void segnalaErrore(const char* cosa, const char* causa);
[[noreturn]] void terminaConErrore(const char* cosa, const char* causa);

#endif
