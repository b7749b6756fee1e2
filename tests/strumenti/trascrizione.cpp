// trascrizione - runs a program in a fresh empty working directory with a given
// standard input, then compares its standard output byte for byte, its exit
// status and the files it leaves behind.
//
//   trascrizione --programma=PATH [--cartella-programma=DIR] [--emulatore=PATH]
//                (--ingresso=TEXT | --ingresso-file=PATH | --ingresso-sessione=PATH)
//                (--uscita=TEXT | --uscita-file=PATH | --uscita-sessione=PATH) --stato=N
//                [--file=NAME=TEXT] [--cartella=NAME] [--collegamento=NAME=TARGET]
//                [--atteso=NAME=TEXT] [--assente=NAME] [--limite=SECONDS]
//                [--console-windows]
//
// TEXT may hold the escapes \n \t \r \\ and \xHH; files are taken as they are.
// A session file (sessione.h) gives the input its answers make, or the output
// it shows.
// --cartella-programma runs the program of the same file name in DIR instead,
// such as one unpacked from a package.
// --file, --cartella and --collegamento prepare the working directory;
// --atteso and --assente check it afterwards. Standard error must stay empty,
// so that a sanitizer report fails the case.
//
// The expected output is always the one written on Linux. --console-windows
// compares it with a program built for Windows: there a newline reaches
// standard output as CR LF, and the screen clear and the pause are the command
// processor's commands "CLS" and "PAUSE", which write text of their own. So
// CR LF is read as LF; where the expected output has a screen clear
// ("\x1b[H\x1b[2J"), nothing or form feeds are accepted, and where it has a
// pause ("Premere un tasto per continuare . . . \n"), one line of the command
// processor's ending in ". ", with or without its newline. Files left behind
// are still compared byte for byte.
#include <filesystem>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "avvio.h"
#include "sessione.h"
#include "strumenti.h"

namespace fs = std::filesystem;

namespace {

void riportaDifferenza(const std::string& cosa, const std::string& atteso, const std::string& ottenuto)
{
    std::size_t primo = 0;
    while (primo < atteso.size() && primo < ottenuto.size() && atteso[primo] == ottenuto[primo])
        primo++;
    std::cout << cosa << " differs from byte " << primo << " on.\n--- expected (" << atteso.size()
              << " bytes)\n" << visibile(atteso) << "\n--- got (" << ottenuto.size() << " bytes)\n"
              << visibile(ottenuto) << "\n---\n";
}

bool confronta(const std::string& cosa, const std::string& atteso, const std::string& ottenuto)
{
    if (atteso == ottenuto)
        return true;
    riportaDifferenza(cosa, atteso, ottenuto);
    return false;
}

// What the Linux build writes for a screen clear and for a pause (the key it
// takes is not echoed).
const std::string schermoPulito = "\x1b[H\x1b[2J";
const std::string invitoPausa = "Premere un tasto per continuare . . . \n";

std::string senzaCR(const std::string& testo)
{
    std::string risultato;
    for (std::size_t i = 0; i < testo.size(); i++)
        if (!(testo[i] == '\r' && i + 1 < testo.size() && testo[i + 1] == '\n'))
            risultato += testo[i];
    return risultato;
}

enum class Comando { pulizia, pausa };

// The expected output cut where the command processor writes instead of the
// program: pezzi[i] comes before comandi[i], the last piece after the last
// command.
struct Atteso {
    std::vector<std::string> pezzi{""};
    std::vector<Comando> comandi;
};

Atteso dividiAtteso(const std::string& testo)
{
    Atteso atteso;
    for (std::size_t i = 0; i < testo.size();) {
        if (testo.compare(i, schermoPulito.size(), schermoPulito) == 0) {
            atteso.comandi.push_back(Comando::pulizia);
            atteso.pezzi.emplace_back();
            i += schermoPulito.size();
        } else if (testo.compare(i, invitoPausa.size(), invitoPausa) == 0) {
            atteso.comandi.push_back(Comando::pausa);
            atteso.pezzi.emplace_back();
            i += invitoPausa.size();
        } else
            atteso.pezzi.back() += testo[i++];
    }
    return atteso;
}

// Where what the command processor wrote from da on may end. For "CLS":
// nothing, or form feeds. For "PAUSE": its invitation, in whatever language,
// one line that ends in ". ", then maybe the newline after the key.
std::vector<std::size_t> finiDelComando(Comando comando, const std::string& ottenuto, std::size_t da)
{
    std::vector<std::size_t> fini;
    if (comando == Comando::pulizia) {
        fini.push_back(da);
        while (da < ottenuto.size() && ottenuto[da] == '\f')
            fini.push_back(++da);
        return fini;
    }
    for (std::size_t i = da; i < ottenuto.size() && ottenuto[i] != '\n'; i++) {
        if (i > da && ottenuto[i - 1] == '.' && ottenuto[i] == ' ') {
            fini.push_back(i + 1);
            if (i + 1 < ottenuto.size() && ottenuto[i + 1] == '\n')
                fini.push_back(i + 2);
        }
    }
    return fini;
}

bool corrispondeDa(const Atteso& atteso, std::size_t indice, const std::string& ottenuto, std::size_t da)
{
    const std::string& pezzo = atteso.pezzi[indice];
    if (ottenuto.compare(da, pezzo.size(), pezzo) != 0)
        return false;
    da += pezzo.size();
    if (indice == atteso.comandi.size())
        return da == ottenuto.size();
    for (std::size_t dopo : finiDelComando(atteso.comandi[indice], ottenuto, da))
        if (corrispondeDa(atteso, indice + 1, ottenuto, dopo))
            return true;
    return false;
}

bool confrontaSuWindows(const std::string& atteso, const std::string& ottenuto)
{
    std::string letto = senzaCR(ottenuto);
    if (corrispondeDa(dividiAtteso(atteso), 0, letto, 0))
        return true;
    std::cout << "(CR LF read as LF; in place of a screen clear nothing or form feeds, in place of "
                 "a pause one line ending in \". \" and maybe a newline)\n";
    riportaDifferenza("standard output", atteso, letto);
    return false;
}

struct Caso {
    std::string programma;
    std::string emulatore;
    std::string ingresso;
    std::string uscita;
    int stato = -1;
    int limite = 20;
    bool consoleWindows = false;
    std::vector<std::pair<std::string, std::string>> file;
    std::vector<std::string> cartelle;
    std::vector<std::pair<std::string, std::string>> collegamenti;
    std::vector<std::pair<std::string, std::string>> attesi;
    std::vector<std::string> assenti;
};

Caso leggiArgomenti(int argc, char** argv)
{
    Caso caso;
    bool ingresso = false;
    bool uscita = false;
    // A later option replaces an earlier one, so a case may reuse another's files.
    std::string fileIngresso;
    std::string fileUscita;
    bool ingressoDaSessione = false;
    bool uscitaDaSessione = false;
    std::string cartellaProgramma;
    auto daFile = [](std::string& file, bool& daSessione, bool sessione, bool& dato) {
        return [&file, &daSessione, sessione, &dato](const std::string& valore) {
            file = valore, daSessione = sessione, dato = true;
        };
    };
    auto diretto = [](std::string& testo, std::string& file, bool& dato) {
        return [&](const std::string& valore) { testo = decodifica(valore), file.clear(), dato = true; };
    };
    auto coppia = [](auto& elenco, bool decodificato) {
        return [&elenco, decodificato](const std::string& valore) {
            auto [nome, contenuto] = nomeEValore(valore);
            elenco.emplace_back(nome, decodificato ? decodifica(contenuto) : contenuto);
        };
    };
    leggiOpzioni(argc, argv, {
        testo("--programma", caso.programma),
        testo("--cartella-programma", cartellaProgramma),
        testo("--emulatore", caso.emulatore),
        conValore("--ingresso", diretto(caso.ingresso, fileIngresso, ingresso)),
        conValore("--ingresso-file", daFile(fileIngresso, ingressoDaSessione, false, ingresso)),
        conValore("--ingresso-sessione", daFile(fileIngresso, ingressoDaSessione, true, ingresso)),
        conValore("--uscita", diretto(caso.uscita, fileUscita, uscita)),
        conValore("--uscita-file", daFile(fileUscita, uscitaDaSessione, false, uscita)),
        conValore("--uscita-sessione", daFile(fileUscita, uscitaDaSessione, true, uscita)),
        intero("--stato", caso.stato),
        intero("--limite", caso.limite),
        conValore("--file", coppia(caso.file, true)),
        conValore("--cartella", [&](const std::string& valore) { caso.cartelle.push_back(valore); }),
        conValore("--collegamento", coppia(caso.collegamenti, false)),
        conValore("--atteso", coppia(caso.attesi, true)),
        conValore("--assente", [&](const std::string& valore) { caso.assenti.push_back(valore); }),
        interruttore("--console-windows", caso.consoleWindows),
    });
    if (caso.programma.empty() || !ingresso || !uscita || caso.stato < 0)
        errore("--programma, an input, an output and --stato are required");
    if (!cartellaProgramma.empty()) {
        caso.programma = (fs::path(cartellaProgramma) / fs::path(caso.programma).filename()).string();
        if (!fs::is_regular_file(caso.programma))
            errore("no program " + caso.programma);
    }
    if (!fileIngresso.empty())
        caso.ingresso = ingressoDaSessione ? leggiSessione(fileIngresso).ingresso : leggiTutto(fileIngresso);
    if (!fileUscita.empty())
        caso.uscita = uscitaDaSessione ? leggiSessione(fileUscita).uscita : leggiTutto(fileUscita);
    return caso;
}

}

int main(int argc, char** argv)
{
    Caso caso = leggiArgomenti(argc, argv);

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
    avvio.programma = caso.programma;
    avvio.emulatore = caso.emulatore;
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
    if (caso.consoleWindows)
        riuscito = confrontaSuWindows(caso.uscita, uscita) && riuscito;
    else
        riuscito = confronta("standard output", caso.uscita, uscita) && riuscito;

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
