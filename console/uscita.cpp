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
int contaCifre(unsigned long long grandezza)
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

// Right-aligned in a field of larghezza characters, at most 2, where there
// is room for spazioIntero characters. The digits are counted first, then
// written in place from the last one back, two at a time.
inline char* aggiungiNumero(char* posizione, long long numero, int larghezza)
{
    // The magnitude as unsigned, so that the smallest number has one too.
    unsigned long long grandezza = static_cast<unsigned long long>(numero);
    if (numero < 0)
        grandezza = 0 - grandezza;
    int cifre = contaCifre(grandezza);
    int lunghezza = cifre + (numero < 0 ? 1 : 0);

    for (int spazi = larghezza - lunghezza; spazi > 0; spazi--)
        *posizione++ = ' ';
    if (numero < 0)
        *posizione++ = '-';
    char* fine = posizione + cifre;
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
    posizione = aggiungiNumero(posizione, centesimi / 100, 0);
    *posizione++ = '.';
    std::memcpy(posizione, coppieDiCifre + 2 * (centesimi % 100), 2);
    return posizione + 2;
}


}

// Formatted output

void scriviTesto(BufferUscita& uscita, const char* formato, std::va_list valori)
{
    // The writing position and the end of the free space stay in locals, so
    // that they can stay in registers while the literal text is copied.
    char* posizione = uscita.posizione;
    char* limite = uscita.fine;
    const char* testo = formato;
    while (*testo != '\0') {
        if (*testo != '%') {
            // The literal text up to the next placeholder in one piece, a short
            // one byte by byte, a long one by the C library: fewer steps for
            // the prompts (bench/README.md).
            std::size_t lunghezza = 0;
            while (lunghezza < 16 && testo[lunghezza] != '\0' && testo[lunghezza] != '%')
                lunghezza++;
            if (lunghezza == 16)
                lunghezza += std::strcspn(testo + 16, "%");
            if (limite - posizione < static_cast<std::ptrdiff_t>(lunghezza)) {
                posizione = aggiungi(uscita, posizione, testo, lunghezza);
                limite = uscita.fine;
            } else if (lunghezza <= 16) {
                for (std::size_t i = 0; i < lunghezza; i++)
                    posizione[i] = testo[i];
                posizione += lunghezza;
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
        if (tipo == 'd' || (tipo == '2' && testo[2] == 'd') || (tipo == 'l' && testo[2] == 'l' && testo[3] == 'd')) {
            if (limite - posizione < spazioIntero) {
                posizione = faiSpazio(uscita, posizione, spazioIntero);
                limite = uscita.fine;
            }
            if (tipo == 'l') {
                posizione = aggiungiNumero(posizione, va_arg(valori, long long), 0);
                testo += 4;
            } else {
                posizione = aggiungiNumero(posizione, va_arg(valori, int), tipo == '2' ? 2 : 0);
                testo += tipo == '2' ? 3 : 2;
            }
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

void scriviTesto(const char* formato, ...)
{
    std::va_list valori;
    va_start(valori, formato);
    dettaglio::scriviTesto(dettaglio::console.uscita, formato, valori);
    va_end(valori);
}

void scriviRiga(const char* formato, ...)
{
    std::va_list valori;
    va_start(valori, formato);
    dettaglio::scriviTesto(dettaglio::console.uscita, formato, valori);
    va_end(valori);
    scriviCarattere('\n');
}
