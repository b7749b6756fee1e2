// confine - runs one program at the edge of the process, as a row of
// confini.cmake sets it: streams that cannot be used or are non-blocking, a
// small stack, little memory, a numbers file that is a named pipe; then
// checks how the program ends.
//
//   confine --programma=PATH [--ingresso=TEXT] [--file=NAME=TEXT] [--fifo]
//           [--ingresso-da=cartella|chiuso|tubo_non_bloccante]
//           [--uscita-su=piena|chiusa|interrotta|tubo_non_bloccante|nulla]
//           [--pila=KB] [--memoria-scarsa] [--limite=SECONDS]
//           [--stato=N] [--uscita=TEXT] [--errori=TEXT] [--come-normale]
//           [--prima=TEXT] [--atteso=NAME=TEXT]
//
// Standard input is a file of --ingresso (empty by default), or a directory,
// closed, or a non-blocking pipe written only once the program waits for it.
// Standard output is a file, or /dev/full, closed, a pipe whose reader has
// gone before the program starts (SIGPIPE ignored), or a non-blocking pipe
// read only once the program waits for it, or /dev/null, for output too
// large to keep. Each run starts in a fresh working
// directory, where --file puts a file, or with --fifo a named pipe: while its
// open waits, standard output must hold --prima, then the pipe is given the
// text of --file.
//
// The run must end with status --stato, standard error exactly --errori
// (empty by default) and, when given, standard output --uscita. With
// --come-normale it must end instead as the program ends with nothing in the
// way (the input a file, the --file a file, no limit): the same output,
// status and standard error. --memoria-scarsa runs it under every limit of
// the address space, a page apart, from one the program cannot even be loaded
// in to one it runs in: each run ends as with nothing in the way, or as
// --stato and --errori say, or the loader refuses to start it. --atteso
// checks a file left in the working directory.
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "avvio.h"
#include "strumenti.h"

namespace fs = std::filesystem;

namespace {

struct Opzioni {
    std::string programma;
    std::string ingresso;
    std::string ingressoDa = "file";
    std::string uscitaSu = "file";
    std::pair<std::string, std::string> file;
    std::pair<std::string, std::string> atteso;
    bool fifo = false;
    std::string prima;
    int pila = 0;
    bool memoriaScarsa = false;
    bool comeNormale = false;
    int stato = -1;
    bool conUscita = false;
    std::string uscita;
    std::string errori;
    int limite = 5;
};

// How one run differs from one with nothing in the way.
struct Impostazione {
    std::string ingressoDa = "file";
    std::string uscitaSu = "file";
    bool fifo = false;
    rlim_t pila = 0;
    rlim_t memoria = 0;
};

struct Esito {
    Fine fine;
    std::string uscita;
    std::string errori;
    std::string fileLasciato;
    // What was on standard output while the open of the named pipe waited.
    std::string primaDelFile;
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

// One run of the program in a fresh directory under base.
Esito esegui(const Opzioni& opzioni, const fs::path& base, const std::string& nome, const Impostazione& come)
{
    const fs::path lavoro = base / nome;
    const fs::path fileIngresso = base / (nome + ".in");
    const fs::path fileUscita = base / (nome + ".out");
    const fs::path fileErrori = base / (nome + ".err");
    const fs::path fifo = lavoro / opzioni.file.first;
    fs::create_directory(lavoro);
    if (!opzioni.file.first.empty()) {
        if (!come.fifo)
            scriviTutto(fifo, opzioni.file.second);
        else if (mkfifo(fifo.c_str(), 0644) != 0)
            errore("mkfifo failed");
    }
    scriviTutto(fileIngresso, come.ingressoDa == "file" ? opzioni.ingresso : "");

    Avvio avvio;
    avvio.programma = opzioni.programma;
    avvio.cartella = lavoro.string();
    avvio.ingresso = ingressoDa(come.ingressoDa, lavoro, fileIngresso);
    avvio.uscita = uscitaSu(come.uscitaSu, fileUscita);
    avvio.errori = suFile(fileErrori.string());
    if (come.uscitaSu == "interrotta")
        avvio.ignorati = {SIGPIPE};
    avvio.pila = come.pila;
    avvio.memoria = come.memoria;
    avvio.limite = std::chrono::seconds(opzioni.limite);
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
        const std::string& testo = opzioni.ingresso;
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
        attendiSonno();
        esito.primaDelFile = leggiTutto(fileUscita);
        if (processo.finito())
            errore("the program ended before it opened the named pipe");
        int scrittore = open(fifo.c_str(), O_RDWR);
        const std::string& testo = opzioni.file.second;
        if (scrittore < 0 || write(scrittore, testo.data(), testo.size()) != static_cast<ssize_t>(testo.size()))
            errore("cannot write the named pipe");
        attendiSonno(fifo.string());
        close(scrittore);
    }
    esito.fine = processo.attendiFine(processo.tubo(1), &esito.uscita);
    if (come.uscitaSu == "file")
        esito.uscita = leggiTutto(fileUscita);
    esito.errori = leggiTutto(fileErrori);
    if (!opzioni.atteso.first.empty() && fs::is_regular_file(lavoro / opzioni.atteso.first))
        esito.fileLasciato = leggiTutto(lavoro / opzioni.atteso.first);
    return esito;
}

Opzioni leggiArgomenti(int argc, char** argv)
{
    Opzioni opzioni;
    auto fileConTesto = [](std::pair<std::string, std::string>& file) {
        return [&file](const std::string& valore) {
            file = nomeEValore(valore);
            file.second = decodifica(file.second);
        };
    };
    leggiOpzioni(argc, argv, {
        testo("--programma", opzioni.programma),
        decodificato("--ingresso", opzioni.ingresso),
        testo("--ingresso-da", opzioni.ingressoDa),
        testo("--uscita-su", opzioni.uscitaSu),
        conValore("--file", fileConTesto(opzioni.file)),
        interruttore("--fifo", opzioni.fifo),
        decodificato("--prima", opzioni.prima),
        intero("--pila", opzioni.pila),
        interruttore("--memoria-scarsa", opzioni.memoriaScarsa),
        interruttore("--come-normale", opzioni.comeNormale),
        intero("--stato", opzioni.stato),
        conValore("--uscita",
                  [&](const std::string& valore) { opzioni.uscita = decodifica(valore), opzioni.conUscita = true; }),
        decodificato("--errori", opzioni.errori),
        conValore("--atteso", fileConTesto(opzioni.atteso)),
        intero("--limite", opzioni.limite),
    });
    const auto uno = [](const std::string& valore, std::initializer_list<const char*> ammessi) {
        for (const char* ammesso : ammessi) {
            if (valore == ammesso)
                return true;
        }
        return false;
    };
    if (opzioni.programma.empty() || opzioni.limite <= 0)
        errore("--programma is required; --limite must be positive");
    if (!uno(opzioni.ingressoDa, {"file", "cartella", "chiuso", "tubo_non_bloccante"}))
        errore("unknown --ingresso-da=" + opzioni.ingressoDa);
    if (!uno(opzioni.uscitaSu, {"file", "piena", "chiusa", "interrotta", "tubo_non_bloccante", "nulla"}))
        errore("unknown --uscita-su=" + opzioni.uscitaSu);
    if (opzioni.fifo && opzioni.file.first.empty())
        errore("--fifo needs --file");
    if (opzioni.comeNormale == (opzioni.stato >= 0) && !opzioni.memoriaScarsa)
        errore("either --stato or --come-normale");
    if (opzioni.memoriaScarsa && (opzioni.stato < 0 || opzioni.comeNormale))
        errore("--memoria-scarsa takes --stato and --errori, for a failed allocation");
    opzioni.programma = fs::absolute(opzioni.programma).string();
    return opzioni;
}

}

int main(int argc, char** argv)
{
    const Opzioni opzioni = leggiArgomenti(argc, argv);
    const std::string nome = fs::path(opzioni.programma).filename().string();
    char modello[] = "/tmp/confine.XXXXXX";
    if (mkdtemp(modello) == nullptr)
        errore("cannot make a temporary directory");
    const fs::path base = modello;
    // The writes of the input to a program that has ended fail, they do not end this tool.
    signal(SIGPIPE, SIG_IGN);

    int fallimenti = 0;
    auto verifica = [&fallimenti](bool condizione, const std::string& cosa) {
        if (!condizione) {
            std::cout << "FAILED: " << cosa << '\n';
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
    come.pila = static_cast<rlim_t>(opzioni.pila) * 1024;
    auto esegui = [&](const Impostazione& impostazione) {
        return ::esegui(opzioni, base, std::to_string(indice++), impostazione);
    };
    // As the row says it ends.
    auto comeAtteso = [&](const Esito& esito) {
        return esito.fine.conStato(opzioni.stato) && esito.errori == opzioni.errori &&
               (!opzioni.conUscita || esito.uscita == opzioni.uscita);
    };

    Esito esito;
    if (!opzioni.comeNormale && !opzioni.memoriaScarsa) {
        esito = esegui(come);
        verifica(comeAtteso(esito), descrivi(esito) + "\nexpected exit status " + std::to_string(opzioni.stato) +
                                        ", standard error \"" + visibile(opzioni.errori, 2000, false) + "\"" +
                                        (opzioni.conUscita ? ", standard output\n" + visibile(opzioni.uscita, 2000)
                                                           : std::string()));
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
    if (!opzioni.atteso.first.empty())
        verifica(esito.fileLasciato == opzioni.atteso.second,
                 opzioni.atteso.first + " holds \"" + visibile(esito.fileLasciato, 2000, false) + "\", expected \"" +
                     visibile(opzioni.atteso.second, 2000, false) + "\"");

    std::error_code ignorato;
    fs::remove_all(base, ignorato);
    if (fallimenti > 0)
        return 1;
    std::cout << nome << ": passed\n";
    return 0;
}
