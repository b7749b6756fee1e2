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
    return true;
}();

constexpr int fine = std::char_traits<char>::eof();

bool cifra(int carattere)
{
    return carattere >= '0' && carattere <= '9';
}

// The next character, without taking it; uscita is flushed first when the
// character is not yet in the input buffer, as getting it may mean waiting.
// The helpers take the stream's buffer itself: they run once a character.
int guarda(std::streambuf& ingresso, std::ostream& uscita)
{
    if (ingresso.in_avail() <= 0)
        uscita.flush();
    return ingresso.sgetc();
}

// Takes the character looked at and looks at the one after it.
int avanza(std::streambuf& ingresso, std::ostream& uscita)
{
    if (ingresso.in_avail() > 1)
        return ingresso.snextc();
    ingresso.sbumpc();
    return guarda(ingresso, uscita);
}

// Skips white space; false at the end of input.
bool saltaSpazi(std::streambuf& ingresso, std::ostream& uscita)
{
    int carattere = guarda(ingresso, uscita);
    while (carattere != fine && spazioBianco(carattere))
        carattere = avanza(ingresso, uscita);
    return carattere != fine;
}

// Discards the rest of a token that was not a number.
Esito scartaResto(std::streambuf& ingresso, std::ostream& uscita)
{
    int carattere = guarda(ingresso, uscita);
    while (carattere != fine && !spazioBianco(carattere))
        carattere = avanza(ingresso, uscita);
    return Esito::malformato;
}

void scriviByte(std::ostream& uscita, const char* testo, std::size_t lunghezza)
{
    uscita.rdbuf()->sputn(testo, static_cast<std::streamsize>(lunghezza));
}

// A text gathered on the stack and handed to the stream in one call, not one
// call for each of its pieces: a call costs far more than copying a few bytes.
struct Blocco {
    std::ostream* uscita;
    std::size_t pieno;
    char testo[512];
};

void svuota(Blocco& blocco)
{
    scriviByte(*blocco.uscita, blocco.testo, blocco.pieno);
    blocco.pieno = 0;
}

void aggiungi(Blocco& blocco, const char* testo, std::size_t lunghezza)
{
    if (lunghezza > sizeof blocco.testo - blocco.pieno) {
        svuota(blocco);
        if (lunghezza > sizeof blocco.testo) {
            scriviByte(*blocco.uscita, testo, lunghezza);
            return;
        }
    }
    std::memcpy(blocco.testo + blocco.pieno, testo, lunghezza);
    blocco.pieno += lunghezza;
}

// The digits go straight into the block, which always has room for a number
// and its field (at most 2 wide).
void scriviNumero(Blocco& blocco, long long numero, int larghezza)
{
    if (sizeof blocco.testo - blocco.pieno < 32)
        svuota(blocco);
    char* inizio = blocco.testo + blocco.pieno;
    char* ultima = std::to_chars(inizio, inizio + 24, numero).ptr;
    long long spazi = larghezza - (ultima - inizio);
    if (spazi > 0) {
        std::memmove(inizio + spazi, inizio, static_cast<std::size_t>(ultima - inizio));
        std::memset(inizio, ' ', static_cast<std::size_t>(spazi));
        ultima += spazi;
    }
    blocco.pieno += static_cast<std::size_t>(ultima - inizio);
}

void scriviReale(Blocco& blocco, double numero)
{
    // A real widened to double has at most 24 significant bits, so a hundred
    // times it is exact, and rounding that to an integer (a value halfway
    // between two goes to the even one) gives the two decimals without printf.
    if (std::fabs(numero) < 1e15 && static_cast<double>(static_cast<float>(numero)) == numero) {
        long long centesimi = static_cast<long long>(std::nearbyint(std::fabs(numero) * 100.0));
        char testo[32];
        char* dopo = testo;
        if (std::signbit(numero))
            *dopo++ = '-';
        dopo = std::to_chars(dopo, testo + sizeof testo, centesimi / 100).ptr;
        *dopo++ = '.';
        *dopo++ = static_cast<char>('0' + centesimi % 100 / 10);
        *dopo++ = static_cast<char>('0' + centesimi % 10);
        aggiungi(blocco, testo, static_cast<std::size_t>(dopo - testo));
        return;
    }
    // Wide enough for the largest double in fixed notation.
    char testo[400];
    int lunghezza = std::snprintf(testo, sizeof testo, "%.2f", numero);
    if (lunghezza > 0)
        aggiungi(blocco, testo, static_cast<std::size_t>(lunghezza));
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
    Blocco blocco;
    blocco.uscita = &uscita;
    blocco.pieno = 0;
    int usati = 0;
    const char* testo = formato;
    while (*testo != '\0') {
        const char* percento = std::strchr(testo, '%');
        if (percento == nullptr) {
            aggiungi(blocco, testo, std::strlen(testo));
            break;
        }
        aggiungi(blocco, testo, static_cast<std::size_t>(percento - testo));
        const char* direttiva = percento + 1;
        if (std::strncmp(direttiva, "d", 1) == 0) {
            scriviNumero(blocco, argomento(argomenti, quanti, usati++, Argomento::Tipo::intero, formato).intero, 0);
            testo = direttiva + 1;
        } else if (std::strncmp(direttiva, "2d", 2) == 0) {
            scriviNumero(blocco, argomento(argomenti, quanti, usati++, Argomento::Tipo::intero, formato).intero, 2);
            testo = direttiva + 2;
        } else if (std::strncmp(direttiva, "s", 1) == 0) {
            const char* parola = argomento(argomenti, quanti, usati++, Argomento::Tipo::parola, formato).parola;
            aggiungi(blocco, parola, std::strlen(parola));
            testo = direttiva + 1;
        } else if (std::strncmp(direttiva, ".2f", 3) == 0) {
            scriviReale(blocco, argomento(argomenti, quanti, usati++, Argomento::Tipo::reale, formato).reale);
            testo = direttiva + 3;
        } else {
            formatoErrato(formato);
        }
    }
    if (usati != quanti)
        formatoErrato(formato);
    svuota(blocco);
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
    std::streambuf& buffer = *ingresso.rdbuf();
    if (!saltaSpazi(buffer, uscita))
        return Esito::finito;

    bool negativo = false;
    int carattere = guarda(buffer, uscita);
    if (carattere == '+' || carattere == '-') {
        negativo = carattere == '-';
        carattere = avanza(buffer, uscita);
    }
    if (!cifra(carattere))
        return scartaResto(buffer, uscita);

    // The magnitude stops growing past the range, however many digits follow.
    const long long limite = negativo ? 2147483648LL : 2147483647LL;
    long long grandezza = 0;
    while (cifra(carattere)) {
        if (grandezza <= limite)
            grandezza = grandezza * 10 + (carattere - '0');
        carattere = avanza(buffer, uscita);
    }
    if (grandezza > limite)
        return scartaResto(buffer, uscita);

    valore = static_cast<int>(negativo ? -grandezza : grandezza);
    return Esito::letto;
}

Esito leggiReale(std::istream& ingresso, std::ostream& uscita, float& valore)
{
    std::streambuf& buffer = *ingresso.rdbuf();
    if (!saltaSpazi(buffer, uscita))
        return Esito::finito;

    // The number is rewritten as sign, significant digits and a power of ten.
    // More digits than any halfway point between two reals needs are not
    // kept: a final 1 stands for the non-zero ones dropped, which is enough
    // to round correctly. The first 15 digits are also kept as an integer,
    // for short numbers.
    constexpr int cifreTenute = 128;
    char testo[cifreTenute + 32];
    int lunghezza = 0;
    int tenute = 0;
    long long prime = 0;
    bool altreCifre = false;
    bool numero = false;
    bool negativo = false;
    long long scala = 0;

    int carattere = guarda(buffer, uscita);
    if (carattere == '+' || carattere == '-') {
        negativo = carattere == '-';
        if (negativo)
            testo[lunghezza++] = '-';
        carattere = avanza(buffer, uscita);
    }

    bool frazione = false;
    for (;;) {
        if (cifra(carattere)) {
            numero = true;
            if (tenute < cifreTenute) {
                if (tenute > 0 || carattere != '0') {
                    testo[lunghezza++] = static_cast<char>(carattere);
                    if (tenute < 15)
                        prime = prime * 10 + (carattere - '0');
                    tenute++;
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
        carattere = avanza(buffer, uscita);
    }
    if (!numero)
        return scartaResto(buffer, uscita);

    if (carattere == 'e' || carattere == 'E') {
        carattere = avanza(buffer, uscita);
        bool esponenteNegativo = false;
        if (carattere == '+' || carattere == '-') {
            esponenteNegativo = carattere == '-';
            carattere = avanza(buffer, uscita);
        }
        if (!cifra(carattere))
            return scartaResto(buffer, uscita);
        long long esponente = 0;
        while (cifra(carattere)) {
            if (esponente < 100000000)
                esponente = esponente * 10 + (carattere - '0');
            carattere = avanza(buffer, uscita);
        }
        scala += esponenteNegativo ? -esponente : esponente;
    }

    if (tenute == 0) {
        valore = negativo ? -0.0f : 0.0f;
        return Esito::letto;
    }
    // A short number, as a vote is, is converted without strtof: its digits
    // and the power of ten are exact in a double, and the one division or
    // exact product lies too far from any halfway point between two reals
    // for the double's own rounding to move it across one.
    if (tenute <= 15 && scala >= -10 && scala <= 15 - tenute) {
        static constexpr double potenze[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        double grandezza = scala < 0 ? static_cast<double>(prime) / potenze[-scala]
                                     : static_cast<double>(prime) * potenze[scala];
        valore = static_cast<float>(negativo ? -grandezza : grandezza);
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
        return scartaResto(buffer, uscita);
    valore = letto;
    return Esito::letto;
}

Esito leggiParola(std::istream& ingresso, std::ostream& uscita, char* slot, int dimensione)
{
    std::streambuf& buffer = *ingresso.rdbuf();
    if (!saltaSpazi(buffer, uscita))
        return Esito::finito;

    int lunghezza = 0;
    int carattere = guarda(buffer, uscita);
    while (carattere != fine && !spazioBianco(carattere)) {
        if (lunghezza < dimensione - 1)
            slot[lunghezza++] = static_cast<char>(carattere);
        carattere = avanza(buffer, uscita);
    }
    slot[lunghezza] = '\0';
    return Esito::letto;
}

Esito leggiCarattere(std::istream& ingresso, std::ostream& uscita, char& carattere)
{
    std::streambuf& buffer = *ingresso.rdbuf();
    if (!saltaSpazi(buffer, uscita))
        return Esito::finito;
    carattere = static_cast<char>(buffer.sbumpc());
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
