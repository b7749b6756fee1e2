// uscita.cpp - the output: the buffer emptied to its destination, and the
// formatted output, which fills the buffer in place.
#include "console.h"
#include "interno.h"

#include <cerrno>
#include <algorithm>
#include <cstdarg>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>

namespace dettaglio {

void preparaUscita(BufferUscita& uscita, BufferUscita::Destinazione destinazione, void* verso)
{
    uscita.destinazione = destinazione;
    uscita.verso = verso;
    uscita.posizione = uscita.area;
    uscita.fine = uscita.area + sizeof uscita.area;
}

// Out of line, so that the loops that fill the buffer keep their registers.
[[gnu::noinline]] void svuota(BufferUscita& uscita)
{
    const std::size_t quanti = static_cast<std::size_t>(uscita.posizione - uscita.area);
    uscita.posizione = uscita.area;
    if (quanti == 0)
        return;
    console.ultimaLaPausa = false;
    errno = 0;
    if (!uscita.destinazione(uscita.verso, uscita.area, quanti)) {
        scriviRigaDiErrore("errore di scrittura", causaDiErrore(errno != 0 ? errno : EIO));
        terminaProgramma(1);
    }
}

namespace {

[[noreturn]] void formatoErrato(const char* formato)
{
    std::fprintf(stderr, "formato non valido: %s\n", formato);
    std::abort();
}

// Room for quanti bytes from posizione on: the buffer is emptied first when
// it has not that much left.
char* faiSpazio(BufferUscita& uscita, char* posizione, std::ptrdiff_t quanti)
{
    if (uscita.fine - posizione >= quanti)
        return posizione;
    uscita.posizione = posizione;
    svuota(uscita);
    return uscita.posizione;
}

char* aggiungi(BufferUscita& uscita, char* posizione, const char* testo, std::size_t lunghezza)
{
    while (lunghezza > 0) {
        posizione = faiSpazio(uscita, posizione, 1);
        std::size_t parte = static_cast<std::size_t>(uscita.fine - posizione);
        if (parte > lunghezza)
            parte = lunghezza;
        std::memcpy(posizione, testo, parte);
        posizione += parte;
        testo += parte;
        lunghezza -= parte;
    }
    return posizione;
}

// The most an integer takes (a sign and 19 digits, after a blank of
// padding), and a real with two decimals (309 digits before the point).
constexpr std::ptrdiff_t spazioIntero = 21;
constexpr std::ptrdiff_t spazioReale = 320;

// "00" to "99": the digits of a number are written two at a time.
constexpr char coppieDiCifre[] =
    "0001020304050607080910111213141516171819"
    "2021222324252627282930313233343536373839"
    "4041424344454647484950515253545556575859"
    "6061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// An integer is written by hand, faster than std::to_chars for the tables
// (bench/README.md); how many digits grandezza has is found four at a time.
template <class SenzaSegno>
int contaCifre(SenzaSegno grandezza)
{
    int cifre = 1;
    for (;;) {
        if (grandezza < 10)
            return cifre;
        if (grandezza < 100)
            return cifre + 1;
        if (grandezza < 1000)
            return cifre + 2;
        if (grandezza < 10000)
            return cifre + 3;
        grandezza /= 10000;
        cifre += 4;
    }
}

// The digits of grandezza from posizione on, counted first, then written in
// place from the last one back, two at a time; the end of them.
template <class SenzaSegno>
inline char* aggiungiCifre(char* posizione, SenzaSegno grandezza)
{
    char* fine = posizione + contaCifre(grandezza);
    char* cifra = fine;
    // Below 100000000 what is left fits 32 bits, whose arithmetic is quicker.
    while (grandezza >= 100000000) {
        cifra -= 2;
        std::memcpy(cifra, coppieDiCifre + 2 * (grandezza % 100), 2);
        grandezza /= 100;
    }
    unsigned int resto = static_cast<unsigned int>(grandezza);
    while (resto >= 100) {
        cifra -= 2;
        std::memcpy(cifra, coppieDiCifre + 2 * (resto % 100), 2);
        resto /= 100;
    }
    if (resto >= 10) {
        std::memcpy(cifra - 2, coppieDiCifre + 2 * resto, 2);
    } else {
        *--cifra = static_cast<char>('0' + resto);
    }
    return fine;
}

// An int in 32 bits, a long long in 64: the sign, then the magnitude as
// unsigned, so that the smallest number has one too. A field of two, for
// %2d, is padded by the caller for the one digit that needs it.
template <class Intero>
inline char* aggiungiIntero(char* posizione, Intero numero)
{
    std::make_unsigned_t<Intero> grandezza = static_cast<std::make_unsigned_t<Intero>>(numero);
    if (numero < 0) {
        *posizione++ = '-';
        grandezza = 0 - grandezza;
    }
    return aggiungiCifre(posizione, grandezza);
}

// %2d: a one-digit number after a blank, any other as %d writes it.
inline char* aggiungiCampoDiDue(char* posizione, int numero)
{
    if (numero >= 0 && numero < 10) {
        posizione[0] = ' ';
        posizione[1] = static_cast<char>('0' + numero);
        return posizione + 2;
    }
    return aggiungiIntero(posizione, numero);
}

// Two decimals of a real, rounded to the nearest, halfway to even. The
// short way, faster for the scores (bench/README.md), for a single-precision
// real not too large: its hundredfold is exact in a double, and rounding
// that to an integer rounds the real itself (adding and taking away 2^52
// rounds a smaller double to an integer, halfway to even, as nearbyint
// does without the mathematical library). Every other real goes through
// the C library, which writes the exact value's two decimals.
char* aggiungiReale(char* posizione, double reale)
{
    if (!(std::fabs(reale) < 1e9) || static_cast<double>(static_cast<float>(reale)) != reale)
        return posizione + std::snprintf(posizione, static_cast<std::size_t>(spazioReale), "%.2f", reale);
    constexpr double dueAlla52 = 4503599627370496.0;
    const double volteCento = std::fabs(reale) * 100.0;
    const long long centesimi = static_cast<long long>((volteCento + dueAlla52) - dueAlla52);
    if (std::signbit(reale))
        *posizione++ = '-';
    posizione = aggiungiIntero(posizione, centesimi / 100);
    *posizione++ = '.';
    std::memcpy(posizione, coppieDiCifre + 2 * (centesimi % 100), 2);
    return posizione + 2;
}


}

// Formatted output

namespace {

// Every format, from testo on, whatever the room left in the buffer: the
// literal text in runs, the placeholders one by one, the buffer emptied
// whenever it fills. The values are taken where the caller left them;
// formato is the whole format, for the error.
[[gnu::always_inline]] inline void formattaOgniCaso(BufferUscita& uscita, const char* formato, const char* testo,
                                                   std::va_list& valori)
{
    // The writing position and the end of the free space stay in locals, so
    // that they can stay in registers while the literal text is copied.
    char* posizione = uscita.posizione;
    char* limite = uscita.fine;
    while (*testo != '\0') {
        if (*testo != '%') {
            // A short literal, as most are, byte by byte as it is looked at,
            // when the buffer has room for 16 bytes; a longer one, from its
            // 17th byte on, or one at the end of the buffer, measured first
            // and copied by the C library (bench/README.md).
            if (limite - posizione >= 16) {
                int copiati = 0;
                char carattere = *testo;
                do {
                    posizione[copiati] = carattere;
                    carattere = testo[++copiati];
                } while (copiati < 16 && carattere != '%' && carattere != '\0');
                posizione += copiati;
                testo += copiati;
                if (copiati < 16)
                    continue;
            }
            const std::size_t lunghezza = std::strcspn(testo, "%");
            if (limite - posizione < static_cast<std::ptrdiff_t>(lunghezza)) {
                posizione = aggiungi(uscita, posizione, testo, lunghezza);
                limite = uscita.fine;
            } else {
                std::memcpy(posizione, testo, lunghezza);
                posizione += lunghezza;
            }
            testo += lunghezza;
            continue;
        }
        // The compiler has matched each value to its placeholder; what is
        // left to refuse here is a directive the console does not know.
        const char tipo = testo[1];
        if (tipo == 'd') {
            if (limite - posizione < spazioIntero) {
                posizione = faiSpazio(uscita, posizione, spazioIntero);
                limite = uscita.fine;
            }
            posizione = aggiungiIntero(posizione, va_arg(valori, int));
            testo += 2;
        } else if (tipo == '2' && testo[2] == 'd') {
            if (limite - posizione < spazioIntero) {
                posizione = faiSpazio(uscita, posizione, spazioIntero);
                limite = uscita.fine;
            }
            posizione = aggiungiCampoDiDue(posizione, va_arg(valori, int));
            testo += 3;
        } else if (tipo == 'l' && testo[2] == 'l' && testo[3] == 'd') {
            if (limite - posizione < spazioIntero) {
                posizione = faiSpazio(uscita, posizione, spazioIntero);
                limite = uscita.fine;
            }
            posizione = aggiungiIntero(posizione, va_arg(valori, long long));
            testo += 4;
        } else if (tipo == 's') {
            const char* parola = va_arg(valori, const char*);
            posizione = aggiungi(uscita, posizione, parola, std::strlen(parola));
            limite = uscita.fine;
            testo += 2;
        } else if (tipo == '.' && testo[2] == '2' && testo[3] == 'f') {
            if (limite - posizione < spazioReale) {
                posizione = faiSpazio(uscita, posizione, spazioReale);
                limite = uscita.fine;
            }
            posizione = aggiungiReale(posizione, va_arg(valori, double));
            testo += 4;
        } else {
            formatoErrato(formato);
        }
    }
    uscita.posizione = posizione;
}

// The same, out of line, for where the short way below stops: its callers
// keep only the few registers the short way takes.
[[gnu::noinline]] void formattaIlResto(BufferUscita& uscita, const char* formato, const char* testo,
                                       std::va_list& valori)
{
    formattaOgniCaso(uscita, formato, testo, valori);
}

// The most one step of the short way writes: a run of literal text of up to
// 16 bytes, then an integer.
constexpr std::ptrdiff_t passoMassimo = 16 + spazioIntero;

// The short way, for a text with values, as scriviTesto writes them: short
// runs of literal text and the numbers after them, a run and its
// placeholder a step, with one room check a step. Anything else (a longer
// run, a word, a real without its room, the buffer nearly full) goes on
// from where it stands through formattaIlResto. Inlined into scriviTesto, so
// that the values are taken where va_start left them (bench/README.md).
[[gnu::always_inline]] inline void formatta(BufferUscita& uscita, const char* formato, std::va_list& valori)
{
    char* posizione = uscita.posizione;
    const char* testo = formato;
    while (uscita.fine - posizione >= passoMassimo) {
        char carattere = *testo;
        if (carattere != '%') {
            // The run of literal text, copied as it is looked at.
            int copiati = 0;
            while (carattere != '%' && carattere != '\0' && copiati < 16) {
                posizione[copiati] = carattere;
                carattere = testo[++copiati];
            }
            posizione += copiati;
            testo += copiati;
            if (carattere == '\0') {
                uscita.posizione = posizione;
                return;
            }
            if (carattere != '%')
                break;
        }
        const char tipo = testo[1];
        if (tipo == 'l' && testo[2] == 'l' && testo[3] == 'd') {
            posizione = aggiungiIntero(posizione, va_arg(valori, long long));
            testo += 4;
        } else if (tipo == 'd') {
            posizione = aggiungiIntero(posizione, va_arg(valori, int));
            testo += 2;
        } else if (tipo == '2' && testo[2] == 'd') {
            posizione = aggiungiCampoDiDue(posizione, va_arg(valori, int));
            testo += 3;
        } else if (tipo == '.' && testo[2] == '2' && testo[3] == 'f' && uscita.fine - posizione >= spazioReale) {
            posizione = aggiungiReale(posizione, va_arg(valori, double));
            testo += 4;
        } else {
            break;
        }
    }
    uscita.posizione = posizione;
    formattaIlResto(uscita, formato, testo, valori);
}

}

// A prompt, mostly text: every format the one way.
void scriviTesto(BufferUscita& uscita, const char* formato, std::va_list& valori)
{
    formattaOgniCaso(uscita, formato, formato, valori);
}

}

void scriviTesto(const char* formato, ...)
{
    std::va_list valori;
    va_start(valori, formato);
    dettaglio::formatta(dettaglio::console.uscita, formato, valori);
    va_end(valori);
}

void scriviRiga(const char* formato, ...)
{
    std::va_list valori;
    va_start(valori, formato);
    // A line is mostly text, a title's or a menu's: the one way, which
    // hands a long run to the C library.
    dettaglio::formattaOgniCaso(dettaglio::console.uscita, formato, formato, valori);
    va_end(valori);
    scriviCarattere('\n');
}
