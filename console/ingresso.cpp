// ingresso.cpp - the answers: standard input's buffer, the tokens read from
// it one character at a time, and the prompts that ask for them until one is
// accepted.
#include "console.h"
#include "interno.h"

#include <cerrno>
#include <cstdarg>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace dettaglio {

void preparaIngresso(BufferIngresso& ingresso, BufferIngresso::Sorgente sorgente, void* da, BufferUscita* legata,
                     bool segnalaErrori)
{
    ingresso.sorgente = sorgente;
    ingresso.da = da;
    ingresso.legata = legata;
    ingresso.segnalaErrori = segnalaErrori;
    ingresso.posizione = ingresso.area;
    ingresso.fine = ingresso.area;
    ingresso.errore = 0;
    ingresso.finito = false;
}

// Output waiting in the tied buffer goes first, as getting more input may
// mean waiting for the user. After the end of the input or a failed read
// nothing is read again.
bool riempi(BufferIngresso& ingresso)
{
    ingresso.posizione = ingresso.area;
    ingresso.fine = ingresso.area;
    if (ingresso.errore != 0 || ingresso.finito)
        return false;
    if (ingresso.legata != nullptr)
        svuota(*ingresso.legata);
    errno = 0;
    const long letti = ingresso.sorgente(ingresso.da, ingresso.area, sizeof ingresso.area);
    if (letti > 0) {
        console.ultimaLaPausa = false;
        ingresso.fine = ingresso.area + letti;
        return true;
    }
    if (letti == 0)
        segnaFineIngresso(ingresso);
    else
        segnaErroreIngresso(ingresso, errno != 0 ? errno : EIO);
    return false;
}

void segnaFineIngresso(BufferIngresso& ingresso)
{
    ingresso.finito = true;
}

void segnaErroreIngresso(BufferIngresso& ingresso, int numero)
{
    ingresso.errore = numero;
    if (ingresso.segnalaErrori)
        scriviRigaDiErrore("errore di lettura", causaDiErrore(numero));
}

namespace {

constexpr int fine = -1;

bool cifra(int carattere)
{
    return carattere >= '0' && carattere <= '9';
}

// The next character, without taking it.
inline int guarda(BufferIngresso& ingresso)
{
    if (ingresso.posizione != ingresso.fine || riempi(ingresso))
        return static_cast<unsigned char>(*ingresso.posizione);
    return fine;
}

// Takes the character looked at and looks at the one after it.
inline int avanza(BufferIngresso& ingresso)
{
    ingresso.posizione++;
    return guarda(ingresso);
}

// Skips white space; false at the end of input.
bool saltaSpazi(BufferIngresso& ingresso)
{
    int carattere = guarda(ingresso);
    while (carattere != fine && spazioBianco(carattere))
        carattere = avanza(ingresso);
    return carattere != fine;
}

// Discards the rest of a token that was not a number.
Esito scartaResto(BufferIngresso& ingresso)
{
    int carattere = guarda(ingresso);
    while (carattere != fine && !spazioBianco(carattere))
        carattere = avanza(ingresso);
    return Esito::malformato;
}

// The text of digits and a power of ten as the nearest real; false when it
// lies beyond the largest real. The C library's strtof rounds correctly (the
// text has no decimal point, so the locale does not matter), and a number
// nearer zero than any real is 0; the C++ library's from_chars would bring
// in the mathematical library only for its rounding modes.
bool realeDaTesto(char* testo, char* fineTesto, float& valore)
{
    *fineTesto = '\0';
    valore = std::strtof(testo, nullptr);
    return !std::isinf(valore);
}

// The end of input ends the program: the answer that was asked for cannot come.
[[noreturn]] void fineIngresso(BufferUscita& uscita)
{
    aggiungiCarattere(uscita, '\n');
    svuota(uscita);
    terminaProgramma(1);
}

// Whether the input already holds the start of an answer: a prompt goes on
// to the screen at once otherwise, as the program is about to wait for the
// user. Input typed ahead, or a file of answers, leaves the prompts in the
// output buffer, to go in blocks.
bool rispostaGiaArrivata(const BufferIngresso& ingresso)
{
    for (const char* carattere = ingresso.posizione; carattere != ingresso.fine; carattere++) {
        if (!spazioBianco(static_cast<unsigned char>(*carattere)))
            return true;
    }
    return false;
}

// The prompt, then the output emptied unless the answer is already there;
// the values are a copy, which the writing uses up.
void scriviDomanda(BufferIngresso& ingresso, BufferUscita& uscita, const char* formato, std::va_list valori)
{
    std::va_list copia;
    va_copy(copia, valori);
    scriviTesto(uscita, formato, copia);
    va_end(copia);
    if (!rispostaGiaArrivata(ingresso))
        svuota(uscita);
}

}

// Token input

Esito leggiIntero(BufferIngresso& ingresso, int& valore)
{
    if (!saltaSpazi(ingresso))
        return Esito::finito;
    struct {
        BufferIngresso& ingresso;
        int avanza() { return dettaglio::avanza(ingresso); }
    } flusso{ingresso};
    int carattere = guarda(ingresso);
    if (!cifreIntere(flusso, carattere, valore))
        return scartaResto(ingresso);
    return Esito::letto;
}

Esito leggiReale(BufferIngresso& ingresso, float& valore)
{
    if (!saltaSpazi(ingresso))
        return Esito::finito;

    // A token may be of any length, and the text for strtof is not: it
    // is written as the significant digits and a power of ten. More digits
    // than any halfway point between two reals needs are not kept; a final 1
    // stands for the non-zero ones dropped, which is enough to round
    // correctly. The sign is given to the real at the end. Bounded, so that a
    // vote of any length takes no more memory (bench/README.md).
    constexpr int cifreTenute = 128;
    char testo[cifreTenute + 32];
    int tenute = 0;
    long long prime = 0;
    bool altreCifre = false;
    bool numero = false;
    bool negativo = false;
    long long scala = 0;

    int carattere = guarda(ingresso);
    if (carattere == '+' || carattere == '-') {
        negativo = carattere == '-';
        carattere = avanza(ingresso);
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
        carattere = avanza(ingresso);
    }
    if (!numero)
        return scartaResto(ingresso);

    if (carattere == 'e' || carattere == 'E') {
        carattere = avanza(ingresso);
        bool esponenteNegativo = false;
        if (carattere == '+' || carattere == '-') {
            esponenteNegativo = carattere == '-';
            carattere = avanza(ingresso);
        }
        if (!cifra(carattere))
            return scartaResto(ingresso);
        long long esponente = 0;
        while (cifra(carattere)) {
            if (esponente < 100000000)
                esponente = esponente * 10 + (carattere - '0');
            carattere = avanza(ingresso);
        }
        scala += esponenteNegativo ? -esponente : esponente;
    }

    float grandezza = 0.0f;
    // A short number, as a vote is, is converted without the library, which
    // is slower for the votes (bench/README.md). Its digits and the power of ten are exact in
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
        char* fineTesto = std::to_chars(testo + cifre + 1, testo + sizeof testo - 1, scala).ptr;
        if (!realeDaTesto(testo, fineTesto, grandezza))
            return scartaResto(ingresso);
    }
    valore = negativo ? -grandezza : grandezza;
    return Esito::letto;
}

Esito leggiParola(BufferIngresso& ingresso, char* slot, int dimensione)
{
    if (!saltaSpazi(ingresso))
        return Esito::finito;

    int lunghezza = 0;
    int carattere = guarda(ingresso);
    while (carattere != fine && !spazioBianco(carattere)) {
        if (lunghezza < dimensione - 1)
            slot[lunghezza++] = static_cast<char>(carattere);
        carattere = avanza(ingresso);
    }
    slot[lunghezza] = '\0';
    return Esito::letto;
}

Esito leggiCarattere(BufferIngresso& ingresso, char& carattere)
{
    if (!saltaSpazi(ingresso))
        return Esito::finito;
    carattere = static_cast<char>(*ingresso.posizione++);
    return Esito::letto;
}

int guardaCarattere(BufferIngresso& ingresso)
{
    return guarda(ingresso);
}

int prendiCarattere(BufferIngresso& ingresso)
{
    const int carattere = guarda(ingresso);
    if (carattere != fine)
        ingresso.posizione++;
    return carattere;
}

// Prompts: a loop of its own for each kind of answer, so that the prompt of
// console.h reaches its token read directly.

int chiediIntero(BufferIngresso& ingresso, BufferUscita& uscita, int minimo, int massimo, const char* formato,
                 std::va_list valori)
{
    for (;;) {
        scriviDomanda(ingresso, uscita, formato, valori);
        int valore = 0;
        const Esito esito = leggiIntero(ingresso, valore);
        if (esito == Esito::finito)
            fineIngresso(uscita);
        if (esito == Esito::letto && valore >= minimo && valore <= massimo)
            return valore;
    }
}

float chiediReale(BufferIngresso& ingresso, BufferUscita& uscita, const char* formato, std::va_list valori)
{
    for (;;) {
        scriviDomanda(ingresso, uscita, formato, valori);
        float valore = 0.0f;
        const Esito esito = leggiReale(ingresso, valore);
        if (esito == Esito::finito)
            fineIngresso(uscita);
        if (esito == Esito::letto)
            return valore;
    }
}

}

int chiediIntero(int minimo, int massimo, const char* formato, ...)
{
    using dettaglio::console;
    std::va_list valori;
    va_start(valori, formato);
    const int valore = dettaglio::chiediIntero(console.ingresso, console.uscita, minimo, massimo, formato, valori);
    va_end(valori);
    return valore;
}

int chiediIntero(const char* formato, ...)
{
    using dettaglio::console;
    std::va_list valori;
    va_start(valori, formato);
    const int valore =
        dettaglio::chiediIntero(console.ingresso, console.uscita, interoMinimo, interoMassimo, formato, valori);
    va_end(valori);
    return valore;
}

float chiediReale(const char* formato, ...)
{
    using dettaglio::console;
    std::va_list valori;
    va_start(valori, formato);
    const float valore = dettaglio::chiediReale(console.ingresso, console.uscita, formato, valori);
    va_end(valori);
    return valore;
}

void leggiParola(char* slot, int dimensione)
{
    if (dettaglio::leggiParola(dettaglio::console.ingresso, slot, dimensione) == dettaglio::Esito::finito)
        dettaglio::fineIngresso(dettaglio::console.uscita);
}

char leggiCarattere()
{
    char carattere = '\0';
    if (dettaglio::leggiCarattere(dettaglio::console.ingresso, carattere) == dettaglio::Esito::finito)
        dettaglio::fineIngresso(dettaglio::console.uscita);
    return carattere;
}
