// Token input, prompts and formatted output of the console helpers, on
// buffers of their own; the numbers of a text file.
#include "console.h"
#include "interno.h"
#include "in_memoria.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <new>
#include <string>
#include <vector>

#if !defined(_WIN32)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

using dettaglio::Esito;

// Output into a string, through a buffer of its own.
struct Uscita {
    std::string testo;
    std::unique_ptr<dettaglio::BufferUscita> buffer = std::make_unique<dettaglio::BufferUscita>();

    Uscita() { dettaglio::preparaUscita(*buffer, versoTesto, &testo); }

    const std::string& finale()
    {
        dettaglio::svuota(*buffer);
        return testo;
    }
};

// Input from a text, tied to an output when one is given.
struct Ingresso {
    Testo sorgente;
    std::unique_ptr<dettaglio::BufferIngresso> buffer = std::make_unique<dettaglio::BufferIngresso>();

    explicit Ingresso(std::string testo, std::size_t pezzo = 1 << 20, Uscita* legata = nullptr)
        : sorgente{std::move(testo), pezzo}
    {
        dettaglio::preparaIngresso(*buffer, daTesto, &sorgente, legata ? legata->buffer.get() : nullptr, false);
    }

    operator dettaglio::BufferIngresso&() { return *buffer; }

    // What no read has taken.
    std::string resto()
    {
        std::string testo;
        for (int c = dettaglio::prendiCarattere(*buffer); c != EOF; c = dettaglio::prendiCarattere(*buffer))
            testo += static_cast<char>(c);
        return testo;
    }
};

// One number read by the reader of its kind, the value it gives widened to a
// double: the start value stays when the read gives none.
using Lettore = Esito (*)(dettaglio::BufferIngresso&, double&);

template <class Numero, Esito (*leggiNumero)(dettaglio::BufferIngresso&, Numero&)>
Esito leggiCome(dettaglio::BufferIngresso& ingresso, double& valore)
{
    Numero letto = static_cast<Numero>(valore);
    Esito esito = leggiNumero(ingresso, letto);
    valore = static_cast<double>(letto);
    return esito;
}

const Lettore intero = leggiCome<int, dettaglio::leggiIntero>;
const Lettore reale = leggiCome<float, dettaglio::leggiReale>;

struct CasoNumero {
    Lettore leggi;
    const char* ingresso;
    Esito esito;
    double valore;
    const char* resto;
};

void PrintTo(const CasoNumero& caso, std::ostream* uscita)
{
    *uscita << (caso.leggi == intero ? "integer" : "real") << " from \"" << caso.ingresso << '"';
}

class Numero : public testing::TestWithParam<CasoNumero> {};

// Whole, and a byte at a time, so that every token also meets the end of
// the buffer at each of its characters.
TEST_P(Numero, TakesOneTokenAndLeavesTheRest)
{
    const CasoNumero& caso = GetParam();
    for (std::size_t pezzo : {std::size_t{1} << 20, std::size_t{1}}) {
        Ingresso ingresso(caso.ingresso, pezzo);
        const double iniziale = -12345;
        double valore = iniziale;
        EXPECT_EQ(caso.leggi(ingresso, valore), caso.esito) << pezzo;
        EXPECT_EQ(valore, caso.esito == Esito::letto ? caso.valore : iniziale) << pezzo;
        EXPECT_EQ(ingresso.resto(), caso.resto) << pezzo;
    }
}

const float subitoSopraUno = 1.00000011920928955078125f;

const CasoNumero casiNumeri[] = {
    {intero, "42", Esito::letto, 42, ""},
    {intero, "  \t\n-17 5", Esito::letto, -17, " 5"},
    {intero, "+5", Esito::letto, 5, ""},
    {intero, "007", Esito::letto, 7, ""},
    {intero, "-0", Esito::letto, 0, ""},
    {intero, "2147483647", Esito::letto, 2147483647, ""},
    {intero, "-2147483648", Esito::letto, interoMinimo, ""},
    {intero, "00000000000000000000002147483647", Esito::letto, 2147483647, ""},
    {intero, "12abc def", Esito::letto, 12, "abc def"},
    {intero, "12.5", Esito::letto, 12, ".5"},
    {intero, "3\r\n4", Esito::letto, 3, "\r\n4"},
    {intero, "\v\f\r9", Esito::letto, 9, ""},
    // Not a number, or out of range: the whole run of characters goes.
    {intero, "abc 4", Esito::malformato, 0, " 4"},
    {intero, "- 4", Esito::malformato, 0, " 4"},
    {intero, "+", Esito::malformato, 0, ""},
    {intero, "x12 4", Esito::malformato, 0, " 4"},
    {intero, ".5 4", Esito::malformato, 0, " 4"},
    {intero, "--5 4", Esito::malformato, 0, " 4"},
    {intero, "2147483648 4", Esito::malformato, 0, " 4"},
    // A digit after the largest integer takes the number past it too.
    {intero, "21474836470 4", Esito::malformato, 0, " 4"},
    {intero, "-2147483649 4", Esito::malformato, 0, " 4"},
    {intero, "99999999999999999999999999abc\t4", Esito::malformato, 0, "\t4"},
    // The end of input, with or without white space before it.
    {intero, "", Esito::finito, 0, ""},
    {intero, " \t\r\n\v\f", Esito::finito, 0, ""},
    // A real is the nearest single-precision real to the number typed.
    {reale, "7.5", Esito::letto, 7.5f, ""},
    {reale, ".5", Esito::letto, 0.5f, ""},
    {reale, "7.", Esito::letto, 7.0f, ""},
    {reale, "-.25x", Esito::letto, -0.25f, "x"},
    {reale, "+10", Esito::letto, 10.0f, ""},
    {reale, "1e-3", Esito::letto, 0.001f, ""},
    {reale, "2.5E+2", Esito::letto, 250.0f, ""},
    {reale, "0.1", Esito::letto, 0.1f, ""},
    {reale, "000.000", Esito::letto, 0.0f, ""},
    {reale, "3.4028235e38", Esito::letto, 3.4028235e38f, ""},
    {reale, "1e-50", Esito::letto, 0.0f, ""},
    {reale, "7,5", Esito::letto, 7.0f, ",5"},
    {reale, "0x10", Esito::letto, 0.0f, "x10"},
    // Exact integers beyond 2^24 round to even; short decimals to the nearest real.
    {reale, "16777217", Esito::letto, 16777216.0f, ""},
    {reale, "16777219", Esito::letto, 16777220.0f, ""},
    {reale, "123456789", Esito::letto, 123456792.0f, ""},
    {reale, "-7.25", Esito::letto, -7.25f, ""},
    {reale, "0.3", Esito::letto, 0.3f, ""},
    {reale, "9.9999999", Esito::letto, 9.9999999f, ""},
    {reale, "1e10", Esito::letto, 1e10f, ""},
    {reale, "0.0000000001", Esito::letto, 1e-10f, ""},
    {reale, "0.00000000001", Esito::letto, 1e-11f, ""},
    {reale, "1234567890123456", Esito::letto, 1234567890123456.0f, ""},
    // Just above and just below the halfway point between 1 and the next real:
    // rounding through a double would give 1 for both.
    {reale, "1.0000000596046447753906251", Esito::letto, subitoSopraUno, ""},
    {reale, "1.0000000596046447753906249", Esito::letto, 1.0f, ""},
    {reale, "1.000000059604644775390625000000000000000000000000000000000000000000000000000000000000000000000000000"
     "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000001",
     Esito::letto, subitoSopraUno, ""},
    // Either side of halfway between the largest real and the next power of
    // two; the smallest subnormal, and numbers either side of half of it.
    {reale, "3.4028235677973367e38 1", Esito::malformato, 0, " 1"},
    {reale, "3.4028235677973366e38", Esito::letto, 3.4028235e38f, ""},
    {reale, "1.4e-45", Esito::letto, 1.4e-45f, ""},
    {reale, "7.1e-46", Esito::letto, 1.4e-45f, ""},
    {reale, "7e-46", Esito::letto, 0.0f, ""},
    {reale, "-1e-50", Esito::letto, -0.0f, ""},
    {reale, "0.00000000000000000000000000000000000000000000000000000000001e58", Esito::letto, 0.1f, ""},
    // Not numbers: the whole run goes.
    {reale, "inf 1", Esito::malformato, 0, " 1"},
    {reale, "nan 1", Esito::malformato, 0, " 1"},
    {reale, "- 1", Esito::malformato, 0, " 1"},
    {reale, ". 1", Esito::malformato, 0, " 1"},
    {reale, ",5 1", Esito::malformato, 0, " 1"},
    {reale, "1e 1", Esito::malformato, 0, " 1"},
    {reale, "1e+x 1", Esito::malformato, 0, " 1"},
    {reale, "1e39 1", Esito::malformato, 0, " 1"},
    {reale, "-1e99999abc 1", Esito::malformato, 0, " 1"},
    // An exponent beyond 64 bits is still far beyond the range of a real.
    {reale, "1e9223372036854775808 1", Esito::malformato, 0, " 1"},
    {reale, "", Esito::finito, 0, ""},
};

INSTANTIATE_TEST_SUITE_P(Casi, Numero, testing::ValuesIn(casiNumeri));

// The same pseudo-random cases at every run: prossimo(n) is 0 to n - 1.
struct Casuale {
    unsigned long long seme;

    int operator()(int quanti)
    {
        seme = seme * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((seme >> 33) % static_cast<unsigned long long>(quanti));
    }
};

// Short numbers are converted without strtof: they must still give what it gives.
TEST(Reale, ShortNumbersGiveWhatStrtofGives)
{
    Casuale prossimo{12345};
    for (int caso = 0; caso < 200000; caso++) {
        char testo[64];
        if (caso % 2 == 0) {
            // As many digits as the short way takes of a point halfway between
            // two neighbouring reals, the hardest numbers to round.
            float reale = static_cast<float>(1 + prossimo(1 << 23)) * std::ldexp(1.0f, prossimo(50) - 33);
            double mezzo = (static_cast<double>(reale) + std::nextafter(reale, 2 * reale)) / 2;
            int esponente = static_cast<int>(std::floor(std::log10(mezzo)));
            int decimali = esponente + 10 < 14 ? esponente + 10 : 14;
            std::snprintf(testo, sizeof testo, "%.*e", decimali < 0 ? 0 : decimali, mezzo);
        } else {
            int lunghezza = 0;
            if (prossimo(2) == 0)
                testo[lunghezza++] = '-';
            int cifre = 1 + prossimo(16);
            int punto = prossimo(cifre + 1);
            for (int i = 0; i < cifre; i++) {
                if (i == punto && i > 0)
                    testo[lunghezza++] = '.';
                testo[lunghezza++] = static_cast<char>('0' + prossimo(10));
            }
            if (prossimo(4) == 0)
                lunghezza += std::snprintf(testo + lunghezza, sizeof testo - static_cast<std::size_t>(lunghezza),
                                           "e%d", prossimo(25) - 12);
            testo[lunghezza] = '\0';
        }

        Ingresso ingresso(testo);
        float valore = 0.0f;
        ASSERT_EQ(dettaglio::leggiReale(ingresso, valore), Esito::letto) << testo;
        ASSERT_EQ(valore, std::strtof(testo, nullptr)) << testo;
    }
}

// Long numbers take the library's way, from_chars or strtof, through a
// bounded text: the exact halfway point between two neighbouring reals, and
// the same with a nonzero digit far past the digits the text keeps, or cut
// just short of its last digit, must round as the C library rounds them.
TEST(Reale, LongNumbersAtHalfwayPointsGiveWhatStrtofGives)
{
    Casuale prossimo{54321};
    for (int caso = 0; caso < 20000; caso++) {
        const float reale = static_cast<float>(1 + prossimo(1 << 24)) * std::ldexp(1.0f, prossimo(250) - 150);
        const double mezzo = (static_cast<double>(reale) + std::nextafter(reale, 2 * reale)) / 2;
        char esatto[1200];
        // A double's decimal expansion ends within 767 digits: this is exact.
        std::snprintf(esatto, sizeof esatto, "%.780e", mezzo);
        std::string cifre(esatto);
        const std::string::size_type e = cifre.find('e');
        std::string mantissa = cifre.substr(0, e);
        const std::string esponente = cifre.substr(e);
        while (mantissa.back() == '0')
            mantissa.pop_back();
        const std::string varianti[] = {
            mantissa + esponente,
            mantissa + std::string(static_cast<std::size_t>(prossimo(300)), '0') + "1" + esponente,
            mantissa.substr(0, mantissa.size() - 1) + esponente,
        };
        for (const std::string& testo : varianti) {
            Ingresso ingresso(testo);
            float valore = 0.0f;
            ASSERT_EQ(dettaglio::leggiReale(ingresso, valore), Esito::letto) << testo;
            ASSERT_EQ(valore, std::strtof(testo.c_str(), nullptr)) << testo;
        }
    }
}

TEST(Parola, KeepsWhatFitsAndDropsTheRestOfTheRun)
{
    Ingresso ingresso("  casa\r\n0123456789012345678901234 fine\xe8");
    char slot[20];

    ASSERT_EQ(dettaglio::leggiParola(ingresso, slot, sizeof slot), Esito::letto);
    EXPECT_STREQ(slot, "casa");
    ASSERT_EQ(dettaglio::leggiParola(ingresso, slot, sizeof slot), Esito::letto);
    EXPECT_STREQ(slot, "0123456789012345678");
    ASSERT_EQ(dettaglio::leggiParola(ingresso, slot, sizeof slot), Esito::letto);
    EXPECT_STREQ(slot, "fine\xe8");
    EXPECT_EQ(dettaglio::leggiParola(ingresso, slot, sizeof slot), Esito::finito);
    EXPECT_EQ(dettaglio::leggiParola(ingresso, slot, sizeof slot), Esito::finito);
}

TEST(Parola, NeverWritesPastItsSlot)
{
    Ingresso ingresso("abcdefghijklmnopqrstuvwxyz");
    char slot[16 + 4];
    std::fill(std::begin(slot), std::end(slot), '#');

    ASSERT_EQ(dettaglio::leggiParola(ingresso, slot, 16), Esito::letto);
    EXPECT_STREQ(slot, "abcdefghijklmno");
    EXPECT_EQ(std::string(slot + 16, 4), "####");
}

TEST(Carattere, SkipsWhiteSpaceAndTakesOneCharacter)
{
    Ingresso ingresso(" \n\tsS");
    char carattere = 0;

    ASSERT_EQ(dettaglio::leggiCarattere(ingresso, carattere), Esito::letto);
    EXPECT_EQ(carattere, 's');
    ASSERT_EQ(dettaglio::leggiCarattere(ingresso, carattere), Esito::letto);
    EXPECT_EQ(carattere, 'S');
    EXPECT_EQ(dettaglio::leggiCarattere(ingresso, carattere), Esito::finito);
}

// The output reaches its destination before the input is asked for more,
// and only then.
TEST(Ingresso, FlushesItsOutputBeforeItAsksForMore)
{
    Uscita uscita;
    Ingresso ingresso("1 2 3", 4, &uscita);
    int valore = 0;

    scriviTestoSu(*uscita.buffer, "a");
    EXPECT_EQ(dettaglio::leggiIntero(ingresso, valore), Esito::letto);
    EXPECT_EQ(uscita.testo, "a");
    scriviTestoSu(*uscita.buffer, "b");
    EXPECT_EQ(dettaglio::leggiIntero(ingresso, valore), Esito::letto);
    EXPECT_EQ(uscita.testo, "a");
    // "3" is in the next piece.
    EXPECT_EQ(dettaglio::leggiIntero(ingresso, valore), Esito::letto);
    EXPECT_EQ(valore, 3);
    EXPECT_EQ(uscita.testo, "ab");
}

// A failed read is kept with its cause, and the input has ended for good:
// the source is not asked again.
long guasta(void* da, char*, std::size_t)
{
    ++*static_cast<int*>(da);
    errno = EIO;
    return -1;
}

TEST(Ingresso, KeepsAFailedReadWithItsCause)
{
    int richieste = 0;
    auto buffer = std::make_unique<dettaglio::BufferIngresso>();
    dettaglio::preparaIngresso(*buffer, guasta, &richieste, nullptr, false);
    int valore = 0;
    EXPECT_EQ(dettaglio::leggiIntero(*buffer, valore), Esito::finito);
    EXPECT_EQ(dettaglio::leggiIntero(*buffer, valore), Esito::finito);
    EXPECT_EQ(buffer->errore, EIO);
    EXPECT_EQ(richieste, 1);
}

// The end of the input is kept too: a terminal, asked again, would wait for
// more after the end the user typed.
long finitaPoiAltro(void* da, char* dove, std::size_t)
{
    if (++*static_cast<int*>(da) == 1)
        return 0;
    *dove = '7';
    return 1;
}

TEST(Ingresso, KeepsTheEndOfInput)
{
    int richieste = 0;
    auto buffer = std::make_unique<dettaglio::BufferIngresso>();
    dettaglio::preparaIngresso(*buffer, finitaPoiAltro, &richieste, nullptr, false);
    int valore = 0;
    EXPECT_EQ(dettaglio::leggiIntero(*buffer, valore), Esito::finito);
    EXPECT_EQ(dettaglio::prendiCarattere(*buffer), EOF);
    EXPECT_TRUE(buffer->finito);
    EXPECT_EQ(buffer->errore, 0);
    EXPECT_EQ(richieste, 1);
}

TEST(Richiesta, WritesThePromptAgainUntilTheAnswerIsAccepted)
{
    Ingresso ingresso("abc 0 11 -3 7 5 9");
    Uscita uscita;

    EXPECT_EQ(chiediInteroDa(ingresso, *uscita.buffer, 1, 10, "Quanti <max %d>? ", 10), 7);
    std::string prompt = "Quanti <max 10>? ";
    EXPECT_EQ(uscita.finale(), prompt + prompt + prompt + prompt + prompt);
    EXPECT_EQ(ingresso.resto(), " 5 9");
}

// A prompt is on the screen before the program waits for its answer, even
// with the input tied to no output; when its answer has come already it
// stays in the buffer, to go on in a block with what follows.
struct Osservata {
    Testo testo;
    const std::string* schermo;
    std::vector<std::string> vistoAlleLetture;
};

long daOsservata(void* da, char* dove, std::size_t quanti)
{
    Osservata& sorgente = *static_cast<Osservata*>(da);
    sorgente.vistoAlleLetture.push_back(*sorgente.schermo);
    return daTesto(&sorgente.testo, dove, quanti);
}

TEST(Richiesta, GoesOutBeforeTheWaitForItsAnswerAndOnlyThen)
{
    Uscita uscita;
    Osservata sorgente{{"1 \t", 3}, &uscita.testo, {}};
    auto ingresso = std::make_unique<dettaglio::BufferIngresso>();
    dettaglio::preparaIngresso(*ingresso, daOsservata, &sorgente, nullptr, false);
    // "1 \t", then " 2 3", then the end.
    EXPECT_EQ(chiediInteroDa(*ingresso, *uscita.buffer, 0, 9, "a? "), 1);
    sorgente.testo = {" 2 3", 4, 0};
    EXPECT_EQ(chiediInteroDa(*ingresso, *uscita.buffer, 0, 9, "b%d? ", 2), 2);
    EXPECT_EQ(chiediInteroDa(*ingresso, *uscita.buffer, 0, 9, "c? "), 3);
    EXPECT_EQ(uscita.testo, "a? b2? ");
    // The third read looks past the "3" already there, for the end of it.
    EXPECT_EQ(sorgente.vistoAlleLetture, (std::vector<std::string>{"a? ", "a? b2? ", "a? b2? "}));
    EXPECT_EQ(uscita.finale(), "a? b2? c? ");
}

TEST(Richiesta, RealsSkipMalformedTokens)
{
    Ingresso ingresso("7,5 x 8.25");
    Uscita uscita;

    EXPECT_EQ(chiediRealeDa(ingresso, *uscita.buffer, "voto: "), 7.0f);
    EXPECT_EQ(chiediRealeDa(ingresso, *uscita.buffer, "voto: "), 8.25f);
    EXPECT_EQ(uscita.finale(), "voto: voto: voto: voto: ");
}

TEST(Richiesta, EndOfInputEndsTheProgramWithStatusOne)
{
    Ingresso ingresso("abc");
    Uscita uscita;
    EXPECT_EXIT(chiediInteroDa(ingresso, *uscita.buffer, 1, 10, "? "), testing::ExitedWithCode(1), "");
}

// What the formatted output writes, through a buffer of its own.
[[gnu::format(printf, 1, 2)]] std::string testo(const char* formato, ...)
{
    Uscita uscita;
    std::va_list valori;
    va_start(valori, formato);
    dettaglio::scriviTesto(*uscita.buffer, formato, valori);
    va_end(valori);
    return uscita.finale();
}
TEST(Testo, FillsEachDirective)
{
    EXPECT_EQ(testo("[%d|%2d|%2d|%2d|%2d]", -2147483647 - 1, 5, 12, 123, -1), "[-2147483648| 5|12|123|-1]");
    EXPECT_EQ(testo("[%d x %d=%lld]", 50000, 50000, 2500000000LL), "[50000 x 50000=2500000000]");
    EXPECT_EQ(testo("[%lld|%lld]", 1099511627776LL, -9223372036854775807LL - 1),
              "[1099511627776|-9223372036854775808]");
    EXPECT_EQ(testo("[%s %.2f %.2f %.2f]", "parola", 48.0f, -0.5f, 2.675), "[parola 48.00 -0.50 2.67]");
    EXPECT_EQ(testo("%s", ""), "");
}

// A directive the console does not know is a fault of the program that
// wrote it, which the compiler's check of printf's formats lets through:
// the console names the format on standard error and aborts, even where the
// rest of the text would fit. A value of another kind, or one too many or
// too few, does not compile (see formati.cmake).
class FormatoErrato : public testing::TestWithParam<const char*> {};

TEST_P(FormatoErrato, EndsTheProgramNamingTheFormat)
{
    const char* formato = GetParam();
    const std::string errore = std::string("^formato non valido: ") + formato + "\n$";
    EXPECT_DEATH(testo(formato, 7, 8), errore);
    EXPECT_DEATH(scriviTesto(formato, 7, 8), errore);
}

// Each takes at most the two integers it is given before the directive the
// console refuses.
const char* const formatiErrati[] = {
    "%x", "%d %x %d", "%2x", "%5d", "%ld", "%lx", "%2lld", "%", "%l", "%ll", "%d%lf", "%.2", "%.2d",
    "0123456789abcdefg%x", "%d0123456789abcdefg%", "abc%",
};

INSTANTIATE_TEST_SUITE_P(Casi, FormatoErrato, testing::ValuesIn(formatiErrati));

TEST(Testo, WritesEveryIntegerAsItsDecimalDigits)
{
    const long long valori[] = {0, 1, -1, 9, 10, -10, 99, 100, 12345678, 99999999, 100000000, -100000000,
                                2147483647, -2147483647 - 1, 4294967295LL, 4294967296LL, 2500000000LL,
                                999999999999999999LL, 1000000000000000000LL, 9223372036854775807LL,
                                -9223372036854775807LL - 1};
    for (long long valore : valori) {
        std::string cifre = std::to_string(valore);
        EXPECT_EQ(testo("%lld", valore), cifre);
        if (valore >= -2147483647 - 1 && valore <= 2147483647) {
            const int corto = static_cast<int>(valore);
            EXPECT_EQ(testo("%d|%2d", corto, corto), cifre + "|" + (cifre.size() < 2 ? " " : "") + cifre);
        }
    }
}

// A number, a word or a real may fall at any place of the buffer, its end
// included, and must never run past it.
TEST(Testo, KeepsEveryByteAtTheEndOfTheBuffer)
{
    for (int lunghezza = 65536 - 340; lunghezza <= 65536 + 2; lunghezza++) {
        const std::string prima(static_cast<std::size_t>(lunghezza), 'a');
        Uscita uscita;
        scriviTestoSu(*uscita.buffer, "%s", prima.c_str());
        scriviTestoSu(*uscita.buffer, "%lld x%2d=%s %.2f\n", -9223372036854775807LL - 1, 5, "parola", 1e300);
        std::string atteso = prima + "-9223372036854775808 x 5=parola ";
        char reale[400];
        std::snprintf(reale, sizeof reale, "%.2f\n", 1e300);
        ASSERT_EQ(uscita.finale(), atteso + reale) << lunghezza;
    }
}

TEST(Testo, KeepsAWordLongerThanTheBuffer)
{
    std::string parola(200000, 'x');
    parola[123456] = 'y';
    EXPECT_EQ(testo("<%s>", parola.c_str()), "<" + parola + ">");
}

// Standard output's own buffer into a string, for as long as it lives:
// what scriviTesto and scriviCarattere write there, and the largest block
// handed on at once, which no write past the buffer's end may make larger
// than the buffer.
struct UscitaStandard {
    std::string testo;
    std::size_t bloccoMassimo = 0;
    dettaglio::BufferUscita& buffer = dettaglio::uscitaStandard;
    const dettaglio::BufferUscita::Destinazione destinazione = buffer.destinazione;

    static bool verso(void* uscita, const char* testo, std::size_t quanti)
    {
        UscitaStandard& questa = *static_cast<UscitaStandard*>(uscita);
        questa.bloccoMassimo = std::max(questa.bloccoMassimo, quanti);
        questa.testo.append(testo, quanti);
        return true;
    }

    UscitaStandard()
    {
        dettaglio::svuota(buffer);
        dettaglio::preparaUscita(buffer, verso, this);
    }
    ~UscitaStandard() { dettaglio::preparaUscita(buffer, destinazione, nullptr); }

    const std::string& finale()
    {
        dettaglio::svuota(buffer);
        return testo;
    }
};

// scriviTesto takes a short way for runs of text of up to 16 bytes and the
// numbers after them, and hands the rest on: each call below, with every
// place of the buffer's end falling in it, the longest real's room included.
struct ScritturaStandard {
    void (*scrivi)();
    const char* atteso;
};

const ScritturaStandard scrittureStandard[] = {
    {[] { scriviTesto("[%d|%2d|%2d|%lld]", -2147483647 - 1, 5, -1, -9223372036854775807LL - 1); },
     "[-2147483648| 5|-1|-9223372036854775808]"},
    {[] { scriviTesto("0123456789abcde%d|0123456789abcdef%lld|", 1, 22LL); }, "0123456789abcde1|0123456789abcdef22|"},
    {[] { scriviTesto("0123456789abcdef%lld", -9223372036854775807LL - 1); },
     "0123456789abcdef-9223372036854775808"},
    // The 17th byte of a run is text, even where a directive's letter follows.
    {[] { scriviTesto("0123456789abcdefgd%2d\n", 3); }, "0123456789abcdefgd 3\n"},
    {[] { scriviTesto("0123456789abcdef"); }, "0123456789abcdef"},
    {[] { scriviTesto("%s %.2f=%d%s", "parola", 2.675, 12345, ""); }, "parola 2.67=12345"},
    {[] { scriviTesto("%d.%.2f", 7, -0.5f); }, "7.-0.50"},
    // 2 to the 200th, exact in a double: 61 digits, more than the room of
    // a run and a number.
    {[] { scriviTesto("%.2f|", 1606938044258990275541962092341162602522202993782792835301376.0); },
     "1606938044258990275541962092341162602522202993782792835301376.00|"},
};

TEST(Testo, StandardOutputKeepsEveryRunAndNumberAtEveryPlaceOfTheBuffer)
{
    for (const ScritturaStandard& scrittura : scrittureStandard) {
        for (int lunghezza = 65536 - 340; lunghezza <= 65536 + 2; lunghezza++) {
            UscitaStandard uscita;
            for (int i = 0; i < lunghezza; i++)
                scriviCarattere('.');
            scrittura.scrivi();
            ASSERT_EQ(uscita.finale(), std::string(static_cast<std::size_t>(lunghezza), '.') + scrittura.atteso)
                << lunghezza;
            ASSERT_LE(uscita.bloccoMassimo, sizeof uscita.buffer.area) << scrittura.atteso << " at " << lunghezza;
        }
    }
}

// One character at a time, in standard output's own buffer, across its end
// again and again, mixed with formatted output.
TEST(Testo, KeepsEveryCharacterWrittenOneAtATime)
{
    UscitaStandard uscita;
    std::string atteso;
    for (int i = 0; i < 300000; i++) {
        const char carattere = static_cast<char>('a' + i % 26);
        scriviCarattere(carattere);
        atteso += carattere;
        if (i % 1000 == 0) {
            scriviTesto("%d ", i);
            atteso += std::to_string(i) + ' ';
        }
    }
    EXPECT_EQ(uscita.finale(), atteso);
}

// Two decimals of the exact value, rounded to the nearest, a value halfway
// between two going to the even one; a real is widened to double first.
TEST(Testo, WritesTwoDecimalsOfARealHalfwayToEven)
{
    const struct {
        double valore;
        const char* atteso;
    } casi[] = {
        {0.125f, "0.12"}, {0.375f, "0.38"}, {-0.625f, "-0.62"}, {0.1f, "0.10"}, {123.456f, "123.46"},
        {-0.001f, "-0.00"}, {-2.0f, "-2.00"}, {1e-40f, "0.00"}, {740740736.0f, "740740736.00"},
        {1e15f, "999999986991104.00"}, {-1e20f, "-100000002004087734272.00"}, {1e15, "1000000000000000.00"},
        // A little below their decimal text, as a double and as a real.
        {2.675, "2.67"}, {2.675f, "2.67"}, {0.005f, "0.00"}, {0.015f, "0.01"}, {48.0f, "48.00"},
        // The sign of a negative zero is kept, by either way of writing.
        {-0.0f, "-0.00"}, {-0.0, "-0.00"}, {-1e300 * 0.0, "-0.00"}, {0.0, "0.00"},
    };
    for (const auto& caso : casi)
        EXPECT_EQ(testo("%.2f", caso.valore), caso.atteso) << caso.valore;
}

// The numbers of a file, as fscanf(file, "%d\t") takes them: each followed
// by white space or the end of the file.
struct CasoFile {
    const char* contenuto;
    std::vector<int> numeri;
    bool allaFine; // the end of the file after the numbers, or a token that is not one
};

TEST(File, TakesTheIntegersUpToTheEndOrTheFirstOtherToken)
{
    const CasoFile casi[] = {
        {"", {}, true},
        {" \t\r\n", {}, true},
        {"1 2 3 ", {1, 2, 3}, true},
        {"  -7\t+8\n\n9", {-7, 8, 9}, true},
        {"2147483647 -2147483648 ", {2147483647, interoMinimo}, true},
        {"1 2147483648 3", {1}, false},
        {"1 -2147483649", {1}, false},
        {"5 12abc 7", {5}, false},
        {"5 x", {5}, false},
        {"- 5", {}, false},
        {"4 5.5", {4}, false},
    };
    for (const CasoFile& caso : casi) {
        std::FILE* file = std::tmpfile();
        ASSERT_NE(file, nullptr);
        std::fputs(caso.contenuto, file);
        std::rewind(file);
        std::vector<int> letti;
        int numero = -99;
        bool finito = false;
        while (!(finito = fineFile(file))) {
            if (!leggiIntero(file, numero))
                break;
            letti.push_back(numero);
        }
        EXPECT_EQ(letti, caso.numeri) << caso.contenuto;
        EXPECT_EQ(finito, caso.allaFine) << caso.contenuto;
        if (!finito) {
            EXPECT_EQ(numero, caso.numeri.empty() ? -99 : caso.numeri.back()) << caso.contenuto;
        }
        std::fclose(file);
    }
}

// Many blocks of the file, one file after another in the same place, each
// read from its own start.
TEST(File, ReadsEveryNumberOfLargeFilesOneAfterAnother)
{
    for (int volta = 0; volta < 3; volta++) {
        std::FILE* file = std::tmpfile();
        ASSERT_NE(file, nullptr);
        long long atteso = 0;
        for (int i = 0; i < 100000; i++) {
            std::fprintf(file, "%d ", i * 7919 - 300000000 + volta);
            atteso += i * 7919 - 300000000 + volta;
        }
        std::rewind(file);
        long long somma = 0;
        int quanti = 0;
        int numero = 0;
        while (!fineFile(file)) {
            ASSERT_TRUE(leggiIntero(file, numero)) << quanti;
            somma += numero;
            quanti++;
        }
        EXPECT_EQ(quanti, 100000);
        EXPECT_EQ(somma, atteso);
        std::fclose(file);
    }
}

// Each read leaves the file at the first character it did not take: after
// a number, past the white space that follows it; after the check for the
// end, at the next token. The file's own getc sees the rest.
TEST(File, LeavesTheFileAtTheFirstCharacterNotTaken)
{
    const struct {
        const char* contenuto;
        bool primaLaFine; // fineFile first, then leggiIntero
        const char* resto;
    } casi[] = {
        {"12   x", false, "x"},
        {"12 \t\n\r 34 ", false, "34 "},
        {"-5\n", false, ""},
        {"   7 8", true, "8"},
        {"\n\n-2147483648\t\tz", true, "z"},
    };
    for (const auto& caso : casi) {
        std::FILE* file = std::tmpfile();
        ASSERT_NE(file, nullptr);
        std::fputs(caso.contenuto, file);
        std::rewind(file);
        int numero = 0;
        if (caso.primaLaFine) {
            EXPECT_FALSE(fineFile(file)) << caso.contenuto;
        }
        EXPECT_TRUE(leggiIntero(file, numero)) << caso.contenuto;
        std::string resto;
        for (int c = std::getc(file); c != EOF; c = std::getc(file))
            resto += static_cast<char>(c);
        EXPECT_EQ(resto, caso.resto) << caso.contenuto;
        std::fclose(file);
    }
}

// A file that cannot be read is not at its end, and gives no number.
TEST(File, AFileThatCannotBeReadHasNoEndAndNoNumber)
{
    std::FILE* cartella = std::fopen("/", "r");
    if (cartella == nullptr)
        GTEST_SKIP() << "a folder cannot be opened as a file here";
    int numero = 5;
    EXPECT_FALSE(fineFile(cartella));
    EXPECT_FALSE(leggiIntero(cartella, numero));
    EXPECT_EQ(numero, 5);
    std::fclose(cartella);
}

#if defined(__GLIBC__)
// The numbers file gives "12" and then cannot be read, as a terminal does
// once it has gone: the digits were cut by the error, and 12 is no number
// of the file.
TEST(File, DigitsCutByAReadErrorAreNoNumber)
{
    int letture = 0;
    cookie_io_functions_t funzioni = {};
    funzioni.read = [](void* dati, char* dove, std::size_t quanti) -> ssize_t {
        if ((*static_cast<int*>(dati))++ == 0 && quanti >= 2) {
            std::memcpy(dove, "12", 2);
            return 2;
        }
        errno = EIO;
        return -1;
    };
    std::FILE* file = fopencookie(&letture, "r", funzioni);
    ASSERT_NE(file, nullptr);
    int numero = 5;
    EXPECT_FALSE(leggiIntero(file, numero));
    EXPECT_EQ(numero, 5);
    EXPECT_EQ(letture, 2);
    std::fclose(file);
}
#endif

}

#if !defined(_WIN32)
// The pause's key taken, its newline is on standard output at once, before
// whatever the program does next.
TEST(Pausa, WritesTheNewlineAfterItsKeyAtOnce)
{
    EXPECT_EXIT(
        {
            int ingresso[2];
            int uscita[2];
            if (pipe(ingresso) != 0 || pipe(uscita) != 0 || write(ingresso[1], "xy", 2) != 2)
                std::_Exit(2);
            dup2(ingresso[0], STDIN_FILENO);
            dup2(uscita[1], STDOUT_FILENO);
            pausa();
            const std::string atteso = "Premere un tasto per continuare . . . \n";
            char visto[200];
            fcntl(uscita[0], F_SETFL, O_NONBLOCK);
            const ssize_t letti = read(uscita[0], visto, sizeof visto);
            std::_Exit(letti == static_cast<ssize_t>(atteso.size()) && std::memcmp(visto, atteso.data(), atteso.size()) == 0
                           ? 0
                           : 1);
        },
        testing::ExitedWithCode(0), "");
}
#endif

// An exception that leaves a program, a failed allocation above all, ends
// it with status 1 and its line on standard error.
TEST(Eccezione, AFailedAllocationEndsTheProgramWithStatusOne)
{
    // std::terminate with the exception in hand, as when one leaves main.
    EXPECT_EXIT(
        {
            try {
                throw std::bad_alloc();
            } catch (...) {
                std::terminate();
            }
        },
        testing::ExitedWithCode(1), ": errore di memoria: memoria insufficiente\n$");
    EXPECT_EXIT(
        {
            try {
                throw 7;
            } catch (...) {
                std::terminate();
            }
        },
        testing::ExitedWithCode(1), ": errore interno: eccezione inattesa\n$");
}

// The console knows no directive but its own: one it does not know ends the
// program, naming the format, even where the rest of the text would fit.
TEST(FormatoNonAdatto, EndsTheProgramForAnUnknownDirective)
{
    EXPECT_DEATH(scriviTesto("%2x", 7), "formato non valido: %2x\n");
    EXPECT_DEATH(scriviTesto("%.2g", 7.5), "formato non valido: %\\.2g\n");
    EXPECT_DEATH(scriviTesto("%.3f", 7.5), "formato non valido: %\\.3f\n");
}
