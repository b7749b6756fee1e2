// console.cpp - token input, prompts and formatted output over the standard
// streams; standard output's buffer is in uscita.cpp, what depends on the
// platform in piattaforma.cpp.
#include "console.h"
#include "interno.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
            segnalaErrore("errore di lettura", causa.message().c_str());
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

[[noreturn]] void formatoErrato(const char* formato)
{
    std::fprintf(stderr, "formato non valido: %s\n", formato);
    std::abort();
}

// Room for quanti bytes from posizione on: what is written so far goes on
// first when the buffer has not that much left.
char* faiSpazio(BufferUscita& uscita, char* posizione, std::ptrdiff_t quanti)
{
    if (uscita.fineLibero() - posizione >= quanti)
        return posizione;
    uscita.occupa(posizione);
    uscita.passaOltre();
    return uscita.libero();
}

char* aggiungi(BufferUscita& uscita, char* posizione, const char* testo, std::size_t lunghezza)
{
    while (lunghezza > 0) {
        posizione = faiSpazio(uscita, posizione, 1);
        std::size_t parte = static_cast<std::size_t>(uscita.fineLibero() - posizione);
        if (parte > lunghezza)
            parte = lunghezza;
        std::memcpy(posizione, testo, parte);
        posizione += parte;
        testo += parte;
        lunghezza -= parte;
    }
    return posizione;
}

// "00" to "99": the digits of a number are written two at a time.
constexpr char coppieDiCifre[] =
    "0001020304050607080910111213141516171819"
    "2021222324252627282930313233343536373839"
    "4041424344454647484950515253545556575859"
    "6061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// An integer is written by hand, not with std::to_chars, which makes the
// multiplication tables a quarter slower. How many digits grandezza has is
// found four at a time: few numbers need more than one step.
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

// The most an integer takes (a sign and 19 digits, after a blank of
// padding), and a real with two decimals (309 digits before the point).
constexpr std::ptrdiff_t spazioIntero = 21;
constexpr std::ptrdiff_t spazioReale = 320;

// Every read is preceded by the same prompt: one loop serves integers and
// reals.
template <class Numero>
Numero chiediNumero(std::istream& ingresso, BufferUscita& uscita, Numero minimo, Numero massimo,
                    const char* formato, dettaglio::Argomenti argomenti,
                    Esito (*leggi)(std::istream&, std::streambuf&, Numero&))
{
    for (;;) {
        scriviTesto(uscita, formato, argomenti);
        Numero valore{};
        Esito esito = leggi(ingresso, uscita, valore);
        if (esito == Esito::finito)
            fineIngresso(uscita);
        if (esito == Esito::letto && valore >= minimo && valore <= massimo)
            return valore;
    }
}

// The text of lunghezza bytes volte times: as many whole copies as a block
// holds go out in one piece; a text longer than the block goes a copy at a time.
void ripeti(std::streambuf& uscita, const char* testo, long long lunghezza, long long volte)
{
    char blocco[8192];
    if (lunghezza == 0)
        return;
    long long copie = static_cast<long long>(sizeof blocco) / lunghezza;
    if (copie > volte)
        copie = volte;
    if (copie == 0) {
        for (; volte > 0; volte--)
            uscita.sputn(testo, static_cast<std::streamsize>(lunghezza));
        return;
    }
    for (long long copia = 0; copia < copie; copia++)
        std::memcpy(blocco + copia * lunghezza, testo, static_cast<std::size_t>(lunghezza));
    while (volte > 0) {
        long long parte = volte < copie ? volte : copie;
        uscita.sputn(blocco, static_cast<std::streamsize>(parte * lunghezza));
        volte -= parte;
    }
}

}

// Output

void scriviTesto(BufferUscita& uscita, const char* formato, dettaglio::Argomenti argomenti)
{
    using dettaglio::Argomento;
    // The writing position and the end of the free space stay in locals, so
    // that they can stay in registers while the literal text is copied.
    char* posizione = uscita.libero();
    char* limite = uscita.fineLibero();
    const Argomento* argomento = argomenti.begin();
    const char* testo = formato;
    while (*testo != '\0') {
        if (*testo != '%') {
            if (posizione == limite) {
                posizione = faiSpazio(uscita, posizione, 1);
                limite = uscita.fineLibero();
            }
            *posizione++ = *testo++;
            continue;
        }
        const char tipo = testo[1];
        if (tipo == 'd' || (tipo == '2' && testo[2] == 'd')) {
            if (argomento == argomenti.end() || argomento->tipo != Argomento::Tipo::intero)
                formatoErrato(formato);
            if (limite - posizione < spazioIntero) {
                posizione = faiSpazio(uscita, posizione, spazioIntero);
                limite = uscita.fineLibero();
            }
            posizione = aggiungiNumero(posizione, argomento->intero, tipo == '2' ? 2 : 0);
            testo += tipo == '2' ? 3 : 2;
        } else if (tipo == 's') {
            if (argomento == argomenti.end() || argomento->tipo != Argomento::Tipo::parola)
                formatoErrato(formato);
            posizione = aggiungi(uscita, posizione, argomento->parola, std::strlen(argomento->parola));
            limite = uscita.fineLibero();
            testo += 2;
        } else if (tipo == '.' && testo[2] == '2' && testo[3] == 'f') {
            if (argomento == argomenti.end() || argomento->tipo != Argomento::Tipo::reale)
                formatoErrato(formato);
            if (limite - posizione < spazioReale) {
                posizione = faiSpazio(uscita, posizione, spazioReale);
                limite = uscita.fineLibero();
            }
            posizione = std::to_chars(posizione, posizione + spazioReale, argomento->reale,
                                      std::chars_format::fixed, 2).ptr;
            testo += 4;
        } else {
            formatoErrato(formato);
        }
        argomento++;
    }
    if (argomento != argomenti.end())
        formatoErrato(formato);
    uscita.occupa(posizione);
}

void dettaglio::scriviTesto(const char* formato, Argomenti argomenti)
{
    ::scriviTesto(uscitaConsole(), formato, argomenti);
}

void svuotaUscita()
{
    uscitaConsole().pubsync();
}

void scriviCarattere(char carattere)
{
    uscitaConsole().sputc(carattere);
}

void scriviCaratteri(std::streambuf& uscita, char carattere, long long quante)
{
    ripeti(uscita, &carattere, 1, quante);
}

void scriviCaratteri(char carattere, long long quante)
{
    scriviCaratteri(uscitaConsole(), carattere, quante);
}

void scriviRipetuto(std::streambuf& uscita, const char* testo, long long volte)
{
    ripeti(uscita, testo, static_cast<long long>(std::strlen(testo)), volte);
}

void scriviRipetuto(const char* testo, long long volte)
{
    scriviRipetuto(uscitaConsole(), testo, volte);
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
    // correctly. The sign is given to the real at the end.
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
    // A short number, as a vote is, is converted without from_chars, which
    // takes a quarter of the diving contest's time: its digits and the power
    // of ten are exact in a double, and the one division or exact product
    // lies too far from any halfway point between two reals for the double's
    // own rounding to move it across one.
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

// Prompts

int chiediIntero(std::istream& ingresso, BufferUscita& uscita, int minimo, int massimo, const char* formato,
                 dettaglio::Argomenti argomenti)
{
    return chiediNumero(ingresso, uscita, minimo, massimo, formato, argomenti, leggiIntero);
}

float chiediReale(std::istream& ingresso, BufferUscita& uscita, const char* formato, dettaglio::Argomenti argomenti)
{
    return chiediNumero(ingresso, uscita, std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max(),
                        formato, argomenti, leggiReale);
}

int dettaglio::chiediIntero(int minimo, int massimo, const char* formato, Argomenti argomenti)
{
    return ::chiediIntero(std::cin, uscitaConsole(), minimo, massimo, formato, argomenti);
}

float dettaglio::chiediReale(const char* formato, Argomenti argomenti)
{
    return ::chiediReale(std::cin, uscitaConsole(), formato, argomenti);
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

// Errors and the end of the program

void segnalaErrore(const char* cosa, const char* causa)
{
    char nome[256];
    nomeProgramma(nome, sizeof nome);
    std::fprintf(stderr, "%s: %s: %s\n", nome, cosa, causa);
}

void terminaProgramma(int stato)
{
    uscitaConsole().pubsync();
    std::exit(stato);
}
