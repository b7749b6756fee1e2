// ingresso - fuzz target for the console's token input. Arbitrary bytes are
// read as integers, reals, words, characters and answers to prompts, and every
// read is compared with a plain model of what it must take: the read ends,
// a value handed back is the value of the token it consumed, nothing is
// written outside a word slot, and once the end of input is reported every
// further read reports it again.
//
// The first byte says how many of the following bytes choose the reads (at
// most seven; none means integer, real, word, character in turn); the choices
// repeat until the end of input. The remaining bytes are the input.
#include "console.h"
#include "interno.h"
#include "../in_memoria.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

using dettaglio::Esito;

[[noreturn]] void violazione(const char* promessa, const std::string& testo, std::size_t posizione)
{
    std::fprintf(stderr, "broken promise: %s\n  at byte %zu of %zu bytes of input\n", promessa, posizione,
                 testo.size());
    std::abort();
}

void verifica(bool vero, const char* promessa, const std::string& testo, std::size_t posizione)
{
    if (!vero)
        violazione(promessa, testo, posizione);
}

bool spazio(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool cifra(unsigned char c)
{
    return c >= '0' && c <= '9';
}

std::size_t saltaSpazi(const std::string& t, std::size_t p)
{
    while (p < t.size() && spazio(static_cast<unsigned char>(t[p])))
        p++;
    return p;
}

std::size_t fineParola(const std::string& t, std::size_t p)
{
    while (p < t.size() && !spazio(static_cast<unsigned char>(t[p])))
        p++;
    return p;
}

std::size_t fineCifre(const std::string& t, std::size_t p)
{
    while (p < t.size() && cifra(static_cast<unsigned char>(t[p])))
        p++;
    return p;
}

bool segno(const std::string& t, std::size_t p)
{
    return p < t.size() && (t[p] == '+' || t[p] == '-');
}

// What a read must do at position p: its outcome, where it leaves the input,
// and the value it hands back.
struct Atteso {
    Esito esito = Esito::finito;
    std::size_t fine = 0;
    int intero = 0;
    float reale = 0.0f;
    std::string parola;
    char carattere = 0;
};

Atteso malformato(const std::string& t, std::size_t inizio)
{
    Atteso atteso;
    atteso.esito = Esito::malformato;
    atteso.fine = fineParola(t, inizio);
    return atteso;
}

Atteso interoAtteso(const std::string& t, std::size_t p)
{
    Atteso atteso;
    const std::size_t inizio = saltaSpazi(t, p);
    atteso.fine = inizio;
    if (inizio == t.size())
        return atteso;
    std::size_t q = inizio;
    bool negativo = false;
    if (segno(t, q))
        negativo = t[q++] == '-';
    const std::size_t fine = fineCifre(t, q);
    if (fine == q)
        return malformato(t, inizio);
    while (q + 1 < fine && t[q] == '0')
        q++;
    // More than ten significant digits are out of range whatever they are.
    if (fine - q > 10)
        return malformato(t, inizio);
    long long grandezza = std::stoll(t.substr(q, fine - q));
    if (grandezza > (negativo ? 2147483648LL : 2147483647LL))
        return malformato(t, inizio);
    atteso.esito = Esito::letto;
    atteso.fine = fine;
    atteso.intero = static_cast<int>(negativo ? -grandezza : grandezza);
    return atteso;
}

// The token is checked against the grammar here; its value is the nearest
// real, as the C library's own conversion gives it.
Atteso realeAtteso(const std::string& t, std::size_t p)
{
    Atteso atteso;
    const std::size_t inizio = saltaSpazi(t, p);
    atteso.fine = inizio;
    if (inizio == t.size())
        return atteso;
    std::size_t q = inizio;
    if (segno(t, q))
        q++;
    std::size_t cifre = fineCifre(t, q) - q;
    q += cifre;
    if (q < t.size() && t[q] == '.') {
        q++;
        std::size_t decimali = fineCifre(t, q) - q;
        q += decimali;
        cifre += decimali;
    }
    if (cifre == 0)
        return malformato(t, inizio);
    if (q < t.size() && (t[q] == 'e' || t[q] == 'E')) {
        q++;
        if (segno(t, q))
            q++;
        if (q == fineCifre(t, q))
            return malformato(t, inizio);
        q = fineCifre(t, q);
    }
    float valore = std::strtof(t.substr(inizio, q - inizio).c_str(), nullptr);
    if (std::isinf(valore))
        return malformato(t, inizio);
    atteso.esito = Esito::letto;
    atteso.fine = q;
    atteso.reale = valore;
    return atteso;
}

Atteso parolaAttesa(const std::string& t, std::size_t p, int dimensione)
{
    Atteso atteso;
    const std::size_t inizio = saltaSpazi(t, p);
    atteso.fine = inizio;
    if (inizio == t.size())
        return atteso;
    atteso.esito = Esito::letto;
    atteso.fine = fineParola(t, inizio);
    std::size_t tenuti = atteso.fine - inizio;
    if (tenuti > static_cast<std::size_t>(dimensione - 1))
        tenuti = static_cast<std::size_t>(dimensione - 1);
    atteso.parola = t.substr(inizio, tenuti);
    return atteso;
}

Atteso carattereAtteso(const std::string& t, std::size_t p)
{
    Atteso atteso;
    const std::size_t inizio = saltaSpazi(t, p);
    atteso.fine = inizio;
    if (inizio == t.size())
        return atteso;
    atteso.esito = Esito::letto;
    atteso.fine = inizio + 1;
    atteso.carattere = t[inizio];
    return atteso;
}

bool stessiBit(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

struct Lettore {
    const std::string& testo;
    // The input handed over a few bytes at a time, so that tokens meet the
    // end of the buffer at every place.
    Testo sorgente{testo, 7};
    std::string destinazione;
    std::unique_ptr<dettaglio::BufferUscita> uscita = std::make_unique<dettaglio::BufferUscita>();
    std::unique_ptr<dettaglio::BufferIngresso> ingresso = std::make_unique<dettaglio::BufferIngresso>();

    explicit Lettore(const std::string& t) : testo(t)
    {
        dettaglio::preparaUscita(*uscita, versoTesto, &destinazione);
        dettaglio::preparaIngresso(*ingresso, daTesto, &sorgente, uscita.get(), false);
    }

    std::size_t posizione() const
    {
        return sorgente.preso - static_cast<std::size_t>(ingresso->fine - ingresso->posizione);
    }

    // What the reads and prompts have written so far, taken away.
    std::string scritto()
    {
        dettaglio::svuota(*uscita);
        std::string testoScritto = destinazione;
        destinazione.clear();
        return testoScritto;
    }

    void controlla(const Atteso& atteso, Esito esito, std::size_t prima)
    {
        verifica(esito == atteso.esito, "the outcome of the read", testo, prima);
        verifica(posizione() == atteso.fine, "the read takes its token and nothing more", testo, prima);
        verifica(scritto().empty(), "a read writes nothing", testo, prima);
    }

    Esito intero()
    {
        const std::size_t prima = posizione();
        const Atteso atteso = interoAtteso(testo, prima);
        const int intatto = -1234567;
        int valore = intatto;
        Esito esito = dettaglio::leggiIntero(*ingresso, valore);
        controlla(atteso, esito, prima);
        verifica(valore == (esito == Esito::letto ? atteso.intero : intatto),
                 "an integer handed back is the value of its token", testo, prima);
        return esito;
    }

    Esito reale()
    {
        const std::size_t prima = posizione();
        const Atteso atteso = realeAtteso(testo, prima);
        const float intatto = -1234.5f;
        float valore = intatto;
        Esito esito = dettaglio::leggiReale(*ingresso, valore);
        controlla(atteso, esito, prima);
        verifica(stessiBit(valore, esito == Esito::letto ? atteso.reale : intatto),
                 "a real handed back is the nearest real to its token", testo, prima);
        return esito;
    }

    // The slot lies between guard bytes that no read may touch.
    Esito parola(int dimensione)
    {
        constexpr int guardia = 16;
        constexpr unsigned char intatto = 0xA5;
        unsigned char zona[guardia + 64 + guardia];
        std::memset(zona, intatto, sizeof zona);
        char* slot = reinterpret_cast<char*>(zona + guardia);

        const std::size_t prima = posizione();
        const Atteso atteso = parolaAttesa(testo, prima, dimensione);
        Esito esito = dettaglio::leggiParola(*ingresso, slot, dimensione);
        controlla(atteso, esito, prima);
        for (int i = 0; i < guardia; i++)
            verifica(zona[i] == intatto, "nothing is written before the slot", testo, prima);
        for (std::size_t i = guardia + static_cast<std::size_t>(dimensione); i < sizeof zona; i++)
            verifica(zona[i] == intatto, "nothing is written past the slot", testo, prima);
        if (esito == Esito::letto) {
            // A word may hold zero bytes of its own, so the slot is compared byte by byte.
            const std::size_t lunghezza = atteso.parola.size();
            verifica(std::memcmp(slot, atteso.parola.data(), lunghezza) == 0,
                     "the slot keeps the first characters of the word", testo, prima);
            verifica(slot[lunghezza] == '\0', "the slot ends with its zero byte", testo, prima);
        } else {
            for (int i = 0; i < dimensione; i++)
                verifica(static_cast<unsigned char>(slot[i]) == intatto, "a read that fails leaves the slot",
                         testo, prima);
        }
        return esito;
    }

    Esito carattere()
    {
        const std::size_t prima = posizione();
        const Atteso atteso = carattereAtteso(testo, prima);
        char valore = '#';
        Esito esito = dettaglio::leggiCarattere(*ingresso, valore);
        controlla(atteso, esito, prima);
        verifica(valore == (esito == Esito::letto ? atteso.carattere : '#'),
                 "a character handed back is the next one after white space", testo, prima);
        return esito;
    }

    // A prompt, when an acceptable answer lies ahead (otherwise the end of
    // input would end the process, and a plain read is made instead): the
    // prompt is written once per token read, and the answer is the first
    // acceptable integer.
    Esito richiestaIntera(int minimo, int massimo)
    {
        auto accettabile = [&](const Atteso& a) { return a.intero >= minimo && a.intero <= massimo; };
        const std::size_t prima = posizione();
        std::size_t p = prima;
        int letture = 0;
        Atteso atteso;
        do {
            atteso = interoAtteso(testo, p);
            p = atteso.fine;
            letture++;
        } while (atteso.esito != Esito::finito && !(atteso.esito == Esito::letto && accettabile(atteso)));
        if (atteso.esito == Esito::finito)
            return intero();

        int valore = chiediInteroDa(*ingresso, *uscita, minimo, massimo, "? ");
        verifica(valore == atteso.intero, "a prompt hands back the first acceptable answer", testo, prima);
        verifica(posizione() == atteso.fine, "a prompt takes the tokens up to its answer", testo, prima);
        std::string prompt;
        for (int i = 0; i < letture; i++)
            prompt += "? ";
        verifica(scritto() == prompt, "a prompt is written once per answer read", testo, prima);
        return Esito::letto;
    }

    Esito richiestaReale()
    {
        const std::size_t prima = posizione();
        std::size_t p = prima;
        int letture = 0;
        Atteso atteso;
        do {
            atteso = realeAtteso(testo, p);
            p = atteso.fine;
            letture++;
        } while (atteso.esito == Esito::malformato);
        if (atteso.esito == Esito::finito)
            return reale();

        float valore = chiediRealeDa(*ingresso, *uscita, "? ");
        verifica(stessiBit(valore, atteso.reale), "a prompt hands back the first real read", testo, prima);
        verifica(posizione() == atteso.fine, "a prompt takes the tokens up to its answer", testo, prima);
        std::string prompt;
        for (int i = 0; i < letture; i++)
            prompt += "? ";
        verifica(scritto() == prompt, "a prompt is written once per answer read", testo, prima);
        return Esito::letto;
    }

    // One read chosen by a byte; true at the end of input.
    bool leggi(unsigned char scelta)
    {
        struct Intervallo {
            int minimo;
            int massimo;
        };
        static const Intervallo intervalli[] = {
            {0, 6}, {1, 10}, {-5, 5}, {interoMinimo, interoMassimo}, {7, 7},
        };
        const int altro = scelta / 6;
        switch (scelta % 6) {
        case 0:
            return intero() == Esito::finito;
        case 1:
            return reale() == Esito::finito;
        case 2:
            return parola(1 + altro % 40) == Esito::finito;
        case 3:
            return carattere() == Esito::finito;
        case 4: {
            const Intervallo& intervallo = intervalli[altro % 5];
            return richiestaIntera(intervallo.minimo, intervallo.massimo) == Esito::finito;
        }
        default:
            return richiestaReale() == Esito::finito;
        }
    }
};

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t quanti)
{
    static const unsigned char predefinite[] = {0, 1, 2 + 6 * 19, 3};
    const unsigned char* scelte = predefinite;
    std::size_t numeroScelte = sizeof predefinite;
    if (quanti > 0) {
        std::size_t indicate = dati[0] % 8;
        if (indicate > quanti - 1)
            indicate = quanti - 1;
        if (indicate > 0) {
            scelte = dati + 1;
            numeroScelte = indicate;
        }
        dati += 1 + indicate;
        quanti -= 1 + indicate;
    }
    const std::string testo(reinterpret_cast<const char*>(dati), quanti);

    Lettore lettore(testo);
    // Each read that does not report the end takes at least one byte, so the
    // reads are bounded by the size of the input; the model checks that.
    std::size_t letture = 0;
    bool finito = false;
    while (!finito) {
        finito = lettore.leggi(scelte[letture % numeroScelte]);
        letture++;
        verifica(letture <= 2 * testo.size() + 2, "each read takes at least one byte", testo, testo.size());
    }
    // At the end, every read reports the end again, and the input stays there.
    for (int volta = 0; volta < 2; volta++) {
        verifica(lettore.intero() == Esito::finito, "the end stays the end (integer)", testo, testo.size());
        verifica(lettore.reale() == Esito::finito, "the end stays the end (real)", testo, testo.size());
        verifica(lettore.parola(20) == Esito::finito, "the end stays the end (word)", testo, testo.size());
        verifica(lettore.carattere() == Esito::finito, "the end stays the end (character)", testo, testo.size());
    }
    return 0;
}
