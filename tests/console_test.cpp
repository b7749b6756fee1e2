// Token input, prompts and formatted output of the console helpers, on strings.
#include "console.h"

#include <gtest/gtest.h>

#include <cmath>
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

struct CasoIntero {
    const char* ingresso;
    Esito esito;
    int valore;
    const char* resto;
};

class Intero : public testing::TestWithParam<CasoIntero> {};

TEST_P(Intero, TakesOneTokenAndLeavesTheRest)
{
    const CasoIntero& caso = GetParam();
    std::istringstream ingresso(caso.ingresso);
    std::ostringstream uscita;
    int valore = -12345;
    EXPECT_EQ(leggiIntero(ingresso, uscita, valore), caso.esito);
    if (caso.esito == Esito::letto)
        EXPECT_EQ(valore, caso.valore);
    else
        EXPECT_EQ(valore, -12345);
    EXPECT_EQ(resto(ingresso), caso.resto);
}

const CasoIntero casiInteri[] = {
    {"42", Esito::letto, 42, ""},
    {"  \t\n-17 5", Esito::letto, -17, " 5"},
    {"+5", Esito::letto, 5, ""},
    {"007", Esito::letto, 7, ""},
    {"-0", Esito::letto, 0, ""},
    {"2147483647", Esito::letto, 2147483647, ""},
    {"-2147483648", Esito::letto, interoMinimo, ""},
    {"00000000000000000000002147483647", Esito::letto, 2147483647, ""},
    {"12abc def", Esito::letto, 12, "abc def"},
    {"12.5", Esito::letto, 12, ".5"},
    {"3\r\n4", Esito::letto, 3, "\r\n4"},
    {"\v\f\r9", Esito::letto, 9, ""},
    // Not a number, or out of range: the whole run of characters goes.
    {"abc 4", Esito::malformato, 0, " 4"},
    {"- 4", Esito::malformato, 0, " 4"},
    {"+", Esito::malformato, 0, ""},
    {"x12 4", Esito::malformato, 0, " 4"},
    {".5 4", Esito::malformato, 0, " 4"},
    {"--5 4", Esito::malformato, 0, " 4"},
    {"2147483648 4", Esito::malformato, 0, " 4"},
    {"-2147483649 4", Esito::malformato, 0, " 4"},
    {"99999999999999999999999999abc\t4", Esito::malformato, 0, "\t4"},
    // The end of input, with or without white space before it.
    {"", Esito::finito, 0, ""},
    {" \t\r\n\v\f", Esito::finito, 0, ""},
};

INSTANTIATE_TEST_SUITE_P(Casi, Intero, testing::ValuesIn(casiInteri));

struct CasoReale {
    const char* ingresso;
    Esito esito;
    float valore;
    const char* resto;
};

class Reale : public testing::TestWithParam<CasoReale> {};

TEST_P(Reale, IsTheNearestSinglePrecisionReal)
{
    const CasoReale& caso = GetParam();
    std::istringstream ingresso(caso.ingresso);
    std::ostringstream uscita;
    float valore = -12345.0f;
    EXPECT_EQ(leggiReale(ingresso, uscita, valore), caso.esito);
    if (caso.esito == Esito::letto)
        EXPECT_EQ(valore, caso.valore);
    else
        EXPECT_EQ(valore, -12345.0f);
    EXPECT_EQ(resto(ingresso), caso.resto);
}

const float subitoSopraUno = 1.00000011920928955078125f;

const CasoReale casiReali[] = {
    {"7.5", Esito::letto, 7.5f, ""},
    {".5", Esito::letto, 0.5f, ""},
    {"7.", Esito::letto, 7.0f, ""},
    {"-.25x", Esito::letto, -0.25f, "x"},
    {"+10", Esito::letto, 10.0f, ""},
    {"1e-3", Esito::letto, 0.001f, ""},
    {"2.5E+2", Esito::letto, 250.0f, ""},
    {"0.1", Esito::letto, 0.1f, ""},
    {"000.000", Esito::letto, 0.0f, ""},
    {"3.4028235e38", Esito::letto, 3.4028235e38f, ""},
    {"1e-50", Esito::letto, 0.0f, ""},
    {"7,5", Esito::letto, 7.0f, ",5"},
    {"0x10", Esito::letto, 0.0f, "x10"},
    // Just above and just below the halfway point between 1 and the next real:
    // rounding through a double would give 1 for both.
    {"1.0000000596046447753906251", Esito::letto, subitoSopraUno, ""},
    {"1.0000000596046447753906249", Esito::letto, 1.0f, ""},
    {"1.000000059604644775390625000000000000000000000000000000000000000000000000000000000000000000000000000"
     "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000001",
     Esito::letto, subitoSopraUno, ""},
    // Not numbers: the whole run goes.
    {"inf 1", Esito::malformato, 0, " 1"},
    {"nan 1", Esito::malformato, 0, " 1"},
    {"- 1", Esito::malformato, 0, " 1"},
    {". 1", Esito::malformato, 0, " 1"},
    {",5 1", Esito::malformato, 0, " 1"},
    {"1e 1", Esito::malformato, 0, " 1"},
    {"1e+x 1", Esito::malformato, 0, " 1"},
    {"1e39 1", Esito::malformato, 0, " 1"},
    {"-1e99999abc 1", Esito::malformato, 0, " 1"},
    {"", Esito::finito, 0, ""},
};

INSTANTIATE_TEST_SUITE_P(Casi, Reale, testing::ValuesIn(casiReali));

TEST(Parola, KeepsWhatFitsAndDropsTheRestOfTheRun)
{
    std::istringstream ingresso("  casa\r\n0123456789012345678901234 fine\xe8");
    std::ostringstream uscita;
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
    std::ostringstream uscita;
    char slot[16 + 4];
    std::fill(std::begin(slot), std::end(slot), '#');

    ASSERT_EQ(leggiParola(ingresso, uscita, slot, 16), Esito::letto);
    EXPECT_STREQ(slot, "abcdefghijklmno");
    EXPECT_EQ(std::string(slot + 16, 4), "####");
}

TEST(Carattere, SkipsWhiteSpaceAndTakesOneCharacter)
{
    std::istringstream ingresso(" \n\tsS");
    std::ostringstream uscita;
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
    Conteggio conteggio;
    std::ostream uscita(&conteggio);
    int valore = 0;

    EXPECT_EQ(leggiIntero(ingresso, uscita, valore), Esito::letto);
    EXPECT_EQ(leggiIntero(ingresso, uscita, valore), Esito::letto);
    EXPECT_EQ(conteggio.svuotamenti, 0);
    // The last digit is followed by nothing buffered: the reader looks further.
    EXPECT_EQ(leggiIntero(ingresso, uscita, valore), Esito::letto);
    EXPECT_GT(conteggio.svuotamenti, 0);
}

TEST(Richiesta, WritesThePromptAgainUntilTheAnswerIsAccepted)
{
    std::istringstream ingresso("abc 0 11 -3 7 5 9");
    std::ostringstream uscita;
    auto dispari = [](int valore) { return valore % 2 != 0; };
    const Argomento argomenti[] = {Argomento(10)};

    int valore = chiediInteroFormato(ingresso, uscita, 1, 10, seguiRegola<decltype(dispari)>, &dispari,
                                     "Quanti <max %d>? ", argomenti, 1);
    EXPECT_EQ(valore, 7);
    std::string prompt = "Quanti <max 10>? ";
    EXPECT_EQ(uscita.str(), prompt + prompt + prompt + prompt + prompt);
    EXPECT_EQ(resto(ingresso), " 5 9");
}

TEST(Richiesta, RealsSkipMalformedTokens)
{
    std::istringstream ingresso("7,5 x 8.25");
    std::ostringstream uscita;

    EXPECT_EQ(chiediRealeFormato(ingresso, uscita, "voto: ", nullptr, 0), 7.0f);
    EXPECT_EQ(chiediRealeFormato(ingresso, uscita, "voto: ", nullptr, 0), 8.25f);
    EXPECT_EQ(uscita.str(), "voto: voto: voto: voto: ");
}

TEST(Richiesta, EndOfInputEndsTheProgramWithStatusOne)
{
    std::istringstream ingresso("abc");
    std::ostringstream uscita;
    EXPECT_EXIT(chiediInteroFormato(ingresso, uscita, 1, 10, sempreAccettabile, nullptr, "? ", nullptr, 0),
                testing::ExitedWithCode(1), "");
}

TEST(Testo, FillsEachDirective)
{
    std::ostringstream uscita;
    scriviTesto(uscita, "[%d|%2d|%2d|%2d|%2d]", -2147483647 - 1, 5, 12, 123, -1);
    scriviTesto(uscita, "[%d x %d=%d]", 50000, 50000, 2500000000LL);
    scriviTesto(uscita, "[%s %.2f %.2f %.2f]", "parola", 48.0f, -0.5f, 2.675);
    scriviRiga(uscita, "");
    scriviRiga(uscita, "%d", 7);
    EXPECT_EQ(uscita.str(), "[-2147483648| 5|12|123|-1][50000 x 50000=2500000000][parola 48.00 -0.50 2.67]\n"
                            "7\n");
}

TEST(Testo, WritesEveryIntegerAsItsDecimalDigits)
{
    const long long valori[] = {0, 1, -1, 9, 10, -10, 99, 100, 12345678, 99999999, 100000000, -100000000,
                                2147483647, -2147483647 - 1, 4294967295LL, 4294967296LL, 2500000000LL,
                                999999999999999999LL, 1000000000000000000LL, 9223372036854775807LL,
                                -9223372036854775807LL - 1};
    for (long long valore : valori) {
        std::ostringstream uscita;
        scriviTesto(uscita, "%d|%2d", valore, valore);
        std::string cifre = std::to_string(valore);
        EXPECT_EQ(uscita.str(), cifre + "|" + (cifre.size() < 2 ? " " : "") + cifre);
    }
}

// The text is gathered in blocks; a number may fall at any place of one.
TEST(Testo, KeepsEveryByteAcrossBlocks)
{
    for (int lunghezza = 200; lunghezza <= 1100; lunghezza++) {
        std::string parola(static_cast<std::size_t>(lunghezza), 'a' + lunghezza % 26);
        std::ostringstream uscita;
        scriviTesto(uscita, "%s%d x%2d=%.2f\n", parola.c_str(), -9223372036854775807LL - 1, 5, 0.25);
        EXPECT_EQ(uscita.str(), parola + "-9223372036854775808 x 5=0.25\n") << lunghezza;
    }
}

TEST(Testo, RepeatsTextInWholeCopies)
{
    struct Caso {
        std::string testo;
        long long volte;
    };
    const Caso casi[] = {{"1 ", 0}, {"1 ", -3}, {"", 5}, {"1 ", 5}, {"abc", 10000}, {std::string(9000, 'x') + "y", 3}};
    for (const Caso& caso : casi) {
        std::ostringstream uscita;
        scriviRipetuto(uscita, caso.testo.c_str(), caso.volte);
        std::string atteso;
        for (long long volta = 0; volta < caso.volte; volta++)
            atteso += caso.testo;
        EXPECT_EQ(uscita.str(), atteso) << caso.testo.size() << " x " << caso.volte;
    }
}

TEST(Testo, WritesLongRunsOfOneCharacter)
{
    std::ostringstream uscita;
    scriviCaratteri(uscita, '*', 0);
    scriviCaratteri(uscita, '*', -5);
    EXPECT_EQ(uscita.str(), "");
    scriviCaratteri(uscita, '*', 100000);
    EXPECT_EQ(uscita.str(), std::string(100000, '*'));
}

}
