// interno.h - what the console's own sources and its tests share, and the
// programs never call: the console's state, one struct, with the functions
// over it; the token reads; the end of a program; and what each platform's
// file (posix.cpp, windows.cpp, web.cpp) defines.
#ifndef CONSOLE_INTERNO_H
#define CONSOLE_INTERNO_H

#include <cstdarg>
#include <cstddef>

#include "buffer_uscita.h"

#if defined(_WIN32)
#elif __has_include(<termios.h>)
#include <csignal>
#include <termios.h>
#define CONSOLE_TERMINALE_POSIX 1
#endif

namespace dettaglio {

// Input

// Input taken from sorgente in blocks, a token read at a time. Before it
// asks for more, the buffer empties legata (when there is one), so that
// whatever was written is on the screen while the program waits. The end of
// the input, and a failed read with its errno, are kept: from then on the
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

// An input buffer that nothing has been read into yet.
void preparaIngresso(BufferIngresso& ingresso, BufferIngresso::Sorgente sorgente, void* da, BufferUscita* legata,
                     bool segnalaErrori);

// More input into the buffer; false at the end of the input or when it
// cannot be read.
bool riempi(BufferIngresso& ingresso);

// What the pause learns outside the buffer, kept in it as its own reads keep
// them: the end of the input, or a failed read with its errno (and its line
// on standard error).
void segnaFineIngresso(BufferIngresso& ingresso);
void segnaErroreIngresso(BufferIngresso& ingresso, int numero);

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

// An output buffer that hands its bytes to destinazione.
void preparaUscita(BufferUscita& uscita, BufferUscita::Destinazione destinazione, void* verso);

void scriviTesto(BufferUscita& uscita, const char* formato, std::va_list& valori);

// The console's state

// The platform's own part, which only its file reads and writes: on POSIX
// the terminal's settings from before the pause and those for one key,
// whether the pause is on and whether the terminal is in one-key mode now,
// the program's actions for the signals of the pause, and whether standard
// output is a terminal; on Windows the
// console's code pages from before the program.
#if defined(_WIN32)
struct Sistema {
    unsigned int paginaIngresso;
    unsigned int paginaUscita;
};
#elif defined(CONSOLE_TERMINALE_POSIX)
constexpr int quantiSegnaliDellaPausa = 14;
struct Sistema {
    termios terminalePrima;
    termios terminaleUnTasto;
    volatile std::sig_atomic_t pausaAttiva;
    volatile std::sig_atomic_t terminaleCambiato;
    struct sigaction azioniPrima[quantiSegnaliDellaPausa];
    // Whether standard output is a terminal, asked at the first clear.
    bool uscitaProvata;
    bool uscitaSuTerminale;
};
#else
struct Sistema {};
#endif

// Everything the console keeps between two calls. A prompt talks through
// its two buffers; ultimaLaPausa tells whether the last thing the program
// did was a pause, with nothing read or written since: set by the pause,
// cleared by any output or input after it.
struct Console {
    BufferIngresso ingresso;
    BufferUscita uscita;
    bool ultimaLaPausa;
    Sistema sistema;
};

// The program's console, over standard input and standard output; constant-
// initialised, so that no call ever checks whether it is set up. A signal
// handler reaches it, as data at namespace scope.
extern Console console;

// The prompt is written to uscita and its answer read from ingresso, until
// one is accepted: the console's own buffers in the programs, buffers of
// their own in the tests. The values follow printf's rules: %d and %2d take
// an int, %lld a long long, %s a word and %.2f a double; the compiler has
// matched them to the format.
int chiediIntero(BufferIngresso& ingresso, BufferUscita& uscita, int minimo, int massimo, const char* formato,
                 std::va_list valori);
float chiediReale(BufferIngresso& ingresso, BufferUscita& uscita, const char* formato, std::va_list valori);

// The program

// The line on standard error that names the program, what failed and the
// cause; the cause of a system's error number, in Italian for those the
// programs meet, in the C library's words for the others.
const char* causaDiErrore(int numero);
void scriviRigaDiErrore(const char* cosa, const char* causa);

// The platform's side, one definition in posix.cpp, windows.cpp or web.cpp,
// each keeping its state in console.sistema.

// The console made ready for the program's texts, before its first line;
// given back as it was at the end (a window opened for the program alone
// kept open until a key, unless the program's last act was a pause).
void preparaSistema();
void ripristinaSistema(bool dopoLaPausa);

// Standard input and standard output, read and written with the system's
// own calls: the source and the destination of the console's buffers.
long leggiStandard(void* da, char* dove, std::size_t quanti);
bool scriviStandard(void* verso, const char* testo, std::size_t quanti);

// The program's name, as the error line shows it.
void nomeProgramma(char* nome, std::size_t dimensione);

#if !defined(_WIN32)
// The pause's one key, where no command of the system waits for it (the
// pause itself is programma.cpp's): the terminal made ready for a single key,
// false when standard input is none; the key read, or the end of input or a
// failed read told to the buffer; the terminal given back as it was.
bool preparaTasto();
void leggiTasto(BufferIngresso& ingresso);
void rilasciaTasto();
#endif

}

#endif
