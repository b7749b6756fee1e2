// trascrizione - runs a program in a fresh empty working directory with a given
// standard input, then compares its standard output, its exit status and the
// files it leaves behind.
//
//   trascrizione --programma=PATH [--cartella-programma=DIR] [--emulatore=PATH]
//                [--casi=FILE --caso=NAME] [options of a case] [--console-windows]
//
// The options of a case (checker/casi.h) give its input, output, status and
// files; --casi takes them from a file of cases, and options after it add
// to them or replace them. Standard error must stay empty, so that a
// sanitizer report fails the case.
// --cartella-programma runs the program of the same file name in DIR instead,
// such as one unpacked from a package.
//
// The expected output is always the one written on Linux, and compared byte
// for byte. --console-windows compares it with a program built for Windows,
// as the checker does there (checker/confronto.h): CR LF read as LF, the
// screen clear and the pause by their meaning, since the command processor's
// "CLS" and "PAUSE" write text of their own. Files left behind are still
// compared byte for byte.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "avvio.h"
#include "casi.h"
#include "confronto.h"
#include "strumenti.h"

namespace fs = std::filesystem;

namespace {

void riportaDifferenza(const std::string& cosa, const std::string& atteso, const dati::Confronto& confronto)
{
    std::cout << cosa << " differs from byte " << confronto.atteso << " of the expected one on.\n--- expected ("
              << atteso.size() << " bytes)\n" << visibile(atteso) << "\n--- got (" << confronto.ottenuto.size()
              << " bytes)\n" << visibile(confronto.ottenuto) << "\n---\n";
}

bool confronta(const std::string& cosa, const std::string& atteso, const std::string& ottenuto,
               dati::Modo modo = dati::Modo::esatto)
{
    const dati::Confronto confronto = dati::confronta(atteso, ottenuto, modo);
    if (confronto.uguali)
        return true;
    if (modo == dati::Modo::windows)
        std::cout << "(CR LF read as LF; the screen clear and the pause by their meaning)\n";
    riportaDifferenza(cosa, atteso, confronto);
    return false;
}

struct Esecuzione {
    std::string programma;
    std::string emulatore;
    bool consoleWindows = false;
    dati::Caso caso;
};

Esecuzione leggiArgomenti(int argc, char** argv)
{
    Esecuzione esecuzione;
    std::string cartellaProgramma;
    std::string fileCasi;
    dati::Caso& caso = esecuzione.caso;
    try {
        for (int i = 1; i < argc; i++) {
            const std::string argomento = argv[i];
            auto valore = [&](const char* nome, std::string& dove) {
                const std::string prefisso = std::string(nome) + "=";
                if (argomento.compare(0, prefisso.size(), prefisso) != 0)
                    return false;
                dove = argomento.substr(prefisso.size());
                return true;
            };
            std::string nomeCaso;
            if (valore("--programma", esecuzione.programma) || valore("--emulatore", esecuzione.emulatore) ||
                valore("--cartella-programma", cartellaProgramma))
                continue;
            if (argomento == "--console-windows") {
                esecuzione.consoleWindows = true;
            } else if (valore("--casi", fileCasi)) {
            } else if (valore("--caso", nomeCaso)) {
                if (fileCasi.empty())
                    errore("--caso needs --casi before it");
                bool trovato = false;
                for (dati::Caso& candidato : dati::leggiCasi(fileCasi)) {
                    if (candidato.nome == nomeCaso) {
                        caso = candidato;
                        trovato = true;
                    }
                }
                if (!trovato)
                    errore("no case " + nomeCaso + " in " + fileCasi);
            } else if (!dati::applicaOpzione(caso, argomento)) {
                errore("unknown option: " + argomento);
            }
        }
        dati::completa(caso);
    } catch (const dati::ErroreDati& e) {
        errore(e.what());
    }
    if (esecuzione.programma.empty())
        errore("--programma is required");
    if (!cartellaProgramma.empty()) {
        esecuzione.programma =
            (fs::path(cartellaProgramma) / fs::path(esecuzione.programma).filename()).string();
        if (!fs::is_regular_file(esecuzione.programma))
            errore("no program " + esecuzione.programma);
    }
    return esecuzione;
}

}

int main(int argc, char** argv)
{
    const Esecuzione esecuzione = leggiArgomenti(argc, argv);
    const dati::Caso& caso = esecuzione.caso;

    char modello[] = "/tmp/trascrizione.XXXXXX";
    if (mkdtemp(modello) == nullptr)
        errore("cannot make a temporary directory");
    const fs::path base = modello;
    const fs::path lavoro = base / "lavoro";
    fs::create_directory(lavoro);
    scriviTutto(base / "ingresso", caso.ingresso);

    for (const auto& [nome, contenuto] : caso.file)
        scriviTutto(lavoro / nome, contenuto);
    for (const auto& nome : caso.cartelle)
        fs::create_directory(lavoro / nome);
    for (const auto& [nome, destinazione] : caso.collegamenti)
        fs::create_symlink(destinazione, lavoro / nome);

    Avvio avvio;
    avvio.programma = esecuzione.programma;
    avvio.emulatore = esecuzione.emulatore;
    avvio.cartella = lavoro.string();
    avvio.ingresso = suFile((base / "ingresso").string());
    avvio.uscita = suFile((base / "uscita").string());
    avvio.errori = suFile((base / "errori").string());
    avvio.limite = std::chrono::seconds(caso.limite);
    const Fine fine = Processo(avvio).attendiFine();

    bool riuscito = fine.conStato(caso.stato);
    if (!riuscito)
        std::cout << "the program " << fine.descrivi() << ", expected exit status " << caso.stato
                  << (fine.scaduto ? " within " + std::to_string(caso.limite) + " s\n" : "\n");
    const std::string uscita = leggiTutto(base / "uscita");
    riuscito = confronta("standard output", caso.uscita, uscita,
                         esecuzione.consoleWindows ? dati::Modo::windows : dati::Modo::esatto) && riuscito;

    std::string errori = leggiTutto(base / "errori");
    if (!errori.empty()) {
        std::cout << "standard error is not empty:\n" << errori << '\n';
        riuscito = false;
    }
    for (const auto& [nome, contenuto] : caso.attesi) {
        if (!fs::is_regular_file(lavoro / nome)) {
            std::cout << "file " << nome << " is missing\n";
            riuscito = false;
        } else
            riuscito = confronta("file " + nome, contenuto, leggiTutto(lavoro / nome)) && riuscito;
    }
    for (const auto& nome : caso.assenti) {
        if (fs::exists(fs::symlink_status(lavoro / nome))) {
            std::cout << "file " << nome << " should not exist\n";
            riuscito = false;
        }
    }

    std::error_code ignorato;
    fs::remove_all(base, ignorato);
    return riuscito ? 0 : 1;
}
