// The comparison that the checker and the transcript runner share: a screen
// clear and a pause match by their meaning, everything else byte for byte,
// and a difference is placed where the texts part.
#include <gtest/gtest.h>

#include <string>

#include "confronto.h"

namespace {

using dati::Modo;

const std::string pulizia = "\x1b[H\x1b[2J";
const std::string pausa = "Premere un tasto per continuare . . . \n";

struct Esempio {
    const char* nome;
    std::string atteso;
    std::string ottenuto;
    Modo modo;
    bool uguali;
};

class Confronto : public testing::TestWithParam<Esempio> {};

TEST_P(Confronto, DiceSeSonoUguali)
{
    const Esempio& esempio = GetParam();
    EXPECT_EQ(dati::confronta(esempio.atteso, esempio.ottenuto, esempio.modo).uguali, esempio.uguali);
}

const std::string prima = "A\n";
const std::string dopo = "B\n";

INSTANTIATE_TEST_SUITE_P(
    Significato, Confronto,
    testing::Values(
        // The clear in its common forms, and a form feed.
        Esempio{"pulizia_uguale", prima + pulizia + dopo, prima + pulizia + dopo, Modo::significato, true},
        Esempio{"pulizia_di_clear", prima + pulizia + dopo, prima + "\x1b[H\x1b[2J\x1b[3J" + dopo, Modo::significato, true},
        Esempio{"pulizia_invertita", prima + pulizia + dopo, prima + "\x1b[2J\x1b[H" + dopo, Modo::significato, true},
        Esempio{"pulizia_reset", prima + pulizia + dopo, prima + "\x1b\x63" + dopo, Modo::significato, true},
        Esempio{"pulizia_form_feed", prima + pulizia + dopo, prima + "\f" + dopo, Modo::significato, true},
        Esempio{"pulizia_cancella_fino_in_fondo", prima + pulizia + dopo, prima + "\x1b[H\x1b[J" + dopo, Modo::significato,
                true},
        Esempio{"pulizia_e_angolo", prima + pulizia + dopo, prima + "\x1b[2J\x1b[1;1H" + dopo, Modo::significato, true},
        // Nothing for a clear only on Windows, where CLS writes nothing to a pipe.
        Esempio{"pulizia_assente", prima + pulizia + dopo, prima + dopo, Modo::significato, false},
        Esempio{"pulizia_assente_windows", prima + pulizia + dopo, "A\r\nB\r\n", Modo::windows, true},
        Esempio{"pulizia_altro_testo", prima + pulizia + dopo, prima + "\x1b[K" + dopo, Modo::significato, false},
        // A pause: one line of invitation, in any language, with or without its newline.
        Esempio{"pausa_inglese", prima + pausa, prima + "Press any key to continue . . . ", Modo::significato, true},
        Esempio{"pausa_con_a_capo", prima + pausa + dopo, prima + "Premi un tasto\n" + dopo, Modo::significato, true},
        Esempio{"pausa_senza_a_capo", prima + pausa + dopo, prima + "Premi un tasto" + dopo, Modo::significato, true},
        Esempio{"pausa_assente", prima + pausa + dopo, prima + dopo, Modo::significato, false},
        Esempio{"pausa_due_righe", prima + pausa, prima + "Premi\nun tasto\n", Modo::significato, false},
        Esempio{"pausa_nulla", prima + pausa, prima, Modo::significato, false},
        // An empty line is no invitation.
        Esempio{"pausa_riga_vuota", prima + pausa + dopo, prima + "\n" + dopo, Modo::significato, false},
        Esempio{"pausa_riga_vuota_in_fondo", prima + pausa, prima + "\n", Modo::significato, false},
        Esempio{"pausa_riga_vuota_windows", prima + pausa, "A\r\n\r\n", Modo::windows, false},
        // A usual invitation takes nothing more of its line: the text after it is
        // the program's, and is compared.
        Esempio{"pausa_windows_poi_testo", prima + pausa + dopo, "A\r\nPress any key to continue . . . B\r\n",
                Modo::windows, true},
        Esempio{"pausa_windows_non_prende_il_testo", prima + pausa,
                "A\r\nPress any key to continue . . . Ciao\r\n", Modo::windows, false},
        Esempio{"pausa_non_prende_il_testo", prima + pausa, prima + "Premere un tasto per continuare . . . Ciao\n",
                Modo::significato, false},
        // Text before a pause is not text after it.
        Esempio{"testo_dopo_la_pausa", prima + pausa + dopo, dopo + "Premi un tasto\n" + prima, Modo::significato,
                false},
        // One byte more than expected.
        Esempio{"un_byte_in_piu", "abc\n", "abc\nx", Modo::significato, false},
        Esempio{"un_byte_in_piu_dopo_la_pausa", prima + pausa, prima + pausa + "x", Modo::significato, false},
        // Everything else byte for byte: a blank, a CR, a letter.
        Esempio{"spazio", "N: \n", "N:\n", Modo::significato, false},
        Esempio{"cr_lf", "N\n", "N\r\n", Modo::significato, false},
        Esempio{"cr_lf_windows", "N\n", "N\r\n", Modo::windows, true},
        // A clear or a pause that comes before text the program wrote first,
        // which waited in its buffer while the command wrote to the pipe; never
        // after it, never out of order, never with text left out.
        Esempio{"pulizia_in_anticipo", prima + pulizia + dopo, "\x1b[H\x1b[2J\x1b[3J" + prima + dopo, Modo::significato, true},
        Esempio{"pulizia_in_ritardo", prima + pulizia + dopo, prima + dopo + pulizia, Modo::significato, false},
        Esempio{"pausa_in_anticipo", prima + pulizia + dopo + pausa, "Press any key to continue . . . A\r\nB\r\n",
                Modo::windows, true},
        // PAUSE under another system's words, no newline of its own, met
        // before the last newline that the program wrote: that newline
        // follows the invitation, which is not its line's whole.
        Esempio{"pausa_in_anticipo_a_meta_riga", prima + "\n" + pausa, "A\r\nPress any key to continue... \r\n",
                Modo::windows, true},
        Esempio{"pausa_in_anticipo_tedesca", "A\n\n" + pausa + dopo,
                "A\r\nDr\xc3\xbc" "cken Sie eine beliebige Taste . . . \r\nB\r\n", Modo::windows, true},
        Esempio{"pausa_in_anticipo_testo_mancante", prima + "\n" + pausa, "Press any key to continue... \r\n",
                Modo::windows, false},
        Esempio{"pausa_in_anticipo_riga", prima + pausa, "Premi un tasto\n" + prima, Modo::significato, true},
        Esempio{"comandi_scambiati", prima + pulizia + dopo + pausa, "Premi un tasto\n" + pulizia + prima + dopo,
                Modo::significato, false},
        Esempio{"anticipo_senza_testo", prima + pulizia + dopo, pulizia + prima, Modo::significato, false},
        Esempio{"esatto_pulizia", pulizia, "\f", Modo::esatto, false},
        Esempio{"esatto_uguale", pulizia + pausa, pulizia + pausa, Modo::esatto, true}),
    [](const testing::TestParamInfo<Esempio>& info) { return std::string(info.param.nome); });

// Where they part: in the expected text and in the output, and the output
// aligned so that its lines stand beside the expected ones.
TEST(ConfrontoDifferenza, DopoUnaPuliziaDiversa)
{
    const std::string atteso = "Titolo\n" + pulizia + "Riga uno\nRiga due\n";
    const std::string ottenuto = "Titolo\n\x1b[2J\x1b[HRiga uno\nRiga tre\n";
    const dati::Confronto confronto = dati::confronta(atteso, ottenuto, Modo::significato);
    EXPECT_FALSE(confronto.uguali);
    EXPECT_EQ(confronto.atteso, atteso.find("due") + 0);
    EXPECT_EQ(confronto.dove, ottenuto.find("tre") + 0);
    EXPECT_EQ(confronto.allineato, "Titolo\n" + pulizia + "Riga uno\nRiga tre\n");
}

TEST(ConfrontoDifferenza, InAnticipoSoloSeServe)
{
    EXPECT_FALSE(dati::confronta("A\n" + pulizia + "B\n", "A\n" + pulizia + "B\n", Modo::significato).anticipato);
    EXPECT_TRUE(dati::confronta("A\n" + pulizia + "B\n", pulizia + "A\nB\n", Modo::significato).anticipato);
}

// A clear written twice: told where the second one stands.
TEST(ConfrontoDifferenza, PuliziaDoppia)
{
    const dati::Confronto confronto =
        dati::confronta("A\n" + pulizia + "B\n", "A\n" + pulizia + pulizia + "B\n", Modo::significato);
    EXPECT_FALSE(confronto.uguali);
    EXPECT_EQ(confronto.atteso, 2 + pulizia.size());
    EXPECT_EQ(confronto.dove, 2 + pulizia.size());
}

TEST(ConfrontoDifferenza, UscitaPiuCorta)
{
    const dati::Confronto confronto = dati::confronta("abc\n", "ab", Modo::significato);
    EXPECT_FALSE(confronto.uguali);
    EXPECT_EQ(confronto.atteso, 2u);
    EXPECT_EQ(confronto.dove, 2u);
}

}
