// The case model (casi/): a file of cases read, or refused at its line with
// an Italian message; a case's folder made ready and checked after the run;
// the place of a difference told in lines and columns.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "cartella.h"
#include "casi.h"
#include "confronto.h"
#include "testo.h"

namespace fs = std::filesystem;

namespace {

// A fresh folder, removed with all it holds at the end of the test.
struct CartellaProvvisoria {
    // This object owns the folder: its destructor removes it, so the path must not be used once
    // the test's scope has ended.
    fs::path percorso;
    CartellaProvvisoria()
    {
        // mkdtemp needs the name to end in six X and rewrites them in place, so the template is a
        // writable string and not a literal.
        std::string modello = (fs::temp_directory_path() / "casi_test.XXXXXX").string();
        if (mkdtemp(modello.data()) == nullptr)
            throw std::runtime_error("mkdtemp");
        // By now modello holds the name really created, with the X replaced.
        percorso = modello;
    }
    ~CartellaProvvisoria()
    {
        // The error_code overloads report failure without throwing. An exception leaving a
        // destructor would end the whole test program, so a failed cleanup is ignored.
        std::error_code ignorato;
        // A test may leave the folder without write permission, and then its entries could not be
        // removed. The owner's rights are added to those already there, on this folder only and
        // not on the ones inside it.
        fs::permissions(percorso, fs::perms::owner_all, fs::perm_options::add, ignorato);
        // remove_all does not follow symbolic links: a link such as pieno, which points to
        // /dev/full, is removed and its target left alone.
        fs::remove_all(percorso, ignorato);
    }
    void scrivi(const std::string& nome, const std::string& testo) const
    {
        // Binary mode keeps CR and LF as given. The stream is a temporary, closed at the end of
        // this statement, so the file is complete before the next one runs.
        std::ofstream(percorso / nome, std::ios::binary) << testo;
    }
};

// Reads cases from a string in memory. "prova.casi" is only the name that the messages carry; base
// is the folder holding the files that options such as --uscita-file name, and a test without such
// options leaves it empty.
std::vector<dati::Caso> leggi(const std::string& testo, const fs::path& base = {})
{
    std::istringstream file(testo);
    return dati::leggiCasi(file, "prova.casi", base);
}

const std::string valido = "--ingresso=1\\n\n--uscita=x\n--stato=0\n";

// One malformed file and the complaint expected of it. nome becomes part of the test's name, so it
// must be unique and made only of letters, digits and underscores.
struct Malformato {
    const char* nome;
    std::string testo;
    // The message begins "prova.casi:<riga>: " and holds frammento.
    int riga;
    const char* frammento;
};

// GoogleTest finds PrintTo through the namespace of its argument, so it has to stay in the same
// namespace as the type. Without it a failure would print the bytes of the struct instead of the
// row's name.
void PrintTo(const Malformato& esempio, std::ostream* uscita) { *uscita << esempio.nome; }

class FileDiCasiMalformato : public testing::TestWithParam<Malformato> {};

// The exception is caught by hand because its text is examined, not just its type. An exception of
// another type is not caught here, and GoogleTest reports it as a failure.
TEST_P(FileDiCasiMalformato, DiceDoveECosa)
{
    const Malformato& esempio = GetParam();
    CartellaProvvisoria cartella;
    // Sessions whose answers are marked wrong, for --ingresso-sessione.
    cartella.scrivi("spezzata.schermo", "Numero: {{12\n}}\n");
    // The first session breaks its answer across two lines, the second has text after the closing
    // braces. Both are written for each row, though only the two session rows name them.
    cartella.scrivi("con_resto.schermo", "Numero: {{12}} resto\n");
    try {
        leggi(esempio.testo, cartella.percorso);
        FAIL() << "read without error";
    } catch (const dati::ErroreDati& e) {
        const std::string messaggio = e.what();
        const std::string dove = "prova.casi:" + std::to_string(esempio.riga) + ": ";
        EXPECT_EQ(messaggio.compare(0, dove.size(), dove), 0) << messaggio;
        EXPECT_NE(messaggio.find(esempio.frammento), std::string::npos) << messaggio;
    }
}

// riga counts from 1 in the case file. A bad option is told at its own line, while a missing one
// is told at the --caso line of its case: in senza_stato the comment and the blank line put that
// at 3. For a broken session the message begins with the line of the option and then names the
// session file with its own line, so 2 and spezzata.schermo:1 appear together.
INSTANTIATE_TEST_SUITE_P(
    Casi, FileDiCasiMalformato,
    testing::Values(
        // Escapes.
        Malformato{"x_senza_cifre", "--caso=a\n--ingresso=\\xg1\n" + valido, 2, "\\x vuole due cifre esadecimali"},
        Malformato{"x_una_cifra", "--caso=a\n--uscita=ab\\x4\n--ingresso=\n--stato=0\n", 2,
                   "\\x vuole due cifre esadecimali"},
        Malformato{"barra_in_fondo", "--caso=a\n" + valido + "--uscita=abc\\\n", 5, "un \\ alla fine del testo"},
        Malformato{"sequenza_sconosciuta", "--caso=a\n--ingresso=\\q\n" + valido, 2, "sequenza sconosciuta \\q"},
        // Numbers.
        Malformato{"limite_negativo", "--caso=a\n" + valido + "--limite=-1\n", 5, "--limite vuole un numero intero"},
        Malformato{"limite_zero", "--caso=a\n" + valido + "--limite=0\n", 5, "--limite vuole un numero intero"},
        Malformato{"stato_0x", "--caso=a\n--ingresso=\n--uscita=\n--stato=0x\n", 4, "--stato vuole un numero intero"},
        Malformato{"stato_vuoto", "--caso=a\n--ingresso=\n--uscita=\n--stato=\n", 4, "non: niente"},
        Malformato{"stato_con_segno_piu", "--caso=a\n--ingresso=\n--uscita=\n--stato=+1\n", 4,
                   "--stato vuole un numero intero"},
        Malformato{"stato_oltre_255", "--caso=a\n--ingresso=\n--uscita=\n--stato=256\n", 4, "da 0 a 255"},
        // A case's own files.
        Malformato{"file_senza_nome", "--caso=a\n" + valido + "--file==1 2\n", 5, "atteso NOME=VALORE"},
        Malformato{"file_fuori_dalla_cartella", "--caso=a\n" + valido + "--file=../x=1\n", 5,
                   "--file vuole il nome di un file della cartella del caso"},
        Malformato{"atteso_assoluto", "--caso=a\n" + valido + "--atteso=/etc/passwd=x\n", 5,
                   "--atteso vuole il nome di un file della cartella del caso"},
        Malformato{"cartella_fuori", "--caso=a\n" + valido + "--cartella=a/../../b\n", 5,
                   "--cartella vuole il nome"},
        Malformato{"ingresso_file_mancante", "--caso=a\n--ingresso-file=non_c_e.in\n--uscita=\n--stato=0\n", 2,
                   "non si legge il file"},
        // Sessions.
        Malformato{"sessione_spezzata", "--caso=a\n--ingresso-sessione=spezzata.schermo\n--uscita=\n--stato=0\n", 2,
                   "spezzata.schermo:1: una risposta {{ senza }} sulla sua riga"},
        Malformato{"sessione_con_resto", "--caso=a\n--uscita-sessione=con_resto.schermo\n--ingresso=\n--stato=0\n", 2,
                   "con_resto.schermo:1: una risposta {{...}} chiude la sua riga"},
        // Switches and values.
        Malformato{"libero_con_valore", "--caso=a\n" + valido + "--libero=1\n", 5, "l'opzione --libero non prende valori"},
        Malformato{"stato_senza_valore", "--caso=a\n--ingresso=\n--uscita=\n--stato\n", 4,
                   "l'opzione --stato vuole un valore"},
        Malformato{"opzione_sconosciuta", "--caso=a\n" + valido + "--usicta=x\n", 5, "opzione sconosciuta: --usicta"},
        // Cases.
        Malformato{"senza_stato", "# commento\n\n--caso=a\n--ingresso=\n--uscita=\n\n--caso=b\n" + valido, 3,
                   "il caso a: manca lo stato di uscita (--stato)"},
        Malformato{"senza_stato_in_fondo", "--caso=a\n" + valido + "--caso=b\n--ingresso=\n--uscita=\n", 5,
                   "il caso b: manca lo stato di uscita"},
        Malformato{"senza_ingresso", "--caso=a\n--uscita=\n--stato=0\n", 1, "manca l'ingresso"},
        Malformato{"senza_uscita", "--caso=a\n--ingresso=\n--stato=0\n", 1, "manca l'uscita attesa"},
        Malformato{"opzione_prima_del_caso", "# commento\n--ingresso=1\n--caso=a\n" + valido, 2,
                   "un'opzione prima del primo --caso=NOME"},
        Malformato{"caso_senza_nome", "--caso=\n" + valido, 1, "--caso= vuole il nome del caso"},
        Malformato{"caso_ripetuto", "--caso=a\n" + valido + "--caso=a\n" + valido, 5, "un secondo caso di nome a"}),
    [](const testing::TestParamInfo<Malformato>& info) { return std::string(info.param.nome); });

// With no case there is no line to point at, so the message has the file name and no number. It is
// compared whole, for an empty file and for one holding only a comment and a blank line.
TEST(FileDiCasi, SenzaCasiERifiutato)
{
    for (const std::string testo : {"", "# solo un commento\n\n"}) {
        try {
            leggi(testo);
            FAIL() << "read without error: " << testo;
        } catch (const dati::ErroreDati& e) {
            EXPECT_EQ(std::string(e.what()), "prova.casi: nessun caso: il file non ha righe --caso=NOME");
        }
    }
}

// Lines ending in CR LF, as a teacher's editor on Windows writes them, read
// as lines ending in LF; a CR inside a text stays as its escape says.
TEST(FileDiCasi, RigheCrLf)
{
    // The first --ingresso has both kinds of CR LF: the escapes, which belong to the text, and the
    // real pair that ends the line. Only the first must survive, giving 1, CR, LF.
    const std::vector<dati::Caso> casi =
        leggi("# casi\r\n\r\n--caso=a\r\n--ingresso=1\\r\\n\r\n--uscita=x\r\n--stato=3\r\n--libero\r\n"
              "--caso=b\r\n--ingresso=\r\n--uscita=\r\n--stato=0\r\n");
    // ASSERT stops the test here when the count is wrong; the lines below would otherwise index
    // past the end of the vector.
    ASSERT_EQ(casi.size(), 2u);
    EXPECT_EQ(casi[0].nome, "a");
    EXPECT_EQ(casi[0].ingresso, "1\r\n");
    EXPECT_EQ(casi[0].uscita, "x");
    EXPECT_EQ(casi[0].stato, 3);
    EXPECT_TRUE(casi[0].libero);
    EXPECT_EQ(casi[1].nome, "b");
    // A switch belongs to its own case: --libero given to a does not carry over to b.
    EXPECT_FALSE(casi[1].libero);
}

TEST(FileDiCasi, OgniOpzione)
{
    CartellaProvvisoria cartella;
    // One session serves both ways. As input it yields the answers, each with a newline: "12\n".
    // As expected output it yields what the program writes, so the answer and the newline after it
    // are left out.
    cartella.scrivi("dialogo.schermo", "Numero: {{12}}\n(lo schermo viene pulito)\nl\xe2\x80\x99ultimo");
    cartella.scrivi("uscita.out", "dal file");
    // The first case takes its input from a session and its output from a file; the second takes
    // its output from the session. In NOME=VALORE the name ends at the first equals sign and the
    // escapes in the value are decoded, so \x20 keeps a final blank visible.
    const std::vector<dati::Caso> casi =
        leggi("--caso=tutto\n--ingresso-sessione=dialogo.schermo\n--uscita-file=uscita.out\n--stato=255\n"
              "--limite=7\n--file=numeri.txt=1\\t2\n--cartella=vuota\n--collegamento=pieno=/dev/full\n"
              "--atteso=numeri.txt=3\\x20\n--assente=altro\n--stato-libero\n--solo-posix\n"
              "--caso=sessione\n--ingresso=\n--uscita-sessione=dialogo.schermo\n--stato=0\n",
              cartella.percorso);
    ASSERT_EQ(casi.size(), 2u);
    const dati::Caso& caso = casi[0];
    EXPECT_EQ(caso.ingresso, "12\n");
    EXPECT_EQ(caso.uscita, "dal file");
    EXPECT_EQ(caso.stato, 255);
    EXPECT_EQ(caso.limite, 7);
    ASSERT_EQ(caso.file.size(), 1u);
    EXPECT_EQ(caso.file[0], std::make_pair(std::string("numeri.txt"), std::string("1\t2")));
    EXPECT_EQ(caso.cartelle, std::vector<std::string>{"vuota"});
    ASSERT_EQ(caso.collegamenti.size(), 1u);
    EXPECT_EQ(caso.collegamenti[0], std::make_pair(std::string("pieno"), std::string("/dev/full")));
    ASSERT_EQ(caso.attesi.size(), 1u);
    EXPECT_EQ(caso.attesi[0], std::make_pair(std::string("numeri.txt"), std::string("3 ")));
    EXPECT_EQ(caso.assenti, std::vector<std::string>{"altro"});
    EXPECT_TRUE(caso.statoLibero);
    EXPECT_TRUE(caso.soloPosix);
    // --stato-libero and --libero are separate switches: the first is set in this case and must
    // not turn on the second.
    EXPECT_FALSE(caso.libero);
    // The line about the cleared screen becomes the two escape sequences, without a newline of its
    // own, and the three UTF-8 bytes of the apostrophe become the single byte \x92.
    EXPECT_EQ(casi[1].uscita, "Numero: \x1b[H\x1b[2Jl\x92ultimo");
}

// The folder of a case: what the run finds, and what is told of what it leaves.
TEST(CartellaDelCaso, PreparataComeDiceIlCaso)
{
    CartellaProvvisoria cartella;
    // The case is copied out of the vector, which is a temporary: a reference to its element would
    // dangle after this statement.
    const dati::Caso caso = leggi("--caso=a\n" + valido + "--file=numeri.txt=1 2\\n\n--cartella=dentro\n"
                                  "--collegamento=pieno=/dev/full\n")[0];
    dati::preparaCartella(caso, cartella.percorso);
    EXPECT_EQ(dati::leggiTutto(cartella.percorso / "numeri.txt"), "1 2\n");
    EXPECT_TRUE(fs::is_directory(cartella.percorso / "dentro"));
    // read_symlink gives the target as written in the link, without opening or resolving it.
    EXPECT_EQ(fs::read_symlink(cartella.percorso / "pieno"), "/dev/full");
    // A second time the names are taken: the case cannot be set up.
    fs::remove(cartella.percorso / "numeri.txt");
    // With numeri.txt removed, the names still taken are the folder dentro and the link pieno, so
    // the refusal has to come from one of these.
    EXPECT_THROW(dati::preparaCartella(caso, cartella.percorso), dati::ErroreDati);
}

// One state of the folder after a run, the options that check it, and the faults expected in the
// order they are told. An empty trovati means that nothing is wrong.
struct Lasciato {
    const char* nome;
    // What the program leaves: a file's content, or a folder, or a link.
    std::function<void(const fs::path&)> lascia;
    // The case's checks, and what they find.
    std::string controlli;
    std::vector<dati::FileSbagliato::Come> trovati;
};

void PrintTo(const Lasciato& esempio, std::ostream* uscita) { *uscita << esempio.nome; }

class CartellaDopo : public testing::TestWithParam<Lasciato> {};

TEST_P(CartellaDopo, DiceCosaNonVa)
{
    CartellaProvvisoria cartella;
    // The row's function stands in for the program: it works on an empty folder, with no
    // preparaCartella before it.
    GetParam().lascia(cartella.percorso);
    const dati::Caso caso = leggi("--caso=a\n" + valido + GetParam().controlli)[0];
    std::vector<dati::FileSbagliato::Come> trovati;
    for (const dati::FileSbagliato& file : dati::controllaCartella(caso, cartella.percorso))
        trovati.push_back(file.come);
    // Whole vectors are compared, so a fault too many, one too few or two in the wrong order fails
    // the test.
    EXPECT_EQ(trovati, GetParam().trovati);
}

using Come = dati::FileSbagliato::Come;
// Takes a full path, unlike scrivi, because the functions in the table receive only the folder's
// path and not the object that owns it.
void file(const fs::path& percorso, const std::string& testo)
{
    std::ofstream(percorso, std::ios::binary) << testo;
}

// An expected empty file must still exist, and a link to nothing still counts as present, though a
// check that follows links would find no file there. In tutti_in_ordine, b is told twice, once as
// different and once as present: the --atteso checks come first, in their order, then the
// --assente ones.
INSTANTIATE_TEST_SUITE_P(
    Casi, CartellaDopo,
    testing::Values(
        Lasciato{"giusto", [](const fs::path& c) { file(c / "numeri.txt", "1 2 "); }, "--atteso=numeri.txt=1 2 \n", {}},
        Lasciato{"vuoto_atteso_vuoto", [](const fs::path& c) { file(c / "numeri.txt", ""); }, "--atteso=numeri.txt=\n",
                 {}},
        Lasciato{"mancante", [](const fs::path&) {}, "--atteso=numeri.txt=1\n", {Come::mancante}},
        Lasciato{"una_cartella_al_suo_posto", [](const fs::path& c) { fs::create_directory(c / "numeri.txt"); },
                 "--atteso=numeri.txt=1\n", {Come::mancante}},
        // A link is not followed, even to the right content.
        Lasciato{"un_collegamento_al_suo_posto",
                 [](const fs::path& c) {
                     // The target has exactly the expected content, so only the link itself can be
                     // the fault.
                     file(c / "vero", "1");
                     fs::create_symlink("vero", c / "numeri.txt");
                 },
                 "--atteso=numeri.txt=1\n", {Come::collegamento}},
        Lasciato{"stessa_lunghezza_altro_testo", [](const fs::path& c) { file(c / "numeri.txt", "1 3 "); },
                 "--atteso=numeri.txt=1 2 \n", {Come::diverso}},
        Lasciato{"un_byte_in_piu", [](const fs::path& c) { file(c / "numeri.txt", "1 2 \n"); },
                 "--atteso=numeri.txt=1 2 \n", {Come::diverso}},
        Lasciato{"un_byte_in_meno", [](const fs::path& c) { file(c / "numeri.txt", "1 2"); },
                 "--atteso=numeri.txt=1 2 \n", {Come::diverso}},
        Lasciato{"assente_giusto", [](const fs::path&) {}, "--assente=numeri.txt\n", {}},
        Lasciato{"assente_ma_file", [](const fs::path& c) { file(c / "numeri.txt", ""); }, "--assente=numeri.txt\n",
                 {Come::presente}},
        Lasciato{"assente_ma_collegamento_pendente",
                 [](const fs::path& c) { fs::create_symlink("non_c_e", c / "numeri.txt"); }, "--assente=numeri.txt\n",
                 {Come::presente}},
        Lasciato{"tutti_in_ordine", [](const fs::path& c) { file(c / "b", "x"); },
                 "--atteso=a=1\n--atteso=b=2\n--assente=b\n", {Come::mancante, Come::diverso, Come::presente}}),
    [](const testing::TestParamInfo<Lasciato>& info) { return std::string(info.param.nome); });

// Of a file far longer than the expected one, no more than one byte past the
// expected size is read.
TEST(CartellaDelCaso, LeggeAlPiuUnByteOltre)
{
    CartellaProvvisoria cartella;
    file(cartella.percorso / "numeri.txt", std::string(100000, '7'));
    const dati::Caso caso = leggi("--caso=a\n" + valido + "--atteso=numeri.txt=777\n")[0];
    const std::vector<dati::FileSbagliato> sbagliati = dati::controllaCartella(caso, cartella.percorso);
    ASSERT_EQ(sbagliati.size(), 1u);
    // Three bytes are expected and four are kept: the fourth is enough to prove the file longer,
    // whatever its real size.
    EXPECT_EQ(sbagliati[0].ottenuto, "7777");
}

// The place of a difference, the same for the checker and the transcript
// runner: the line and column of the expected output, and the lines there.
struct Posto {
    const char* nome;
    std::string atteso;
    std::string ottenuto;
    dati::Modo modo;
    // Lines and columns count from 1. The three texts below keep their final newline, so a blank
    // line is "\n" and an empty string means there is no such line.
    std::size_t riga;
    std::size_t colonna;
    std::string prima;
    std::string attesa;
    std::string ottenuta;
};

void PrintTo(const Posto& esempio, std::ostream* uscita) { *uscita << esempio.nome; }

class PostoDellaDifferenza : public testing::TestWithParam<Posto> {};

TEST_P(PostoDellaDifferenza, InRigheEColonne)
{
    const Posto& esempio = GetParam();
    const dati::Confronto confronto = dati::confronta(esempio.atteso, esempio.ottenuto, esempio.modo);
    // The place has a meaning only when the outputs differ, so the test stops here if they are
    // found equal.
    ASSERT_FALSE(confronto.uguali);
    EXPECT_EQ(confronto.riga, esempio.riga);
    EXPECT_EQ(confronto.colonna, esempio.colonna);
    EXPECT_EQ(confronto.conPrima, !esempio.prima.empty());
    EXPECT_EQ(confronto.rigaPrima, esempio.prima);
    EXPECT_EQ(confronto.rigaAttesa, esempio.attesa);
    EXPECT_EQ(confronto.rigaOttenuta, esempio.ottenuta);
}

// In prima_riga the N and the colon match, then a blank meets the 3: column 3. When one output
// ends early its line is empty, as in manca_la_fine. In windows_cr_lf the CR before LF is neither
// a difference nor shown; the second blank is what differs, where c was expected.
INSTANTIATE_TEST_SUITE_P(
    Casi, PostoDellaDifferenza,
    testing::Values(
        Posto{"prima_riga", "N: 3\nK: 4\n", "N:3\nK: 4\n", dati::Modo::esatto, 1, 3, "", "N: 3\n", "N:3\n"},
        Posto{"terza_riga", "a\nbb\nccc\n", "a\nbb\ncxc\n", dati::Modo::esatto, 3, 2, "bb\n", "ccc\n", "cxc\n"},
        Posto{"dopo_una_riga_vuota", "\nb\n", "\nc\n", dati::Modo::esatto, 2, 1, "\n", "b\n", "c\n"},
        Posto{"manca_la_fine", "a\nb\n", "a\n", dati::Modo::esatto, 2, 1, "a\n", "b\n", ""},
        Posto{"un_byte_in_piu", "a\nb\n", "a\nb\nc", dati::Modo::esatto, 3, 1, "b\n", "", "c"},
        // After a clear matched by its meaning, the place is still counted in the expected output.
        Posto{"dopo_una_pulizia", "a\n\x1b[H\x1b[2Jb\nc\n", "a\n\x1b[2J\x1b[Hb\nx\n", dati::Modo::significato, 3, 1,
              "\x1b[H\x1b[2Jb\n", "c\n", "x\n"},
        Posto{"windows_cr_lf", "a\nb c\n", "a\r\nb  c\r\n", dati::Modo::windows, 2, 3, "a\n", "b c\n", "b  c\n"}),
    [](const testing::TestParamInfo<Posto>& info) { return std::string(info.param.nome); });

}

// A letter of UTF-8, whole and of its shortest form, wherever it stands; any
// other byte is none.
TEST(Testo, LetteraUtf8)
{
    // dove is a byte offset into testo, not a count of letters; a lunghezza of 0 means that no
    // letter of several bytes starts there.
    struct Riga {
        std::string testo;
        std::size_t dove;
        std::size_t lunghezza;
    };
    // The refused forms would decode by plain arithmetic, so the range has to be checked too: C0
    // AF gives U+002F, which fits in one byte, ED A0 80 gives U+D800 and F4 90 80 80 gives
    // U+110000.
    const Riga righe[] = {
        {"\xc3\xa8", 0, 2},                 // è alone, its last byte the text's
        {"pi\xc3\xb9", 2, 2},               // ù at the end of a word
        {"\xe2\x80\x99s", 0, 3},           // ’ before a letter
        {"\xf0\x9f\x98\x80", 0, 4},       // four bytes
        {"a", 0, 0},                        // ASCII is no letter of more bytes
        {"\xc3", 0, 0},                     // cut short
        {"\xe2\x80", 0, 0},                 // cut short
        {"\xc0\xaf", 0, 0},                 // overlong
        {"\xed\xa0\x80", 0, 0},             // a surrogate
        {"\xf4\x90\x80\x80", 0, 0},         // past U+10FFFF
        {"\x92", 0, 0},                     // Windows-1252's apostrophe
    };
    // Several of these texts are not valid UTF-8, so a failure shows them through visibile and not
    // as raw bytes.
    for (const Riga& riga : righe)
        EXPECT_EQ(dati::letteraUtf8(riga.testo, riga.dove), riga.lunghezza) << dati::visibile(riga.testo);
}
