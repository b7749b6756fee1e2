// interno.h - what the console's own sources and its tests share, and the
// programs never call: standard input's buffer and the token reads on it,
// the set-up and the end of a program, and what each platform's file
// (posix.cpp, windows.cpp) defines.
#ifndef CONSOLE_INTERNO_H
#define CONSOLE_INTERNO_H

#include <cstdarg>
#include <cstddef>

#include "argomento.h"

namespace dettaglio {

// Input

// Input taken from sorgente in blocks, a token read at a time. Before it
// asks for more, the buffer flushes legata (when there is one), so that a
// prompt is on the screen while the program waits for its answer. The end
// of the input, and a failed read with its errno, are kept: from then on the
// input has ended, and the source is not asked again.
struct BufferIngresso {
    // Up to quanti bytes into dove: how many were read, 0 at the end of the
    // input, -1 with errno set when it cannot be read.
    using Sorgente = long (*)(void* da, char* dove, std::size_t quanti);

    Sorgente sorgente;
    void* da;
    BufferUscita* legata;
    // Whether a failed read writes its cause on standard error.
    bool segnalaErrori;
    const char* posizione;
    const char* fine;
    int errore;
    // A terminal would wait again after the end of input the user typed.
    bool finito;
    char area[1 << 16];
};

extern BufferIngresso ingressoStandard;

// An input buffer that nothing has been read into yet.
void preparaIngresso(BufferIngresso& ingresso, BufferIngresso::Sorgente sorgente, void* da, BufferUscita* legata,
                     bool segnalaErrori);

// More input into the buffer; false at the end of the input or when it
// cannot be read.
bool riempi(BufferIngresso& ingresso);

// A failed read of the input, which the pause makes outside the buffer too:
// its errno kept, and its line on standard error.
void segnaErrore(BufferIngresso& ingresso, int numero);

// Whether the input may still give something: once it has ended, or cannot
// be read, the pause takes nothing and waits for nothing.
inline bool ingressoAperto(const BufferIngresso& ingresso)
{
    return !ingresso.finito && ingresso.errore == 0;
}

// Token input. Each read skips white space and takes one token.
enum class Esito { letto, malformato, finito };

Esito leggiIntero(BufferIngresso& ingresso, int& valore);
Esito leggiReale(BufferIngresso& ingresso, float& valore);
Esito leggiParola(BufferIngresso& ingresso, char* slot, int dimensione);
Esito leggiCarattere(BufferIngresso& ingresso, char& carattere);

// The one reader of integers, for the answers and for the numbers of a file:
// an optional sign and the digits after it, from a source of characters
// whose avanza() takes the character looked at and gives the next one (EOF
// at the end). carattere is the first, and is left at the first character
// after those taken. False, with valore unchanged, when they are not a
// 32-bit integer.
template <class Flusso>
bool cifreIntere(Flusso& flusso, int& carattere, int& valore)
{
    bool negativo = false;
    if (carattere == '+' || carattere == '-') {
        negativo = carattere == '-';
        carattere = flusso.avanza();
    }
    if (carattere < '0' || carattere > '9')
        return false;
    // The magnitude stops growing past the range, however many digits follow.
    const long long limite = negativo ? 2147483648LL : 2147483647LL;
    long long grandezza = 0;
    while (carattere >= '0' && carattere <= '9') {
        if (grandezza <= limite)
            grandezza = grandezza * 10 + (carattere - '0');
        carattere = flusso.avanza();
    }
    if (grandezza > limite)
        return false;
    valore = static_cast<int>(negativo ? -grandezza : grandezza);
    return true;
}

// The next character of the input as it is, white space included, without
// taking it or taking it; EOF once the input has ended or cannot be read.
int guardaCarattere(BufferIngresso& ingresso);
int prendiCarattere(BufferIngresso& ingresso);

// Output

// The streams a prompt talks through: standard input's and standard
// output's buffers in the programs, buffers of their own in the tests.
struct Console {
    BufferIngresso& ingresso;
    BufferUscita& uscita;
};

Console console();

// The prompt is written and its answer read, until one is accepted. The
// values follow printf's rules: %d and %2d take an int, %lld a long long,
// %s a word and %.2f a double; the compiler has matched them to the format.
int chiediIntero(Console console, int minimo, int massimo, const char* formato, std::va_list valori);
float chiediReale(Console console, const char* formato, std::va_list valori);
void scriviTesto(BufferUscita& uscita, const char* formato, std::va_list valori);

// An output buffer that hands its bytes to destinazione.
void preparaUscita(BufferUscita& uscita, BufferUscita::Destinazione destinazione, void* verso);

// The program

// The line on standard error that names the program, what failed and the
// cause; the cause of a system's error number, in Italian for those the
// programs meet, in the C library's words for the others.
const char* causaDiErrore(int numero);
void segnalaErrore(const char* cosa, const char* causa);

// The one end of every program, whichever way it ends: standard output's
// last bytes, the console given back, and the status. A program that returns
// from main comes here through exit, with the status it returned.
[[noreturn]] void termina(int stato);
[[noreturn]] void terminaConErrore(const char* cosa, const char* causa);

// Whether the last thing the program did was a pause, with nothing read or
// written since: set by the pause, cleared by any output or input after it.
extern bool ultimaLaPausa;

// The platform's side, one definition in posix.cpp or in windows.cpp.

// The console made ready for the program's texts, before its first line;
// given back as it was at the end (a window opened for the program alone
// kept open until a key, unless the program's last act was a pause).
void preparaSistema();
void ripristinaSistema(bool dopoLaPausa);

// Standard input and standard output, read and written with the system's
// own calls: the source of ingressoStandard and the destination of
// uscitaStandard.
long leggiStandard(void* da, char* dove, std::size_t quanti);
bool scriviStandard(void* verso, const char* testo, std::size_t quanti);

// The program's name, as the error line shows it.
void nomeProgramma(char* nome, std::size_t dimensione);

}

#endif
