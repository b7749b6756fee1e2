// Token input, prompts and formatted output of the console helpers, on strings.
#include "console.h"
#include "interno.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

namespace {

std::string resto(std::istringstream& ingresso)
{
    std::string testo;
    for (int c = ingresso.rdbuf()->sbumpc(); c != EOF; c = ingresso.rdbuf()->sbumpc())
        testo += static_cast<char>(c);
    return testo;
}

// One number read by the reader of its kind, the value it gives widened to a
// double: the start value stays when the read gives none.
using Lettore = Esito (*)(std::istream&, std::streambuf&, double&);

template <class Numero, Esito (*leggiNumero)(std::istream&, std::streambuf&, Numero&)>
Esito leggiCome(std::istream& ingresso, std::streambuf& uscita, double& valore)
{
    Numero letto = static_cast<Numero>(valore);
    Esito esito = leggiNumero(ingresso, uscita, letto);
    valore = static_cast<double>(letto);
    return esito;
}

const Lettore intero = leggiCome<int, leggiIntero>;
const Lettore reale = leggiCome<float, leggiReale>;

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

TEST_P(Numero, TakesOneTokenAndLeavesTheRest)
{
    const CasoNumero& caso = GetParam();
    std::istringstream ingresso(caso.ingresso);
    std::stringbuf uscita;
    const double iniziale = -12345;
    double valore = iniziale;
    EXPECT_EQ(caso.leggi(ingresso, uscita, valore), caso.esito);
    EXPECT_EQ(valore, caso.esito == Esito::letto ? caso.valore : iniziale);
    EXPECT_EQ(resto(ingresso), caso.resto);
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

// Short numbers are converted without strtof: they must still give what it gives.
TEST(Reale, ShortNumbersGiveWhatStrtofGives)
{
    unsigned long long seme = 12345;
    auto prossimo = [&seme](int quanti) {
        seme = seme * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((seme >> 33) % static_cast<unsigned long long>(quanti));
    };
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

        std::istringstream ingresso(testo);
        std::stringbuf uscita;
        float valore = 0.0f;
        ASSERT_EQ(leggiReale(ingresso, uscita, valore), Esito::letto) << testo;
        ASSERT_EQ(valore, std::strtof(testo, nullptr)) << testo;
    }
}

TEST(Parola, KeepsWhatFitsAndDropsTheRestOfTheRun)
{
    std::istringstream ingresso("  casa\r\n0123456789012345678901234 fine\xe8");
    std::stringbuf uscita;
    char slot[20];

    ASSERT_EQ(leggiParola(ingresso, uscita, slot, sizeof slot), Esito::letto);
    EXPECT_STREQ(slot, "casa");
    ASSERT_EQ(leggiParola(ingresso, uscita, slot, sizeof slot), Esito::letto);
    EXPECT_STREQ(slot, "0123456789012345678");
    ASSERT_EQ(leggiParola(ingresso, uscita, slot, sizeof slot), Esito::letto);
    EXPECT_STREQ(slot, "fine\xe8");
    EXPECT_EQ(leggiParola(ingresso, uscita, slot, sizeof slot), Esito::finito);
    EXPECT_EQ(leggiParola(ingresso, uscita, slot, sizeof slot), Esito::finito);
}

TEST(Parola, NeverWritesPastItsSlot)
{
    std::istringstream ingresso("abcdefghijklmnopqrstuvwxyz");
    std::stringbuf uscita;
    char slot[16 + 4];
    std::fill(std::begin(slot), std::end(slot), '#');

    ASSERT_EQ(leggiParola(ingresso, uscita, slot, 16), Esito::letto);
    EXPECT_STREQ(slot, "abcdefghijklmno");
    EXPECT_EQ(std::string(slot + 16, 4), "####");
}

TEST(Carattere, SkipsWhiteSpaceAndTakesOneCharacter)
{
    std::istringstream ingresso(" \n\tsS");
    std::stringbuf uscita;
    char carattere = 0;

    ASSERT_EQ(leggiCarattere(ingresso, uscita, carattere), Esito::letto);
    EXPECT_EQ(carattere, 's');
    ASSERT_EQ(leggiCarattere(ingresso, uscita, carattere), Esito::letto);
    EXPECT_EQ(carattere, 'S');
    EXPECT_EQ(leggiCarattere(ingresso, uscita, carattere), Esito::finito);
}

// Counts the flushes of the output that the reads ask for.
class Conteggio : public std::stringbuf {
public:
    int svuotamenti = 0;

protected:
    int sync() override
    {
        svuotamenti++;
        return std::stringbuf::sync();
    }
};

TEST(Ingresso, FlushesOutputOnlyWhenItWouldWait)
{
    std::istringstream ingresso("1 2 3");
    Conteggio uscita;
    int valore = 0;

    EXPECT_EQ(leggiIntero(ingresso, uscita, valore), Esito::letto);
    EXPECT_EQ(leggiIntero(ingresso, uscita, valore), Esito::letto);
    EXPECT_EQ(uscita.svuotamenti, 0);
    // The last digit is followed by nothing buffered: the reader looks further.
    EXPECT_EQ(leggiIntero(ingresso, uscita, valore), Esito::letto);
    EXPECT_GT(uscita.svuotamenti, 0);
}

TEST(Richiesta, WritesThePromptAgainUntilTheAnswerIsAccepted)
{
    std::istringstream ingresso("abc 0 11 -3 7 5 9");
    std::stringbuf destinazione;
    BufferUscita uscita(destinazione);

    EXPECT_EQ(dettaglio::chiediIntero({ingresso, uscita}, 1, 10, "Quanti <max %d>? ", {10}), 7);
    uscita.pubsync();
    std::string prompt = "Quanti <max 10>? ";
    EXPECT_EQ(destinazione.str(), prompt + prompt + prompt + prompt + prompt);
    EXPECT_EQ(resto(ingresso), " 5 9");
}

TEST(Richiesta, RealsSkipMalformedTokens)
{
    std::istringstream ingresso("7,5 x 8.25");
    std::stringbuf destinazione;
    BufferUscita uscita(destinazione);

    EXPECT_EQ(dettaglio::chiediReale({ingresso, uscita}, "voto: ", {}), 7.0f);
    EXPECT_EQ(dettaglio::chiediReale({ingresso, uscita}, "voto: ", {}), 8.25f);
    uscita.pubsync();
    EXPECT_EQ(destinazione.str(), "voto: voto: voto: voto: ");
}

TEST(Richiesta, EndOfInputEndsTheProgramWithStatusOne)
{
    std::istringstream ingresso("abc");
    std::stringbuf destinazione;
    BufferUscita uscita(destinazione);
    EXPECT_EXIT(dettaglio::chiediIntero({ingresso, uscita}, 1, 10, "? ", {}), testing::ExitedWithCode(1), "");
}

// What the formatted output writes, through a buffer of its own.
template <class... Valori>
std::string testo(const char* formato, const Valori&... valori)
{
    std::stringbuf destinazione;
    {
        BufferUscita uscita(destinazione);
        dettaglio::scriviTesto(uscita, formato, {dettaglio::Argomento(valori)...});
    }
    return destinazione.str();
}

TEST(Testo, FillsEachDirective)
{
    EXPECT_EQ(testo("[%d|%2d|%2d|%2d|%2d]", -2147483647 - 1, 5, 12, 123, -1), "[-2147483648| 5|12|123|-1]");
    EXPECT_EQ(testo("[%d x %d=%d]", 50000, 50000, 2500000000LL), "[50000 x 50000=2500000000]");
    EXPECT_EQ(testo("[%s %.2f %.2f %.2f]", "parola", 48.0f, -0.5f, 2.675), "[parola 48.00 -0.50 2.67]");
    EXPECT_EQ(testo(""), "");
}

// A format that does not fit its values is a fault of the program that wrote
// it: the console names the format on standard error and aborts.
class FormatoErrato : public testing::TestWithParam<const char*> {};

TEST_P(FormatoErrato, EndsTheProgramNamingTheFormat)
{
    const char* formato = GetParam();
    EXPECT_DEATH(testo(formato, 7, 8), std::string("^formato non valido: ") + formato + "\n$");
}

const char* const formatiErrati[] = {
    "%d",       // more values than placeholders
    "%d %d %d", // fewer
    "%d %x %d", // a directive the console does not know
    "%d %s",    // a placeholder for a value of another kind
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
        EXPECT_EQ(testo("%d|%2d", valore, valore), cifre + "|" + (cifre.size() < 2 ? " " : "") + cifre);
    }
}

// A number, a word or a real may fall at any place of the buffer, its end
// included, and must never run past it.
TEST(Testo, KeepsEveryByteAtTheEndOfTheBuffer)
{
    for (int lunghezza = 65536 - 340; lunghezza <= 65536 + 2; lunghezza++) {
        std::stringbuf destinazione;
        {
            BufferUscita uscita(destinazione);
            scriviCaratteri(uscita, 'a', lunghezza);
            dettaglio::scriviTesto(uscita, "%d x%2d=%s %.2f\n", {-9223372036854775807LL - 1, 5, "parola", 1e300});
        }
        std::string atteso = std::string(static_cast<std::size_t>(lunghezza), 'a') + "-9223372036854775808 x 5=parola ";
        char reale[400];
        std::snprintf(reale, sizeof reale, "%.2f\n", 1e300);
        ASSERT_EQ(destinazione.str(), atteso + reale) << lunghezza;
    }
}

TEST(Testo, KeepsAWordLongerThanTheBuffer)
{
    std::string parola(200000, 'x');
    parola[123456] = 'y';
    EXPECT_EQ(testo("<%s>", parola.c_str()), "<" + parola + ">");
}

TEST(Testo, RepeatsTextInWholeCopies)
{
    struct Caso {
        std::string testo;
        long long volte;
    };
    const Caso casi[] = {{"1 ", 0}, {"1 ", -3}, {"", 5}, {"1 ", 5}, {"abc", 10000}, {std::string(9000, 'x') + "y", 3}};
    for (const Caso& caso : casi) {
        std::stringbuf uscita;
        scriviRipetuto(uscita, caso.testo.c_str(), caso.volte);
        std::string atteso;
        for (long long volta = 0; volta < caso.volte; volta++)
            atteso += caso.testo;
        EXPECT_EQ(uscita.str(), atteso) << caso.testo.size() << " x " << caso.volte;
    }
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
    };
    for (const auto& caso : casi)
        EXPECT_EQ(testo("%.2f", caso.valore), caso.atteso) << caso.valore;
}

TEST(Testo, WritesLongRunsOfOneCharacter)
{
    std::stringbuf uscita;
    scriviCaratteri(uscita, '*', 0);
    scriviCaratteri(uscita, '*', -5);
    EXPECT_EQ(uscita.str(), "");
    scriviCaratteri(uscita, '*', 100000);
    EXPECT_EQ(uscita.str(), std::string(100000, '*'));
}

}

// Each placeholder takes a value of its own kind, and the console knows no
// other: a directive it does not know, or a value of another kind, ends the
// program, naming the format, even where the rest of the text would fit.
TEST(FormatoNonAdatto, EndsTheProgramForAnUnknownDirectiveOrAValueOfAnotherKind)
{
    EXPECT_DEATH(scriviTesto("%2x", 7), "formato non valido: %2x\n");
    EXPECT_DEATH(scriviTesto("%d", "parola"), "formato non valido: %d\n");
    EXPECT_DEATH(scriviTesto("%.2g", 7.5), "formato non valido: %\\.2g\n");
    EXPECT_DEATH(scriviTesto("%.2f", 7), "formato non valido: %\\.2f\n");
}
