// console.cpp - token input, prompts and formatted output over the standard
// streams; what depends on the platform is in piattaforma.cpp.
#include "console.h"
#include "interno.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int fine = std::char_traits<char>::eof();

// Output that cannot be written ends the program at once, with status 1 and
// the cause on standard error: nothing more of the dialogue can reach the
// user, and a program writing millions of lines must not go on for nothing.
// It never returns, even from the last flush, when the program is already
// ending: the status it had chosen is replaced.
[[noreturn]] void uscitaFallita()
{
    const int causa = errno != 0 ? errno : EIO;
    segnalaErrore("errore di scrittura", std::strerror(causa));
    // Files the program still has open keep what was written to them.
    std::fflush(nullptr);
    ripristinaConsole();
    std::_Exit(1);
}

// Standard output's own buffer, large, whose free space the formatted output
// fills in place, so that a line of many numbers costs no call per piece.
// Its bytes go on to the stream's former buffer when it is full and at every
// flush, so output still leaves the program only when it is flushed: before
// a read that would wait, before a clear or a pause, and at the end. The
// standard streams no longer go through C's stdio either.
class BufferUscita : public std::streambuf {
public:
    BufferUscita()
    {
        std::ios::sync_with_stdio(false);
        preparaConsole();
        destinazione = std::cout.rdbuf();
        setp(area, area + sizeof area);
        std::cout.rdbuf(this);
    }

    // The library flushes std::cout once more after this buffer is gone, so
    // the stream gets its former buffer back. This is the last flush of the
    // program, and it is checked like every other.
    ~BufferUscita() override
    {
        sync();
        std::cout.rdbuf(destinazione);
        ripristinaConsole();
    }

    char* libero() const
    {
        return pptr();
    }

    char* fineLibero() const
    {
        return epptr();
    }

    // The bytes written in place up to nuovoLibero become part of the output.
    void occupa(char* nuovoLibero)
    {
        pbump(static_cast<int>(nuovoLibero - pptr()));
    }

    void passaOltre()
    {
        const std::streamsize quanti = static_cast<std::streamsize>(pptr() - area);
        errno = 0;
        if (destinazione->sputn(area, quanti) != quanti)
            uscitaFallita();
        setp(area, area + sizeof area);
    }

protected:
    int overflow(int carattere) override
    {
        passaOltre();
        if (carattere != fine) {
            *pptr() = static_cast<char>(carattere);
            pbump(1);
        }
        return traits_type::not_eof(carattere);
    }

    int sync() override
    {
        passaOltre();
        errno = 0;
        if (destinazione->pubsync() != 0)
            uscitaFallita();
        return 0;
    }

private:
    std::streambuf* destinazione = nullptr;
    char area[1 << 16];
};

BufferUscita uscitaConsole;

bool cifra(int carattere)
{
    return carattere >= '0' && carattere <= '9';
}

// Asks the system for more input, at most once after the input has ended:
// a terminal would wait again after the end of input the user typed. The end
// is kept in the stream's eofbit; a read error in its badbit, after its cause
// is written on standard error, and from then on the input has ended.
int riempi(std::istream& ingresso)
{
    if (!ingresso.good())
        return fine;
    int carattere = fine;
    try {
        carattere = ingresso.rdbuf()->sgetc();
    } catch (const std::ios_base::failure& errore) {
        segnalaErrore("errore di lettura", errore.code().message().c_str());
        ingresso.setstate(std::ios::badbit);
        return fine;
    }
    if (carattere == fine)
        ingresso.setstate(std::ios::eofbit);
    return carattere;
}

// The next character, without taking it; uscita is flushed first when the
// character is not yet in the input buffer, as getting it may mean waiting.
// The helpers take the stream's buffer itself: they run once a character.
int guarda(std::istream& ingresso, std::ostream& uscita)
{
    std::streambuf& buffer = *ingresso.rdbuf();
    if (buffer.in_avail() > 0)
        return buffer.sgetc();
    uscita.flush();
    return riempi(ingresso);
}

// Takes the character looked at and looks at the one after it.
int avanza(std::istream& ingresso, std::ostream& uscita)
{
    std::streambuf& buffer = *ingresso.rdbuf();
    if (buffer.in_avail() > 1)
        return buffer.snextc();
    buffer.sbumpc();
    return guarda(ingresso, uscita);
}

// Skips white space; false at the end of input.
bool saltaSpazi(std::istream& ingresso, std::ostream& uscita)
{
    int carattere = guarda(ingresso, uscita);
    while (carattere != fine && spazioBianco(carattere))
        carattere = avanza(ingresso, uscita);
    return carattere != fine;
}

// Discards the rest of a token that was not a number.
Esito scartaResto(std::istream& ingresso, std::ostream& uscita)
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

// Where formatted output puts its bytes: straight into the free space of
// standard output's buffer, or, for any other stream, into a block of its
// own that is handed over whenever it fills and at the end. The writing
// position itself is a local of scriviFormato, so that it can stay in a
// register; these functions take it and give back the new one.
struct Scrittura {
    BufferUscita* console;
    std::streambuf* flusso;
    char* limite;
    char blocco[256];
};

char* apri(Scrittura& scrittura, std::ostream& uscita)
{
    scrittura.flusso = uscita.rdbuf();
    if (scrittura.flusso == &uscitaConsole) {
        scrittura.console = &uscitaConsole;
        scrittura.limite = uscitaConsole.fineLibero();
        return uscitaConsole.libero();
    }
    scrittura.console = nullptr;
    scrittura.limite = scrittura.blocco + sizeof scrittura.blocco;
    return scrittura.blocco;
}

// The bytes written up to posizione become part of the output.
void consegna(Scrittura& scrittura, char* posizione)
{
    if (scrittura.console != nullptr)
        scrittura.console->occupa(posizione);
    else
        scrittura.flusso->sputn(scrittura.blocco, static_cast<std::streamsize>(posizione - scrittura.blocco));
}

// Hands over what is written and makes room: the whole block, or the whole
// of standard output's buffer.
char* faiSpazio(Scrittura& scrittura, char* posizione)
{
    consegna(scrittura, posizione);
    if (scrittura.console == nullptr)
        return scrittura.blocco;
    scrittura.console->passaOltre();
    scrittura.limite = scrittura.console->fineLibero();
    return scrittura.console->libero();
}

char* aggiungi(Scrittura& scrittura, char* posizione, const char* testo, std::size_t lunghezza)
{
    if (static_cast<std::size_t>(scrittura.limite - posizione) >= lunghezza) {
        std::memcpy(posizione, testo, lunghezza);
        return posizione + lunghezza;
    }
    while (lunghezza > 0) {
        if (posizione == scrittura.limite)
            posizione = faiSpazio(scrittura, posizione);
        std::size_t libero = static_cast<std::size_t>(scrittura.limite - posizione);
        std::size_t parte = lunghezza < libero ? lunghezza : libero;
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

// The most a number takes: a sign, 19 digits and one blank of padding.
constexpr std::ptrdiff_t spazioNumero = 21;

// How many digits grandezza has, found four at a time: few numbers need more
// than one step.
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
// is room for spazioNumero characters. The digits are counted first, then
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

char* aggiungiReale(Scrittura& scrittura, char* posizione, double numero)
{
    char testo[400];
    int lunghezza = 0;
    // A real widened to double has at most 24 significant bits, so a hundred
    // times it is exact, and rounding that to an integer (a value halfway
    // between two goes to the even one) gives the two decimals without printf.
    if (std::fabs(numero) < 1e15 && static_cast<double>(static_cast<float>(numero)) == numero) {
        long long centesimi = static_cast<long long>(std::nearbyint(std::fabs(numero) * 100.0));
        char* dopo = testo;
        if (std::signbit(numero))
            *dopo++ = '-';
        dopo = aggiungiNumero(dopo, centesimi / 100, 0);
        *dopo++ = '.';
        *dopo++ = static_cast<char>('0' + centesimi % 100 / 10);
        *dopo++ = static_cast<char>('0' + centesimi % 10);
        lunghezza = static_cast<int>(dopo - testo);
    } else {
        // Wide enough for the largest double in fixed notation.
        lunghezza = std::snprintf(testo, sizeof testo, "%.2f", numero);
        if (lunghezza <= 0)
            return posizione;
    }
    return aggiungi(scrittura, posizione, testo, static_cast<std::size_t>(lunghezza));
}

[[noreturn]] void formatoErrato(const char* formato)
{
    std::fprintf(stderr, "formato non valido: %s\n", formato);
    std::abort();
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
    Scrittura scrittura;
    char* posizione = apri(scrittura, uscita);
    const Argomento* argomento = argomenti;
    const Argomento* const ultimo = argomenti + quanti;
    const char* testo = formato;
    char* limite = scrittura.limite;
    while (*testo != '\0') {
        if (*testo != '%') {
            if (posizione == limite) {
                posizione = faiSpazio(scrittura, posizione);
                limite = scrittura.limite;
            }
            *posizione++ = *testo++;
            continue;
        }
        const char* const direttiva = testo;
        const char tipo = direttiva[1];
        if (tipo == 'd' || (tipo == '2' && direttiva[2] == 'd')) {
            if (argomento == ultimo || argomento->tipo != Argomento::Tipo::intero)
                formatoErrato(formato);
            if (limite - posizione < spazioNumero) {
                posizione = faiSpazio(scrittura, posizione);
                limite = scrittura.limite;
            }
            const int larghezza = tipo == '2' ? 2 : 0;
            posizione = aggiungiNumero(posizione, argomento->intero, larghezza);
            testo = direttiva + (larghezza == 2 ? 3 : 2);
        } else if (tipo == 's') {
            if (argomento == ultimo || argomento->tipo != Argomento::Tipo::parola)
                formatoErrato(formato);
            posizione = aggiungi(scrittura, posizione, argomento->parola, std::strlen(argomento->parola));
            limite = scrittura.limite;
            testo = direttiva + 2;
        } else if (tipo == '.' && direttiva[2] == '2' && direttiva[3] == 'f') {
            if (argomento == ultimo || argomento->tipo != Argomento::Tipo::reale)
                formatoErrato(formato);
            posizione = aggiungiReale(scrittura, posizione, argomento->reale);
            limite = scrittura.limite;
            testo = direttiva + 4;
        } else {
            formatoErrato(formato);
        }
        argomento++;
    }
    if (argomento != ultimo)
        formatoErrato(formato);
    consegna(scrittura, posizione);
}

void scriviCarattere(std::ostream& uscita, char carattere)
{
    uscita.rdbuf()->sputc(carattere);
}

void scriviCarattere(char carattere)
{
    scriviCarattere(std::cout, carattere);
}

namespace {

// The text of lunghezza bytes volte times: as many whole copies as a block
// holds go out in one piece; a text longer than the block goes a copy at a time.
void ripeti(std::ostream& uscita, const char* testo, long long lunghezza, long long volte)
{
    char blocco[8192];
    if (lunghezza == 0)
        return;
    long long copie = static_cast<long long>(sizeof blocco) / lunghezza;
    if (copie > volte)
        copie = volte;
    if (copie == 0) {
        for (; volte > 0; volte--)
            scriviByte(uscita, testo, static_cast<std::size_t>(lunghezza));
        return;
    }
    for (long long copia = 0; copia < copie; copia++)
        std::memcpy(blocco + copia * lunghezza, testo, static_cast<std::size_t>(lunghezza));
    while (volte > 0) {
        long long parte = volte < copie ? volte : copie;
        scriviByte(uscita, blocco, static_cast<std::size_t>(parte * lunghezza));
        volte -= parte;
    }
}

}

void scriviCaratteri(std::ostream& uscita, char carattere, long long quante)
{
    ripeti(uscita, &carattere, 1, quante);
}

void scriviCaratteri(char carattere, long long quante)
{
    scriviCaratteri(std::cout, carattere, quante);
}

void scriviRipetuto(std::ostream& uscita, const char* testo, long long volte)
{
    ripeti(uscita, testo, static_cast<long long>(std::strlen(testo)), volte);
}

void scriviRipetuto(const char* testo, long long volte)
{
    scriviRipetuto(std::cout, testo, volte);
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

Esito leggiReale(std::istream& ingresso, std::ostream& uscita, float& valore)
{
    if (!saltaSpazi(ingresso, uscita))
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

    int carattere = guarda(ingresso, uscita);
    if (carattere == '+' || carattere == '-') {
        negativo = carattere == '-';
        if (negativo)
            testo[lunghezza++] = '-';
        carattere = avanza(ingresso, uscita);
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
        carattere = avanza(ingresso, uscita);
    }
    slot[lunghezza] = '\0';
    return Esito::letto;
}

Esito leggiCarattere(std::istream& ingresso, std::ostream& uscita, char& carattere)
{
    if (!saltaSpazi(ingresso, uscita))
        return Esito::finito;
    carattere = static_cast<char>(ingresso.rdbuf()->sbumpc());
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

int prendiCarattere(std::istream& ingresso, std::ostream& uscita)
{
    int carattere = guarda(ingresso, uscita);
    if (carattere != fine)
        ingresso.rdbuf()->sbumpc();
    return carattere;
}

void segnalaErrore(const char* cosa, const char* causa)
{
    char nome[256];
    nomeProgramma(nome, sizeof nome);
    std::fprintf(stderr, "%s: %s: %s\n", nome, cosa, causa);
}

void terminaProgramma(int stato)
{
    std::cout.flush();
    std::exit(stato);
}
