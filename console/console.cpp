// console.cpp - token input, prompts and formatted output over the standard
// streams; what depends on the platform is in piattaforma.cpp.
#include "console.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The standard streams get buffers of their own instead of going through C's
// stdio, so output leaves the program only when it is flushed: before a read
// that would wait, before a clear or a pause, and at the end.
[[maybe_unused]] const bool flussiSeparati = [] {
    std::ios::sync_with_stdio(false);
    preparaConsole();
    return true;
}();

constexpr int fine = std::char_traits<char>::eof();

bool cifra(int carattere)
{
    return carattere >= '0' && carattere <= '9';
}

// The next character, without taking it; uscita is flushed first when the
// character is not yet in the input buffer, as getting it may mean waiting.
int guarda(std::istream& ingresso, std::ostream& uscita)
{
    std::streambuf* buffer = ingresso.rdbuf();
    if (buffer->in_avail() <= 0)
        uscita.flush();
    return buffer->sgetc();
}

int prendi(std::istream& ingresso, std::ostream& uscita)
{
    int carattere = guarda(ingresso, uscita);
    if (carattere != fine)
        ingresso.rdbuf()->sbumpc();
    return carattere;
}

// Skips white space; false at the end of input.
bool saltaSpazi(std::istream& ingresso, std::ostream& uscita)
{
    int carattere = guarda(ingresso, uscita);
    while (carattere != fine && spazioBianco(carattere)) {
        ingresso.rdbuf()->sbumpc();
        carattere = guarda(ingresso, uscita);
    }
    return carattere != fine;
}

// Discards the rest of a token that was not a number.
Esito scartaResto(std::istream& ingresso, std::ostream& uscita)
{
    int carattere = guarda(ingresso, uscita);
    while (carattere != fine && !spazioBianco(carattere)) {
        ingresso.rdbuf()->sbumpc();
        carattere = guarda(ingresso, uscita);
    }
    return Esito::malformato;
}

void scriviByte(std::ostream& uscita, const char* testo, std::size_t lunghezza)
{
    uscita.rdbuf()->sputn(testo, static_cast<std::streamsize>(lunghezza));
}

void scriviNumero(std::ostream& uscita, long long numero, int larghezza)
{
    char cifre[24];
    char* ultima = std::to_chars(cifre, cifre + sizeof cifre, numero).ptr;
    for (long long spazi = larghezza - (ultima - cifre); spazi > 0; spazi--)
        uscita.rdbuf()->sputc(' ');
    scriviByte(uscita, cifre, static_cast<std::size_t>(ultima - cifre));
}

void scriviReale(std::ostream& uscita, double numero)
{
    // Wide enough for the largest double in fixed notation.
    char testo[400];
    int lunghezza = std::snprintf(testo, sizeof testo, "%.2f", numero);
    if (lunghezza > 0)
        scriviByte(uscita, testo, static_cast<std::size_t>(lunghezza));
}

[[noreturn]] void formatoErrato(const char* formato)
{
    std::fprintf(stderr, "formato non valido: %s\n", formato);
    std::abort();
}

const Argomento& argomento(const Argomento* argomenti, int quanti, int indice,
                           Argomento::Tipo tipo, const char* formato)
{
    if (indice >= quanti || argomenti[indice].tipo != tipo)
        formatoErrato(formato);
    return argomenti[indice];
}

// The end of input ends the program: the answer that was asked for cannot come.
[[noreturn]] void fineIngresso(std::ostream& uscita)
{
    uscita.rdbuf()->sputc('\n');
    uscita.flush();
    std::exit(1);
}

}

void scriviFormato(std::ostream& uscita, const char* formato, const Argomento* argomenti, int quanti)
{
    int usati = 0;
    const char* testo = formato;
    while (*testo != '\0') {
        const char* percento = std::strchr(testo, '%');
        if (percento == nullptr) {
            scriviByte(uscita, testo, std::strlen(testo));
            break;
        }
        scriviByte(uscita, testo, static_cast<std::size_t>(percento - testo));
        const char* direttiva = percento + 1;
        if (std::strncmp(direttiva, "d", 1) == 0) {
            scriviNumero(uscita, argomento(argomenti, quanti, usati++, Argomento::Tipo::intero, formato).intero, 0);
            testo = direttiva + 1;
        } else if (std::strncmp(direttiva, "2d", 2) == 0) {
            scriviNumero(uscita, argomento(argomenti, quanti, usati++, Argomento::Tipo::intero, formato).intero, 2);
            testo = direttiva + 2;
        } else if (std::strncmp(direttiva, "s", 1) == 0) {
            const char* parola = argomento(argomenti, quanti, usati++, Argomento::Tipo::parola, formato).parola;
            scriviByte(uscita, parola, std::strlen(parola));
            testo = direttiva + 1;
        } else if (std::strncmp(direttiva, ".2f", 3) == 0) {
            scriviReale(uscita, argomento(argomenti, quanti, usati++, Argomento::Tipo::reale, formato).reale);
            testo = direttiva + 3;
        } else {
            formatoErrato(formato);
        }
    }
    if (usati != quanti)
        formatoErrato(formato);
}

void scriviCarattere(std::ostream& uscita, char carattere)
{
    uscita.rdbuf()->sputc(carattere);
}

void scriviCarattere(char carattere)
{
    scriviCarattere(std::cout, carattere);
}

void scriviCaratteri(std::ostream& uscita, char carattere, long long quante)
{
    char blocco[8192];
    std::memset(blocco, carattere, sizeof blocco);
    while (quante > 0) {
        long long parte = quante < static_cast<long long>(sizeof blocco) ? quante : sizeof blocco;
        scriviByte(uscita, blocco, static_cast<std::size_t>(parte));
        quante -= parte;
    }
}

void scriviCaratteri(char carattere, long long quante)
{
    scriviCaratteri(std::cout, carattere, quante);
}

bool spazioBianco(int carattere)
{
    return carattere == ' ' || carattere == '\t' || carattere == '\n' || carattere == '\r' ||
           carattere == '\v' || carattere == '\f';
}

Esito leggiIntero(std::istream& ingresso, std::ostream& uscita, int& valore)
{
    if (!saltaSpazi(ingresso, uscita))
        return Esito::finito;

    bool negativo = false;
    int carattere = guarda(ingresso, uscita);
    if (carattere == '+' || carattere == '-') {
        negativo = carattere == '-';
        ingresso.rdbuf()->sbumpc();
        carattere = guarda(ingresso, uscita);
    }
    if (!cifra(carattere))
        return scartaResto(ingresso, uscita);

    // The magnitude stops growing past the range, however many digits follow.
    const long long limite = negativo ? 2147483648LL : 2147483647LL;
    long long grandezza = 0;
    while (cifra(carattere)) {
        if (grandezza <= limite)
            grandezza = grandezza * 10 + (carattere - '0');
        ingresso.rdbuf()->sbumpc();
        carattere = guarda(ingresso, uscita);
    }
    if (grandezza > limite)
        return scartaResto(ingresso, uscita);

    valore = static_cast<int>(negativo ? -grandezza : grandezza);
    return Esito::letto;
}

Esito leggiReale(std::istream& ingresso, std::ostream& uscita, float& valore)
{
    if (!saltaSpazi(ingresso, uscita))
        return Esito::finito;

    // The number is rewritten as sign, significant digits and a power of ten.
    // More digits than any halfway point between two reals needs are not
    // kept: a final 1 stands for the non-zero ones dropped, which is enough
    // to round correctly.
    constexpr int cifreTenute = 128;
    char testo[cifreTenute + 32];
    int lunghezza = 0;
    int tenute = 0;
    bool altreCifre = false;
    bool numero = false;
    long long scala = 0;

    int carattere = guarda(ingresso, uscita);
    if (carattere == '+' || carattere == '-') {
        if (carattere == '-')
            testo[lunghezza++] = '-';
        ingresso.rdbuf()->sbumpc();
        carattere = guarda(ingresso, uscita);
    }

    while (cifra(carattere)) {
        numero = true;
        if (tenute < cifreTenute) {
            if (tenute > 0 || carattere != '0') {
                testo[lunghezza++] = static_cast<char>(carattere);
                tenute++;
            }
        } else {
            altreCifre = altreCifre || carattere != '0';
            scala++;
        }
        ingresso.rdbuf()->sbumpc();
        carattere = guarda(ingresso, uscita);
    }
    if (carattere == '.') {
        ingresso.rdbuf()->sbumpc();
        carattere = guarda(ingresso, uscita);
        while (cifra(carattere)) {
            numero = true;
            if (tenute < cifreTenute) {
                if (tenute > 0 || carattere != '0') {
                    testo[lunghezza++] = static_cast<char>(carattere);
                    tenute++;
                }
                scala--;
            } else {
                altreCifre = altreCifre || carattere != '0';
            }
            ingresso.rdbuf()->sbumpc();
            carattere = guarda(ingresso, uscita);
        }
    }
    if (!numero)
        return scartaResto(ingresso, uscita);

    if (carattere == 'e' || carattere == 'E') {
        ingresso.rdbuf()->sbumpc();
        carattere = guarda(ingresso, uscita);
        bool esponenteNegativo = false;
        if (carattere == '+' || carattere == '-') {
            esponenteNegativo = carattere == '-';
            ingresso.rdbuf()->sbumpc();
            carattere = guarda(ingresso, uscita);
        }
        if (!cifra(carattere))
            return scartaResto(ingresso, uscita);
        long long esponente = 0;
        while (cifra(carattere)) {
            if (esponente < 100000000)
                esponente = esponente * 10 + (carattere - '0');
            ingresso.rdbuf()->sbumpc();
            carattere = guarda(ingresso, uscita);
        }
        scala += esponenteNegativo ? -esponente : esponente;
    }

    if (tenute == 0) {
        valore = lunghezza > 0 ? -0.0f : 0.0f;
        return Esito::letto;
    }
    if (altreCifre) {
        testo[lunghezza++] = '1';
        scala--;
    }
    // Far beyond the range of a real either way, and short enough to write.
    if (scala > 100000)
        scala = 100000;
    if (scala < -100000)
        scala = -100000;
    testo[lunghezza++] = 'e';
    std::snprintf(testo + lunghezza, sizeof testo - static_cast<std::size_t>(lunghezza), "%lld", scala);

    float letto = std::strtof(testo, nullptr);
    if (std::isinf(letto))
        return scartaResto(ingresso, uscita);
    valore = letto;
    return Esito::letto;
}

Esito leggiParola(std::istream& ingresso, std::ostream& uscita, char* slot, int dimensione)
{
    if (!saltaSpazi(ingresso, uscita))
        return Esito::finito;

    int lunghezza = 0;
    int carattere = guarda(ingresso, uscita);
    while (carattere != fine && !spazioBianco(carattere)) {
        if (lunghezza < dimensione - 1)
            slot[lunghezza++] = static_cast<char>(carattere);
        ingresso.rdbuf()->sbumpc();
        carattere = guarda(ingresso, uscita);
    }
    slot[lunghezza] = '\0';
    return Esito::letto;
}

Esito leggiCarattere(std::istream& ingresso, std::ostream& uscita, char& carattere)
{
    if (!saltaSpazi(ingresso, uscita))
        return Esito::finito;
    carattere = static_cast<char>(prendi(ingresso, uscita));
    return Esito::letto;
}

int chiediInteroFormato(std::istream& ingresso, std::ostream& uscita, int minimo, int massimo,
                        Condizione accettabile, const void* dati, const char* formato,
                        const Argomento* argomenti, int quanti)
{
    for (;;) {
        scriviFormato(uscita, formato, argomenti, quanti);
        int valore = 0;
        Esito esito = leggiIntero(ingresso, uscita, valore);
        if (esito == Esito::finito)
            fineIngresso(uscita);
        if (esito == Esito::letto && valore >= minimo && valore <= massimo && accettabile(valore, dati))
            return valore;
    }
}

float chiediRealeFormato(std::istream& ingresso, std::ostream& uscita, const char* formato,
                         const Argomento* argomenti, int quanti)
{
    for (;;) {
        scriviFormato(uscita, formato, argomenti, quanti);
        float valore = 0.0f;
        Esito esito = leggiReale(ingresso, uscita, valore);
        if (esito == Esito::finito)
            fineIngresso(uscita);
        if (esito == Esito::letto)
            return valore;
    }
}

void leggiParola(char* slot, int dimensione)
{
    if (leggiParola(std::cin, std::cout, slot, dimensione) == Esito::finito)
        fineIngresso(std::cout);
}

char leggiCarattere()
{
    char carattere = '\0';
    if (leggiCarattere(std::cin, std::cout, carattere) == Esito::finito)
        fineIngresso(std::cout);
    return carattere;
}

void terminaProgramma(int stato)
{
    std::cout.flush();
    std::exit(stato);
}
