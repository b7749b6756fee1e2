// ostile - feeds one program a set of hostile input streams and checks that it
// survives each: it must end by itself within the time limit, with status 0
// or 1, not by a signal, and with nothing on standard error (where the
// sanitizers write their reports).
//
//   ostile --programma=PATH [--file-casuale=NAME] [--seme=N] [--limite=SECONDS]
//          [--flusso=NAME]
//
// Each run starts in a fresh empty working directory; with --file-casuale the
// directory also holds a file NAME of hostile content. The streams come from
// a fixed seed, so a failure can be reproduced: the input of a failed stream
// is kept in the current directory and the way to run it again is printed.
// --flusso runs only the stream of that name.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "avvio.h"
#include "strumenti.h"

namespace fs = std::filesystem;

namespace {

struct FlussoOstile {
    std::string nome;
    std::string ingresso;
    std::string file;
};

// A portable generator: the same seed gives the same streams with every
// standard library, which the library's own distributions do not promise.
class Casuale {
public:
    explicit Casuale(std::uint32_t seme) : motore(seme) {}

    std::uint32_t fino(std::uint32_t limite) { return motore() % limite; }
    bool probabile(int percento) { return fino(100) < static_cast<std::uint32_t>(percento); }

    template <class T, std::size_t N>
    const T& scegli(const T (&elenco)[N])
    {
        return elenco[fino(N)];
    }

private:
    std::mt19937 motore;
};

const char* const separatori[] = {" ", " ", " ", "\n", "\n", "\t", "\r\n", "  \n\t"};

std::string ripeti(const std::vector<std::string>& parole, int volte, Casuale& caso)
{
    std::string testo;
    for (int i = 0; i < volte; i++) {
        for (const std::string& parola : parole) {
            testo += parola;
            testo += caso.scegli(separatori);
        }
    }
    return testo;
}

// Random bytes, weighted towards what token reads look at. Runs of digits are
// cut at massimeCifre, so that no number asks for hours of legitimate output.
std::string byteCasuali(Casuale& caso, std::size_t lunghezza, int massimeCifre)
{
    static const char segni[] = {'+', '-', '.', 'e', 'E', ',', 's', 'n', 'S', 'N'};
    static const char spazi[] = {' ', '\t', '\n', '\r', '\v', '\f'};
    std::string testo;
    int cifre = 0;
    while (testo.size() < lunghezza) {
        std::uint32_t tipo = caso.fino(100);
        char c;
        if (tipo < 30)
            c = static_cast<char>('0' + caso.fino(10));
        else if (tipo < 50)
            c = caso.scegli(spazi);
        else if (tipo < 65)
            c = caso.scegli(segni);
        else
            c = static_cast<char>(caso.fino(256));
        if (c >= '0' && c <= '9') {
            if (cifre == massimeCifre)
                c = ' ';
            else
                cifre++;
        }
        if (c < '0' || c > '9')
            cifre = 0;
        testo += c;
    }
    return testo;
}

// Answers a program may accept, mixed with answers it must refuse.
std::string misto(Casuale& caso, int gettoni)
{
    static const char* const validi[] = {
        "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "12", "20", "-5", "1", "2", "3",
        "s", "n", "S", "N", "si", "no", "casa", "Zebra", "albero", "aaa", "a", "Z", "?", "*",
        "7.5", "-2.25", "0.5", "10", "6", "1e-30", "3e38", "-3e38", "3.4028235e38", "99",
    };
    static const char* const invalidi[] = {
        "0", "-1", "11", "abc", "-", "+", "1e99999", "nan", "inf", "99999999999", "-2147483649",
        "12abc", "7,5", ".", "e5", "\x92", "\xff\xfe", "parolamoltolungadipiudiventicaratteri",
    };
    std::string testo;
    for (int i = 0; i < gettoni; i++) {
        testo += caso.probabile(65) ? caso.scegli(validi) : caso.scegli(invalidi);
        testo += caso.scegli(separatori);
    }
    return testo;
}

std::string parolaLunga(Casuale& caso, std::size_t lunghezza)
{
    std::string parola;
    for (std::size_t i = 0; i < lunghezza; i++)
        parola += static_cast<char>('a' + caso.fino(26));
    return parola;
}

// Contents of the file a program finds in its directory, one kind per stream.
std::string contenutoFile(Casuale& caso, int indice)
{
    switch (indice % 4) {
    case 0:
        // A file is read without output, so its numbers may be long.
        return byteCasuali(caso, 2000 + caso.fino(8000), 12);
    case 1:
        return ripeti({"2147483647", "-2147483648", "2147483647", "1", "99999999999999999999", "abc", "-",
                       "2147483647", "-2147483648", "-2147483648"},
                      200, caso);
    case 2:
        return "";
    default:
        return parolaLunga(caso, 100000);
    }
}

std::vector<FlussoOstile> flussi(std::uint32_t seme, bool conFile)
{
    Casuale caso(seme);
    std::vector<FlussoOstile> elenco;
    elenco.push_back({"vuoto", "", ""});
    std::string spazi;
    for (int i = 0; i < 3000; i++)
        spazi += " \t\n\r\v\f"[caso.fino(6)];
    elenco.push_back({"spazi", spazi, ""});
    elenco.push_back({"rifiutati", ripeti({"0", "-1", "11"}, 3000, caso), ""});
    elenco.push_back({"malformati", ripeti({"abc", "-", "1e99999", "nan"}, 3000, caso), ""});
    elenco.push_back({"fuori_intervallo",
                      ripeti({"2147483648", "-2147483649", "4294967296", "99999999999999999999999999",
                              "-9223372036854775809", "18446744073709551616"},
                             1000, caso),
                      ""});
    elenco.push_back({"parola_lunga", parolaLunga(caso, 100000) + "\n", ""});
    for (int i = 1; i <= 10; i++)
        elenco.push_back({"casuale_" + std::to_string(i), byteCasuali(caso, 1000u << (i % 4), 2), ""});
    for (int i = 1; i <= 16; i++)
        elenco.push_back({"misto_" + std::to_string(i), misto(caso, 100 << (i % 5)), ""});
    if (conFile) {
        for (std::size_t i = 0; i < elenco.size(); i++)
            elenco[i].file = contenutoFile(caso, static_cast<int>(i));
    }
    return elenco;
}

struct Opzioni {
    std::string programma;
    std::string fileCasuale;
    std::string soloFlusso;
    std::uint32_t seme = 20240611;
    int limite = 5;
};

Opzioni leggiArgomenti(int argc, char** argv)
{
    Opzioni opzioni;
    leggiOpzioni(argc, argv, {
        testo("--programma", opzioni.programma),
        testo("--file-casuale", opzioni.fileCasuale),
        testo("--flusso", opzioni.soloFlusso),
        conValore("--seme",
                  [&](const std::string& valore) {
                      opzioni.seme = static_cast<std::uint32_t>(dati::intero("--seme", valore, 0, 4294967295));
                  }),
        intero("--limite", opzioni.limite),
    });
    if (opzioni.programma.empty() || opzioni.limite <= 0)
        errore("--programma is required; --limite must be positive");
    return opzioni;
}

// One run on one stream, in a fresh working directory; the program may not
// grow a file beyond a size that no legitimate run reaches.
Fine esegui(const std::string& programma, const Opzioni& opzioni, const FlussoOstile& flusso, std::size_t indice,
            const fs::path& base, std::string& errori)
{
    const std::string numero = std::to_string(indice);
    const fs::path ingresso = base / ("ingresso-" + numero);
    const fs::path lavoro = base / ("lavoro-" + numero);
    const fs::path fileErrori = base / ("errori-" + numero);
    scriviTutto(ingresso, flusso.ingresso);
    fs::create_directory(lavoro);
    if (!opzioni.fileCasuale.empty())
        scriviTutto(lavoro / opzioni.fileCasuale, flusso.file);

    Avvio avvio;
    avvio.programma = programma;
    avvio.cartella = lavoro.string();
    avvio.ingresso = suFile(ingresso.string());
    avvio.uscita = suFile("/dev/null");
    avvio.errori = suFile(fileErrori.string());
    avvio.file = 64L << 20;
    avvio.limite = std::chrono::seconds(opzioni.limite);
    const Fine fine = Processo(avvio).attendiFine();
    errori = leggiTutto(fileErrori);
    std::error_code ignorato;
    fs::remove_all(lavoro, ignorato);
    return fine;
}

// What went wrong in a run that has ended, or an empty text.
std::string esito(const Fine& fine, const std::string& errori, int limite)
{
    std::string motivo;
    if (fine.scaduto)
        motivo = "did not end within " + std::to_string(limite) + " s";
    else if (fine.conStato(127))
        motivo = "could not be started (status 127)";
    else if (!fine.conStato(0) && !fine.conStato(1))
        motivo = fine.descrivi() + ", expected exit status 0 or 1";
    if (!errori.empty()) {
        if (!motivo.empty())
            motivo += "; ";
        motivo += "standard error is not empty:\n" + errori.substr(0, 6000);
    }
    return motivo;
}

void riferisci(const std::string& nome, const std::string& programma, const Opzioni& opzioni,
               const FlussoOstile& flusso, const std::string& motivo)
{
    const std::string conservato = "ostile-" + nome + "-" + flusso.nome;
    scriviTutto(conservato + ".in", flusso.ingresso);
    std::cout << "FAILED: program " << nome << ", stream " << flusso.nome << " (seed " << opzioni.seme
              << "): " << motivo << '\n'
              << "  input (" << flusso.ingresso.size() << " bytes): " << visibile(flusso.ingresso, 160, false) << '\n';
    std::string preparazione;
    if (!opzioni.fileCasuale.empty()) {
        scriviTutto(conservato + ".file", flusso.file);
        std::cout << "  " << opzioni.fileCasuale << " (" << flusso.file.size()
                  << " bytes): " << visibile(flusso.file, 160, false) << '\n';
        preparazione = " && cp " + fs::absolute(conservato + ".file").string() + " " + opzioni.fileCasuale;
    }
    std::cout << "  again: cd \"$(mktemp -d)\"" << preparazione << " && " << programma << " < "
              << fs::absolute(conservato + ".in").string() << "\n\n";
}

}

int main(int argc, char** argv)
{
    const Opzioni opzioni = leggiArgomenti(argc, argv);
    const std::string programma = fs::absolute(opzioni.programma).lexically_normal().string();
    const std::string nome = fs::path(programma).filename().string();

    std::vector<FlussoOstile> elenco = flussi(opzioni.seme, !opzioni.fileCasuale.empty());
    if (!opzioni.soloFlusso.empty()) {
        std::vector<FlussoOstile> scelti;
        for (FlussoOstile& flusso : elenco) {
            if (flusso.nome == opzioni.soloFlusso)
                scelti.push_back(std::move(flusso));
        }
        if (scelti.empty())
            errore("no stream named " + opzioni.soloFlusso);
        elenco = std::move(scelti);
    }

    char modello[] = "/tmp/ostile.XXXXXX";
    if (mkdtemp(modello) == nullptr)
        errore("cannot make a temporary directory");
    const fs::path base = modello;

    // One stream after another (the tests of the programs already run side
    // by side); after a handful of failures the remaining streams are not
    // run, so a program that hangs on every stream fails quickly.
    const int troppiFallimenti = 5;
    int fallimenti = 0;
    std::size_t prossimo = 0;
    for (; prossimo < elenco.size() && fallimenti < troppiFallimenti; prossimo++) {
        std::string errori;
        const Fine fine = esegui(programma, opzioni, elenco[prossimo], prossimo, base, errori);
        const std::string motivo = esito(fine, errori, opzioni.limite);
        if (!motivo.empty()) {
            riferisci(nome, programma, opzioni, elenco[prossimo], motivo);
            fallimenti++;
        }
    }

    std::error_code ignorato;
    fs::remove_all(base, ignorato);
    if (fallimenti > 0) {
        if (prossimo < elenco.size())
            std::cout << elenco.size() - prossimo << " further streams were not run.\n";
        std::cout << nome << ": " << fallimenti << " failed streams\n";
        return 1;
    }
    std::cout << nome << ": " << elenco.size() << " hostile streams survived\n";
    return 0;
}
