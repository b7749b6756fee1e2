// trascrizione - runs a program in a fresh working directory with a given
// standard input, then compares its standard output, its standard error,
// its exit status and the files it leaves behind; or runs it at the edge of
// the process: streams that cannot be used or are non-blocking, a small
// stack, little memory, a numbers file that is a named pipe.
//
//   trascrizione --programma=PATH [--cartella-programma=DIR] [--emulatore=PATH]
//                [--casi=FILE --caso=NAME] [options of a case] [--console-windows]
//                [--ingresso-da=cartella|chiuso|tubo_non_bloccante]
//                [--uscita-su=piena|chiusa|interrotta|tubo_non_bloccante|nulla]
//                [--fifo] [--prima=TEXT] [--pila=KB] [--memoria-scarsa]
//                [--errori=TEXT] [--errori-chiusi] [--come-normale]
//
// The options of a case (casi/casi.h) give its input (empty if none),
// its output (compared if given), its status, its files and the files
// expected afterwards; --casi takes them from a file of cases, and options
// after it add to them or replace them. Standard error must be exactly
// --errori, empty by default, so that a sanitizer report fails the case;
// with --errori-chiusi the program starts with standard error closed, and
// writes none.
// --cartella-programma runs the program of the same file name in DIR instead,
// such as one unpacked from a package.
//
// The expected output is always the one written on Linux, and compared byte
// for byte. --console-windows compares it with a program built for Windows,
// as the checker does there (casi/confronto.h): CR LF read as LF, the
// screen clear and the pause by their meaning, since the command processor's
// "CLS" and "PAUSE" write text of their own. Files left behind are still
// compared byte for byte.
//
// At the edge: standard input is a file of the input, or a directory,
// closed, or a non-blocking pipe written only once the program waits for it.
// Standard output is a file, or /dev/full, closed, a pipe whose reader has
// gone before the program starts (SIGPIPE ignored), or a non-blocking pipe
// read only once the program waits for it, or /dev/null, for output too
// large to keep. With --fifo the first --file is a named pipe: while its
// open waits, standard output must hold --prima, then the pipe is given the
// file's text. With --come-normale the run must end as the program ends with
// nothing in the way (the input a file, the --file a file, no limit): the
// same output, status and standard error. --memoria-scarsa runs it under
// every limit of the address space, a page apart, from one the program
// cannot even be loaded in to one it runs in: each run ends as with nothing
// in the way, or as --stato and --errori say, or the loader refuses to start
// it. The time limit is the case's --limite, else 20 s for a transcript and
// 5 s at the edge.
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "avvio.h"
#include "cartella.h"
#include "casi.h"
#include "confronto.h"
#include "strumenti.h"

namespace fs = std::filesystem;

namespace {

struct Opzioni {
    std::string programma;
    std::string emulatore;
    bool consoleWindows = false;
    dati::Caso caso;
    std::string ingressoDa = "file";
    std::string uscitaSu = "file";
    bool fifo = false;
    std::string prima;
    int pila = 0;
    bool memoriaScarsa = false;
    bool comeNormale = false;
    std::string errori;
    bool erroriChiusi = false;
};

// How one run differs from one with nothing in the way.
struct Impostazione {
    std::string ingressoDa = "file";
    std::string uscitaSu = "file";
    bool fifo = false;
    bool erroriChiusi = false;
    rlim_t pila = 0;
    rlim_t memoria = 0;
};

struct Esito {
    Fine fine;
    std::string uscita;
    std::string errori;
    // What was on standard output while the open of the named pipe waited.
    std::string primaDelFile;
    // Every difference of the files it leaves from the expected ones.
    std::vector<std::string> fileSbagliati;
};

Flusso ingressoDa(const std::string& come, const fs::path& lavoro, const fs::path& file)
{
    if (come == "cartella")
        return suCartella(lavoro.string());
    if (come == "chiuso")
        return chiuso();
    if (come == "tubo_non_bloccante")
        return suTubo(true);
    return suFile(file.string());
}

Flusso uscitaSu(const std::string& come, const fs::path& file)
{
    if (come == "piena")
        return suFile("/dev/full");
    if (come == "chiusa")
        return chiuso();
    if (come == "interrotta")
        return tuboSenzaLettore();
    if (come == "tubo_non_bloccante")
        return suTubo(true);
    if (come == "nulla")
        return suFile("/dev/null");
    return suFile(file.string());
}

// Where an output parts from the expected one, told as the checker tells it:
// the line and column of the expected output, the line before, the expected
// line and the one that came; then both whole.
std::string differenza(const std::string& cosa, const std::string& atteso, const std::string& ottenuto,
                       dati::Modo modo = dati::Modo::esatto)
{
    const dati::Confronto confronto = dati::confronta(atteso, ottenuto, modo);
    if (confronto.uguali)
        return "";
    std::string testo = modo == dati::Modo::windows
                            ? "(CR LF read as LF; the screen clear and the pause by their meaning)\n"
                            : "";
    testo += cosa + " differs at line " + std::to_string(confronto.riga) + ", column " +
             std::to_string(confronto.colonna) + " of the expected one (byte " + std::to_string(confronto.atteso) +
             ")\n";
    if (confronto.conPrima)
        testo += "  line before: " + visibile(confronto.rigaPrima, 2000, false) + "\n";
    testo += "  expected:    " + visibile(confronto.rigaAttesa, 2000, false) + "\n";
    testo += "  got:         " + visibile(confronto.rigaOttenuta, 2000, false) + "\n";
    return testo + "--- expected (" + std::to_string(atteso.size()) + " bytes)\n" + visibile(atteso) +
           "\n--- got (" + std::to_string(confronto.ottenuto.size()) + " bytes)\n" + visibile(confronto.ottenuto) +
           "\n---";
}

// One run of the program in a fresh directory under base.
Esito esegui(const Opzioni& opzioni, const fs::path& base, const std::string& nome, const Impostazione& come)
{
    const dati::Caso& caso = opzioni.caso;
    const fs::path lavoro = base / nome;
    const fs::path fileIngresso = base / (nome + ".in");
    const fs::path fileUscita = base / (nome + ".out");
    const fs::path fileErrori = base / (nome + ".err");
    fs::create_directory(lavoro);
    // With --fifo the first file is a named pipe, given its text during the run.
    dati::Caso senzaFifo = caso;
    if (come.fifo)
        senzaFifo.file.erase(senzaFifo.file.begin());
    oEsci([&] { dati::preparaCartella(senzaFifo, lavoro); });
    if (come.fifo && mkfifo((lavoro / caso.file.front().first).c_str(), 0644) != 0)
        errore("mkfifo failed");
    scriviTutto(fileIngresso, come.ingressoDa == "file" ? caso.ingresso : "");

    Avvio avvio;
    avvio.programma = opzioni.programma;
    avvio.emulatore = opzioni.emulatore;
    avvio.cartella = lavoro.string();
    avvio.ingresso = ingressoDa(come.ingressoDa, lavoro, fileIngresso);
    avvio.uscita = uscitaSu(come.uscitaSu, fileUscita);
    avvio.errori = come.erroriChiusi ? chiuso() : suFile(fileErrori.string());
    if (come.uscitaSu == "interrotta")
        avvio.ignorati = {SIGPIPE};
    avvio.pila = come.pila;
    avvio.memoria = come.memoria;
    avvio.limite = std::chrono::seconds(caso.limite);
    Processo processo(avvio);
    auto attendiSonno = [&](const std::string& aperto = "") {
        if (!processo.attendiSonno(aperto))
            errore("the program neither waited nor ended within the time limit");
    };

    // The set-up the program sees, lest a test pass without its edge.
    auto nonBloccante = [&](int flusso) {
        if (!processo.finito() && !processo.nonBloccante(flusso))
            errore("the program's stream " + std::to_string(flusso) + " is not non-blocking");
    };
    Esito esito;
    if (come.ingressoDa == "tubo_non_bloccante") {
        attendiSonno();
        nonBloccante(0);
        // A program that has ended no longer reads: what is written is lost.
        const std::string& testo = caso.ingresso;
        if (!testo.empty() && write(processo.tubo(0), testo.data(), testo.size()) < 0 && errno != EPIPE)
            errore("cannot write the input");
        processo.chiudiTubo(0);
    }
    if (come.uscitaSu == "tubo_non_bloccante") {
        attendiSonno();
        nonBloccante(1);
    }
    if (come.fifo) {
        // The program waits in its open, for the pipe's other end. Opened
        // here for reading and writing, the pipe is both, for a program that
        // writes it and reads it back as for one that only reads it; once
        // the program waits again, for more of the pipe, it is closed.
        const fs::path fifo = lavoro / caso.file.front().first;
        attendiSonno();
        esito.primaDelFile = leggiTutto(fileUscita);
        if (processo.finito())
            errore("the program ended before it opened the named pipe");
        int scrittore = open(fifo.c_str(), O_RDWR);
        const std::string& testo = caso.file.front().second;
        if (scrittore < 0 || write(scrittore, testo.data(), testo.size()) != static_cast<ssize_t>(testo.size()))
            errore("cannot write the named pipe");
        attendiSonno(fifo.string());
        close(scrittore);
    }
    esito.fine = processo.attendiFine(processo.tubo(1), &esito.uscita);
    if (come.uscitaSu == "file")
        esito.uscita = leggiTutto(fileUscita);
    esito.errori = come.erroriChiusi ? "" : leggiTutto(fileErrori);
    using Come = dati::FileSbagliato::Come;
    for (const dati::FileSbagliato& file : dati::controllaCartella(caso, lavoro)) {
        const std::string chi = "file " + file.nome;
        if (file.come == Come::diverso)
            esito.fileSbagliati.push_back(differenza(chi, file.atteso, file.ottenuto));
        else
            esito.fileSbagliati.push_back(chi + (file.come == Come::mancante        ? " is missing, or not a file"
                                                 : file.come == Come::collegamento ? " is a link, not a file"
                                                 : file.come == Come::illeggibile ? " cannot be read"
                                                                                  : " should not exist"));
    }
    return esito;
}

Opzioni leggiArgomenti(int argc, char** argv)
{
    Opzioni opzioni;
    std::string cartellaProgramma;
    std::string fileCasi;
    dati::Caso& caso = opzioni.caso;
    caso.limite = 0;
    std::vector<Opzione> tabella = {
        testo("--programma", opzioni.programma),
        testo("--cartella-programma", cartellaProgramma),
        testo("--emulatore", opzioni.emulatore),
        interruttore("--console-windows", opzioni.consoleWindows),
        testo("--casi", fileCasi),
        conValore("--caso",
                  [&](const std::string& nome) {
                      if (fileCasi.empty())
                          errore("--caso needs --casi before it");
                      bool trovato = false;
                      for (dati::Caso& candidato : oEsci([&] { return dati::leggiCasi(fileCasi); })) {
                          if (candidato.nome == nome) {
                              caso = candidato;
                              trovato = true;
                          }
                      }
                      if (!trovato)
                          errore("no case " + nome + " in " + fileCasi);
                  }),
        testo("--ingresso-da", opzioni.ingressoDa),
        testo("--uscita-su", opzioni.uscitaSu),
        interruttore("--fifo", opzioni.fifo),
        decodificato("--prima", opzioni.prima),
        intero("--pila", opzioni.pila),
        interruttore("--memoria-scarsa", opzioni.memoriaScarsa),
        interruttore("--come-normale", opzioni.comeNormale),
        decodificato("--errori", opzioni.errori),
        interruttore("--errori-chiusi", opzioni.erroriChiusi),
    };
    leggiOpzioni(argc, argv, tabella, &caso);
    const auto uno = [](const std::string& valore, std::initializer_list<const char*> ammessi) {
        for (const char* ammesso : ammessi) {
            if (valore == ammesso)
                return true;
        }
        return false;
    };
    // A case's own time limit, else one fit for a transcript, or for a run at the edge.
    const bool alConfine = opzioni.ingressoDa != "file" || opzioni.uscitaSu != "file" || opzioni.fifo ||
                           opzioni.pila != 0 || opzioni.memoriaScarsa || opzioni.comeNormale;
    if (caso.limite == 0)
        caso.limite = alConfine ? 5 : 20;
    if (opzioni.programma.empty())
        errore("--programma is required");
    if (!uno(opzioni.ingressoDa, {"file", "cartella", "chiuso", "tubo_non_bloccante"}))
        errore("unknown --ingresso-da=" + opzioni.ingressoDa);
    if (!uno(opzioni.uscitaSu, {"file", "piena", "chiusa", "interrotta", "tubo_non_bloccante", "nulla"}))
        errore("unknown --uscita-su=" + opzioni.uscitaSu);
    if (opzioni.fifo && caso.file.empty())
        errore("--fifo needs --file");
    if (opzioni.comeNormale == (caso.stato >= 0) && !opzioni.memoriaScarsa)
        errore("either --stato or --come-normale");
    if (opzioni.memoriaScarsa && (caso.stato < 0 || opzioni.comeNormale))
        errore("--memoria-scarsa takes --stato and --errori, for a failed allocation");
    if (!cartellaProgramma.empty()) {
        opzioni.programma = (fs::path(cartellaProgramma) / fs::path(opzioni.programma).filename()).string();
        if (!fs::is_regular_file(opzioni.programma))
            errore("no program " + opzioni.programma);
    }
    if (opzioni.emulatore.empty())
        opzioni.programma = fs::absolute(opzioni.programma).string();
    return opzioni;
}

}

int main(int argc, char** argv)
{
    const Opzioni opzioni = leggiArgomenti(argc, argv);
    const dati::Caso& caso = opzioni.caso;
    char modello[] = "/tmp/trascrizione.XXXXXX";
    if (mkdtemp(modello) == nullptr)
        errore("cannot make a temporary directory");
    const fs::path base = modello;
    // The writes of the input to a program that has ended fail, they do not end this tool.
    signal(SIGPIPE, SIG_IGN);

    int fallimenti = 0;
    auto verifica = [&fallimenti](bool condizione, const std::string& cosa) {
        if (!condizione) {
            std::cout << cosa << '\n';
            fallimenti++;
        }
    };
    auto descrivi = [](const Esito& esito) {
        return "the program " + esito.fine.descrivi() + ", standard output\n" + visibile(esito.uscita, 2000) +
               "\nstandard error \"" + visibile(esito.errori, 2000, false) + "\"";
    };
    int indice = 0;
    Impostazione come;
    come.ingressoDa = opzioni.ingressoDa;
    come.uscitaSu = opzioni.uscitaSu;
    come.fifo = opzioni.fifo;
    come.erroriChiusi = opzioni.erroriChiusi;
    come.pila = static_cast<rlim_t>(opzioni.pila) * 1024;
    auto esegui = [&](const Impostazione& impostazione) {
        return ::esegui(opzioni, base, std::to_string(indice++), impostazione);
    };
    const dati::Modo modo = opzioni.consoleWindows ? dati::Modo::windows : dati::Modo::esatto;
    // As the case says it ends.
    auto comeAtteso = [&](const Esito& esito) {
        return esito.fine.conStato(caso.stato) && esito.errori == opzioni.errori &&
               (!caso.conUscita || dati::confronta(caso.uscita, esito.uscita, modo).uguali);
    };

    Esito esito;
    if (!opzioni.comeNormale && !opzioni.memoriaScarsa) {
        esito = esegui(come);
        verifica(esito.fine.conStato(caso.stato),
                 "the program " + esito.fine.descrivi() + ", expected exit status " + std::to_string(caso.stato) +
                     (esito.fine.scaduto ? " within " + std::to_string(caso.limite) + " s" : ""));
        if (caso.conUscita) {
            const std::string diverso = differenza("standard output", caso.uscita, esito.uscita, modo);
            verifica(diverso.empty(), diverso);
        }
        verifica(esito.errori == opzioni.errori, "standard error is \"" + visibile(esito.errori, 2000, false) +
                                                     "\", expected \"" + visibile(opzioni.errori, 2000, false) + "\"");
    } else {
        // The run with nothing in the way, for comparison.
        const Esito normale = esegui(Impostazione{});
        verifica(!normale.fine.scaduto && WIFEXITED(normale.fine.stato),
                 "with nothing in the way " + descrivi(normale));
        auto comeNormale = [&](const Esito& altro) {
            return altro.fine.conStato(WEXITSTATUS(normale.fine.stato)) && altro.uscita == normale.uscita &&
                   altro.errori == normale.errori;
        };
        auto confronto = [&](const Esito& altro) {
            return descrivi(altro) + "\nwith nothing in the way " + descrivi(normale);
        };
        if (opzioni.comeNormale) {
            esito = esegui(come);
            verifica(comeNormale(esito), "the program does not end as with nothing in the way: " + confronto(esito));
            if (opzioni.fifo)
                verifica(esito.primaDelFile == opzioni.prima, "while the open of the named pipe waits, the screen "
                                                              "shows\n" + visibile(esito.primaDelFile, 2000) +
                                                              "\nexpected\n" + visibile(opzioni.prima, 2000));
        } else {
            // The loader cannot even start the program below some limit: from
            // there, coarsely, then a page at a time up to where it runs.
            auto accettabile = [&](const Esito& altro, bool& caricato, bool& riuscito) {
                // The loader's own failure: status 127, which no program has.
                caricato = !(altro.fine.conStato(127) && altro.uscita.empty());
                riuscito = comeNormale(altro);
                return !caricato || riuscito || comeAtteso(altro);
            };
            const rlim_t pagina = 4096;
            rlim_t limite = 1 << 20;
            bool caricato = false;
            bool riuscito = false;
            while (!caricato && limite < (rlim_t{1} << 30)) {
                come.memoria = limite + 64 * pagina;
                esito = esegui(come);
                verifica(accettabile(esito, caricato, riuscito),
                         "with " + std::to_string(come.memoria) + " bytes of address space: " + confronto(esito));
                if (!caricato)
                    limite = come.memoria;
            }
            int dopo = 0;
            for (; dopo < 64 && limite < (rlim_t{1} << 30) && fallimenti == 0; limite += pagina) {
                come.memoria = limite;
                esito = esegui(come);
                verifica(accettabile(esito, caricato, riuscito),
                         "with " + std::to_string(limite) + " bytes of address space: " + confronto(esito));
                if (riuscito)
                    dopo++;
            }
            verifica(dopo == 64,
                     "the program never ran with a limit of the address space up to " + std::to_string(limite));
        }
    }
    for (const std::string& sbagliato : esito.fileSbagliati)
        verifica(false, sbagliato);

    std::error_code ignorato;
    fs::remove_all(base, ignorato);
    return fallimenti > 0 ? 1 : 0;
}
