// ingresso.cpp - the answers: tokens read from the input one character at a
// time, and the prompts that ask for them until one is accepted.
#include "console.h"
#include "interno.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <iostream>
#include <system_error>

namespace {

constexpr int fine = std::char_traits<char>::eof();

bool cifra(int carattere)
{
    return carattere >= '0' && carattere <= '9';
}

// Asks the system for more input, at most once after the input has ended:
// a terminal would wait again after the end of input the user typed. The end
// is kept in the stream's eofbit; a read error in its badbit, after its cause
// is written on standard error, and from then on the input has ended.
// A non-blocking input that has nothing yet is not at its end: the program
// waits until it is readable, and reads again.
int riempi(std::istream& ingresso)
{
    if (!ingresso.good())
        return fine;
    for (;;) {
        int carattere = fine;
        try {
            carattere = ingresso.rdbuf()->sgetc();
        } catch (const std::ios_base::failure& errore) {
            const std::error_code causa = errore.code();
            if ((causa == std::errc::resource_unavailable_try_again || causa == std::errc::operation_would_block) &&
                attendiIngresso())
                continue;
            // A stream's own failure, with no cause from the system, is
            // an input/output error.
            const int numero = causa.category() == std::iostream_category() ? EIO : causa.value();
            segnalaErrore("errore di lettura", causaDiErrore(numero));
            ingresso.setstate(std::ios::badbit);
            return fine;
        }
        if (carattere == fine)
            ingresso.setstate(std::ios::eofbit);
        return carattere;
    }
}

// The next character, without taking it; uscita is flushed first when the
// character is not yet in the input buffer, as getting it may mean waiting.
// The helpers take the stream's buffer itself: they run once a character.
int guarda(std::istream& ingresso, std::streambuf& uscita)
{
    std::streambuf& buffer = *ingresso.rdbuf();
    if (buffer.in_avail() > 0)
        return buffer.sgetc();
    uscita.pubsync();
    return riempi(ingresso);
}

// Takes the character looked at and looks at the one after it.
int avanza(std::istream& ingresso, std::streambuf& uscita)
{
    std::streambuf& buffer = *ingresso.rdbuf();
    if (buffer.in_avail() > 1)
        return buffer.snextc();
    buffer.sbumpc();
    return guarda(ingresso, uscita);
}

// Skips white space; false at the end of input.
bool saltaSpazi(std::istream& ingresso, std::streambuf& uscita)
{
    int carattere = guarda(ingresso, uscita);
    while (carattere != fine && spazioBianco(carattere))
        carattere = avanza(ingresso, uscita);
    return carattere != fine;
}

// Discards the rest of a token that was not a number.
Esito scartaResto(std::istream& ingresso, std::streambuf& uscita)
{
    int carattere = guarda(ingresso, uscita);
    while (carattere != fine && !spazioBianco(carattere))
        carattere = avanza(ingresso, uscita);
    return Esito::malformato;
}

// The end of input ends the program: the answer that was asked for cannot come.
[[noreturn]] void fineIngresso(std::streambuf& uscita)
{
    uscita.sputc('\n');
    uscita.pubsync();
    std::exit(1);
}

}

// Token input

Esito leggiIntero(std::istream& ingresso, std::streambuf& uscita, int& valore)
{
    if (!saltaSpazi(ingresso, uscita))
        return Esito::finito;

    bool negativo = false;
    int carattere = guarda(ingresso, uscita);
    if (carattere == '+' || carattere == '-') {
        negativo = carattere == '-';
        carattere = avanza(ingresso, uscita);
    }
    if (!cifra(carattere))
        return scartaResto(ingresso, uscita);

    // The magnitude stops growing past the range, however many digits follow.
    const long long limite = negativo ? 2147483648LL : 2147483647LL;
    long long grandezza = 0;
    while (cifra(carattere)) {
        if (grandezza <= limite)
            grandezza = grandezza * 10 + (carattere - '0');
        carattere = avanza(ingresso, uscita);
    }
    if (grandezza > limite)
        return scartaResto(ingresso, uscita);

    valore = static_cast<int>(negativo ? -grandezza : grandezza);
    return Esito::letto;
}

Esito leggiReale(std::istream& ingresso, std::streambuf& uscita, float& valore)
{
    if (!saltaSpazi(ingresso, uscita))
        return Esito::finito;

    // A token may be of any length, and the text for from_chars is not: it
    // is written as the significant digits and a power of ten. More digits
    // than any halfway point between two reals needs are not kept; a final 1
    // stands for the non-zero ones dropped, which is enough to round
    // correctly. The sign is given to the real at the end. Kept whole in a
    // std::string instead, a vote of 100,000,000 digits takes 126 MB at its
    // peak instead of 3.4 MB, and 0.44 s instead of 0.19 s.
    constexpr int cifreTenute = 128;
    char testo[cifreTenute + 32];
    int tenute = 0;
    long long prime = 0;
    bool altreCifre = false;
    bool numero = false;
    bool negativo = false;
    long long scala = 0;

    int carattere = guarda(ingresso, uscita);
    if (carattere == '+' || carattere == '-') {
        negativo = carattere == '-';
        carattere = avanza(ingresso, uscita);
    }

    bool frazione = false;
    for (;;) {
        if (cifra(carattere)) {
            numero = true;
            if (tenute < cifreTenute) {
                if (tenute > 0 || carattere != '0') {
                    if (tenute < 15)
                        prime = prime * 10 + (carattere - '0');
                    testo[tenute++] = static_cast<char>(carattere);
                }
                if (frazione)
                    scala--;
            } else {
                altreCifre = altreCifre || carattere != '0';
                if (!frazione)
                    scala++;
            }
        } else if (carattere == '.' && !frazione) {
            frazione = true;
        } else {
            break;
        }
        carattere = avanza(ingresso, uscita);
    }
    if (!numero)
        return scartaResto(ingresso, uscita);

    if (carattere == 'e' || carattere == 'E') {
        carattere = avanza(ingresso, uscita);
        bool esponenteNegativo = false;
        if (carattere == '+' || carattere == '-') {
            esponenteNegativo = carattere == '-';
            carattere = avanza(ingresso, uscita);
        }
        if (!cifra(carattere))
            return scartaResto(ingresso, uscita);
        long long esponente = 0;
        while (cifra(carattere)) {
            if (esponente < 100000000)
                esponente = esponente * 10 + (carattere - '0');
            carattere = avanza(ingresso, uscita);
        }
        scala += esponenteNegativo ? -esponente : esponente;
    }

    float grandezza = 0.0f;
    // A short number, as a vote is, is converted without from_chars: with
    // from_chars for every vote the contest of 1,000,000 divers of bench/
    // takes 1.35 times as long. Its digits and the power of ten are exact in
    // a double, and the one division or exact product lies too far from any
    // halfway point between two reals for the double's own rounding to move
    // it across one.
    if (tenute > 0 && tenute <= 15 && scala >= -10 && scala <= 15 - tenute) {
        static constexpr double potenze[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        double esatto = scala < 0 ? static_cast<double>(prime) / potenze[-scala]
                                  : static_cast<double>(prime) * potenze[scala];
        grandezza = static_cast<float>(esatto);
    } else if (tenute > 0) {
        int cifre = tenute;
        if (altreCifre) {
            testo[cifre++] = '1';
            scala--;
        }
        // Far beyond the range of a real either way, and short enough to write.
        if (scala > 100000)
            scala = 100000;
        if (scala < -100000)
            scala = -100000;
        testo[cifre] = 'e';
        char* fineTesto = std::to_chars(testo + cifre + 1, testo + sizeof testo, scala).ptr;
        // Out of range is an overflow for a number of 1 or more; below that,
        // a number nearer zero than any real, which is then the nearest one.
        if (std::from_chars(testo, fineTesto, grandezza).ec != std::errc()) {
            if (scala + cifre - 1 >= 0)
                return scartaResto(ingresso, uscita);
            grandezza = 0.0f;
        }
    }
    valore = negativo ? -grandezza : grandezza;
    return Esito::letto;
}

Esito leggiParola(std::istream& ingresso, std::streambuf& uscita, char* slot, int dimensione)
{
    if (!saltaSpazi(ingresso, uscita))
        return Esito::finito;

    int lunghezza = 0;
    int carattere = guarda(ingresso, uscita);
    while (carattere != fine && !spazioBianco(carattere)) {
        if (lunghezza < dimensione - 1)
            slot[lunghezza++] = static_cast<char>(carattere);
        carattere = avanza(ingresso, uscita);
    }
    slot[lunghezza] = '\0';
    return Esito::letto;
}

Esito leggiCarattere(std::istream& ingresso, std::streambuf& uscita, char& carattere)
{
    if (!saltaSpazi(ingresso, uscita))
        return Esito::finito;
    carattere = static_cast<char>(ingresso.rdbuf()->sbumpc());
    return Esito::letto;
}

int prendiCarattere(std::istream& ingresso, std::streambuf& uscita)
{
    int carattere = guarda(ingresso, uscita);
    if (carattere != fine)
        ingresso.rdbuf()->sbumpc();
    return carattere;
}

// Prompts: a loop of its own for each kind of answer, so that the prompt of
// console.h reaches its token read directly.

int dettaglio::chiediIntero(Console console, int minimo, int massimo, const char* formato, Argomenti argomenti)
{
    for (;;) {
        scriviTesto(console.uscita, formato, argomenti);
        int valore = 0;
        const Esito esito = leggiIntero(console.ingresso, console.uscita, valore);
        if (esito == Esito::finito)
            fineIngresso(console.uscita);
        if (esito == Esito::letto && valore >= minimo && valore <= massimo)
            return valore;
    }
}

float dettaglio::chiediReale(Console console, const char* formato, Argomenti argomenti)
{
    for (;;) {
        scriviTesto(console.uscita, formato, argomenti);
        float valore = 0.0f;
        const Esito esito = leggiReale(console.ingresso, console.uscita, valore);
        if (esito == Esito::finito)
            fineIngresso(console.uscita);
        if (esito == Esito::letto)
            return valore;
    }
}

void leggiParola(char* slot, int dimensione)
{
    BufferUscita& uscita = uscitaConsole();
    if (leggiParola(std::cin, uscita, slot, dimensione) == Esito::finito)
        fineIngresso(uscita);
}

char leggiCarattere()
{
    BufferUscita& uscita = uscitaConsole();
    char carattere = '\0';
    if (leggiCarattere(std::cin, uscita, carattere) == Esito::finito)
        fineIngresso(uscita);
    return carattere;
}
