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
inline char* aggiungiIntero(char* posizione, int numero)
{
    unsigned int grandezza = static_cast<unsigned int>(numero);
    if (numero < 0) {
        *posizione++ = '-';
        grandezza = 0 - grandezza;
    }
    return aggiungiCifre(posizione, grandezza);
}

inline char* aggiungiIntero(char* posizione, long long numero)
{
    unsigned long long grandezza = static_cast<unsigned long long>(numero);
    if (numero < 0) {
        *posizione++ = '-';
        grandezza = 0 - grandezza;
    }
    return aggiungiCifre(posizione, grandezza);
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

// The one loop of every formatted output, inlined into each of its callers,
// so that the values of console.h's calls are taken where va_start left
// them, with no call between (bench/README.md).
[[gnu::always_inline]] inline void formatta(BufferUscita& uscita, const char* formato, std::va_list valori)
{
    // The writing position and the end of the free space stay in locals, so
    // that they can stay in registers while the literal text is copied.
    char* posizione = uscita.posizione;
    char* limite = uscita.fine;
    const char* testo = formato;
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
        // left to refuse here is a directive the console does not know. The
        // int of %d and %2d is written in 32 bits, the long long of %lld in
        // 64 (bench/README.md).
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
            const int numero = va_arg(valori, int);
            if (numero >= 0 && numero < 10) {
                posizione[0] = ' ';
                posizione[1] = static_cast<char>('0' + numero);
                posizione += 2;
            } else {
                posizione = aggiungiIntero(posizione, numero);
            }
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

}

void scriviTesto(BufferUscita& uscita, const char* formato, std::va_list valori)
{
    formatta(uscita, formato, valori);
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
    dettaglio::formatta(dettaglio::console.uscita, formato, valori);
    va_end(valori);
    scriviCarattere('\n');
}
