// confine - runs one program at the edge of the process: a standard output
// that cannot be written, a standard input that cannot be read, streams that
// are non-blocking, a small stack, little memory, a numbers file that is a
// pipe. Each case checks how the program ends.
//
//   confine --programma=PATH --caso=CASE [--ingresso=TEXT] [--file=NAME=TEXT]
//           [--atteso=NAME=TEXT] [--prima=TEXT] [--senza-ingresso]
//           [--limite=SECONDS]
//
// CASE is one of
//   uscita_piena       standard output on /dev/full
//   uscita_chiusa      standard output closed
//   uscita_interrotta  standard output a pipe whose reader has gone, with
//                      SIGPIPE ignored
//   ingresso_cartella  standard input a directory
//   ingresso_chiuso    standard input closed
//   ingresso_non_bloccante
//                      standard input a non-blocking pipe, written only once
//                      the program waits for it
//   uscita_non_bloccante
//                      standard output a non-blocking pipe, read only once
//                      the program waits for it
//   pila_piccola       a stack of 128 KB
//   memoria_scarsa     every limit of the address space, a page apart, from
//                      one the program cannot even be loaded in to one it
//                      runs in
//   file_fifo          the file of --file a named pipe: while its open waits,
//                      --prima is on the screen; then the pipe is given the
//                      text of --file
// The output cases read their input from --ingresso (empty by default) and
// must end with status 1 and one line on standard error. An input case must
// end as the program ends at the end of input: the same output and status as
// with an empty input, and the cause of the read error on standard error,
// which stays empty for a program that never reads its input
// (--senza-ingresso). The other cases must end as the program ends with
// --ingresso from a file, --file a file and nothing in the way: the same
// output, status and standard error; memoria_scarsa accepts in its place
// status 1 with the line of a failed allocation, or the system's loader
// refusing to start the program. Each run starts in a fresh working
// directory, where --file puts a file; --atteso checks a file left there.
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "strumenti.h"

namespace fs = std::filesystem;

namespace {

struct Opzioni {
    std::string programma;
    std::string caso;
    std::string ingresso;
    std::string nomeFile;
    std::string contenutoFile;
    std::string nomeAtteso;
    std::string contenutoAtteso;
    std::string prima;
    bool senzaIngresso = false;
    int limite = 5;
};

enum class Ingresso { file, cartella, chiuso, nonBloccante };
enum class Uscita { file, piena, chiusa, interrotta, nonBloccante };

// How a run starts: its streams, and the limits and the file it is given.
struct Avvio {
    Ingresso ingresso = Ingresso::file;
    Uscita uscita = Uscita::file;
    rlim_t pila = 0;
    rlim_t memoria = 0;
    bool fifo = false;
};

struct Esito {
    int stato = 0;
    bool scaduto = false;
    std::string uscita;
    std::string errori;
    std::string fileLasciato;
    // What was on standard output while the open of the named pipe waited.
    std::string primaDelFile;
};

void nonBloccante(int descrittore)
{
    int modi = fcntl(descrittore, F_GETFL);
    if (modi < 0 || fcntl(descrittore, F_SETFL, modi | O_NONBLOCK) != 0)
        errore("cannot make a pipe non-blocking");
}

bool tieneAperto(const std::string& processo, const fs::path& file)
{
    std::error_code ignorato;
    for (const auto& descrittore : fs::directory_iterator(processo + "/fd", ignorato)) {
        if (fs::read_symlink(descrittore.path(), ignorato) == file)
            return true;
    }
    return false;
}

// True once the program, started and not yet ended, sleeps: it waits for
// something, as nothing else it does makes it sleep; with aperto, a sleep
// after it has opened that file. Reaps the program and keeps its status in
// stato if it has ended instead.
bool attendeOFinito(pid_t figlio, const std::string& programma, int& stato, bool& finito,
                    const fs::path& aperto)
{
    if (waitpid(figlio, &stato, WNOHANG) == figlio) {
        finito = true;
        return true;
    }
    const std::string processo = "/proc/" + std::to_string(figlio);
    std::error_code ignorato;
    if (fs::read_symlink(processo + "/exe", ignorato) != programma)
        return false;
    // The file first: a sleep seen after it is open came after the open.
    if (!aperto.empty() && !tieneAperto(processo, aperto))
        return false;
    std::ifstream file(processo + "/stat");
    std::string campo;
    // pid, (name), state: the name holds no blank for these programs.
    file >> campo >> campo >> campo;
    return campo == "S";
}

void attendiChe(pid_t figlio, const std::string& programma, int& stato, bool& finito, int limite,
                const fs::path& aperto = {})
{
    auto scadenza = std::chrono::steady_clock::now() + std::chrono::seconds(limite);
    while (!attendeOFinito(figlio, programma, stato, finito, aperto)) {
        if (std::chrono::steady_clock::now() > scadenza)
            errore("the program neither waited nor ended within the time limit");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::string leggiDisponibile(int descrittore)
{
    std::string letto;
    char blocco[65536];
    ssize_t quanti;
    while ((quanti = read(descrittore, blocco, sizeof blocco)) > 0)
        letto.append(blocco, static_cast<std::size_t>(quanti));
    return letto;
}

// One run of the program in a fresh directory under base.
Esito esegui(const Opzioni& opzioni, const fs::path& base, const std::string& nome, const Avvio& avvio)
{
    const fs::path lavoro = base / nome;
    const fs::path fileIngresso = base / (nome + ".in");
    const fs::path fileUscita = base / (nome + ".out");
    const fs::path fileErrori = base / (nome + ".err");
    fs::create_directory(lavoro);
    if (!opzioni.nomeFile.empty()) {
        if (avvio.fifo) {
            if (mkfifo((lavoro / opzioni.nomeFile).c_str(), 0644) != 0)
                errore("mkfifo failed");
        } else {
            scriviTutto(lavoro / opzioni.nomeFile, opzioni.contenutoFile);
        }
    }
    scriviTutto(fileIngresso, avvio.ingresso == Ingresso::file ? opzioni.ingresso : "");

    int tuboIngresso[2] = {-1, -1};
    int tuboUscita[2] = {-1, -1};
    if (avvio.ingresso == Ingresso::nonBloccante && pipe(tuboIngresso) != 0)
        errore("pipe failed");
    if ((avvio.uscita == Uscita::interrotta || avvio.uscita == Uscita::nonBloccante) && pipe(tuboUscita) != 0)
        errore("pipe failed");
    // The flag belongs to the pipe's end, which the program shares.
    if (avvio.ingresso == Ingresso::nonBloccante)
        nonBloccante(tuboIngresso[0]);
    if (avvio.uscita == Uscita::nonBloccante)
        nonBloccante(tuboUscita[1]);
    pid_t figlio = fork();
    if (figlio < 0)
        errore("fork failed");
    if (figlio == 0) {
        int in = -1;
        if (avvio.ingresso == Ingresso::cartella)
            in = open(lavoro.c_str(), O_RDONLY | O_DIRECTORY);
        else if (avvio.ingresso == Ingresso::nonBloccante)
            in = tuboIngresso[0];
        else
            in = open(fileIngresso.c_str(), O_RDONLY);
        int out = -1;
        if (avvio.uscita == Uscita::file)
            out = open(fileUscita.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        else if (avvio.uscita == Uscita::piena)
            out = open("/dev/full", O_WRONLY);
        else if (avvio.uscita != Uscita::chiusa)
            out = tuboUscita[1];
        int err = open(fileErrori.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || err < 0 || (avvio.uscita != Uscita::chiusa && out < 0) || dup2(in, 0) < 0 ||
            dup2(err, 2) < 0 || chdir(lavoro.c_str()) != 0)
            _exit(127);
        if (avvio.uscita == Uscita::chiusa)
            close(1);
        else if (dup2(out, 1) < 0)
            _exit(127);
        for (int estremo : {tuboIngresso[0], tuboIngresso[1], tuboUscita[0], tuboUscita[1]}) {
            if (estremo > 2)
                close(estremo);
        }
        if (avvio.uscita == Uscita::interrotta)
            signal(SIGPIPE, SIG_IGN);
        if (avvio.ingresso == Ingresso::chiuso)
            close(0);
        if (avvio.pila != 0) {
            rlimit pila = {avvio.pila, avvio.pila};
            setrlimit(RLIMIT_STACK, &pila);
        }
        if (avvio.memoria != 0) {
            rlimit memoria = {avvio.memoria, avvio.memoria};
            setrlimit(RLIMIT_AS, &memoria);
        }
        execl(opzioni.programma.c_str(), opzioni.programma.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }

    Esito esito;
    bool finito = false;
    // The reader of the pipe is gone before the program writes a byte.
    if (avvio.uscita == Uscita::interrotta) {
        close(tuboUscita[0]);
        close(tuboUscita[1]);
    }
    if (avvio.ingresso == Ingresso::nonBloccante) {
        close(tuboIngresso[0]);
        attendiChe(figlio, opzioni.programma, esito.stato, finito, opzioni.limite);
        // A program that has ended no longer reads: what is written is lost.
        signal(SIGPIPE, SIG_IGN);
        const std::string& testo = opzioni.ingresso;
        if (!testo.empty() && write(tuboIngresso[1], testo.data(), testo.size()) < 0 && errno != EPIPE)
            errore("cannot write the input");
        close(tuboIngresso[1]);
    }
    if (avvio.uscita == Uscita::nonBloccante) {
        close(tuboUscita[1]);
        attendiChe(figlio, opzioni.programma, esito.stato, finito, opzioni.limite);
    }
    if (avvio.fifo) {
        // The program waits in its open, for the pipe's other end. Opened
        // here for reading and writing, the pipe is both, for a program that
        // writes it and reads it back as for one that only reads it; once
        // the program waits again, for more of the pipe, it is closed.
        attendiChe(figlio, opzioni.programma, esito.stato, finito, opzioni.limite);
        esito.primaDelFile = leggiTutto(fileUscita);
        if (finito)
            errore("the program ended before it opened the named pipe");
        int fifo = open((lavoro / opzioni.nomeFile).c_str(), O_RDWR);
        const std::string& testo = opzioni.contenutoFile;
        if (fifo < 0 || write(fifo, testo.data(), testo.size()) != static_cast<ssize_t>(testo.size()))
            errore("cannot write the named pipe");
        attendiChe(figlio, opzioni.programma, esito.stato, finito, opzioni.limite, lavoro / opzioni.nomeFile);
        close(fifo);
    }

    auto scadenza = std::chrono::steady_clock::now() + std::chrono::seconds(opzioni.limite);
    while (!finito) {
        if (avvio.uscita == Uscita::nonBloccante) {
            // The pipe is read in blocks as long as the program writes.
            pollfd attesa = {tuboUscita[0], POLLIN, 0};
            if (poll(&attesa, 1, 2) > 0) {
                char blocco[65536];
                ssize_t letti = read(tuboUscita[0], blocco, sizeof blocco);
                if (letti > 0)
                    esito.uscita.append(blocco, static_cast<std::size_t>(letti));
            }
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (waitpid(figlio, &esito.stato, WNOHANG) == figlio)
            break;
        if (std::chrono::steady_clock::now() > scadenza) {
            esito.scaduto = true;
            kill(figlio, SIGKILL);
            waitpid(figlio, &esito.stato, 0);
            break;
        }
    }
    if (avvio.uscita == Uscita::nonBloccante) {
        esito.uscita += leggiDisponibile(tuboUscita[0]);
        close(tuboUscita[0]);
    }
    if (avvio.uscita == Uscita::file)
        esito.uscita = leggiTutto(fileUscita);
    esito.errori = leggiTutto(fileErrori);
    if (!opzioni.nomeAtteso.empty() && fs::is_regular_file(lavoro / opzioni.nomeAtteso))
        esito.fileLasciato = leggiTutto(lavoro / opzioni.nomeAtteso);
    return esito;
}

std::string descriviFine(const Esito& esito)
{
    if (esito.scaduto)
        return "did not end within the time limit";
    if (WIFSIGNALED(esito.stato))
        return std::string("ended by signal ") + strsignal(WTERMSIG(esito.stato));
    return "exit status " + std::to_string(WEXITSTATUS(esito.stato));
}

bool finitoCon(const Esito& esito, int stato)
{
    return !esito.scaduto && WIFEXITED(esito.stato) && WEXITSTATUS(esito.stato) == stato;
}

}

int main(int argc, char** argv)
{
    Opzioni opzioni;
    for (int i = 1; i < argc; i++) {
        const std::string argomento = argv[i];
        const auto [nome, valore] = leggiOpzione(argomento);
        if (nome == "--programma") {
            opzioni.programma = fs::absolute(valore).string();
        } else if (nome == "--caso") {
            opzioni.caso = valore;
        } else if (nome == "--ingresso") {
            opzioni.ingresso = decodifica(valore);
        } else if (nome == "--file") {
            std::size_t separatore = valore.find('=');
            if (separatore == std::string::npos || separatore == 0)
                errore("--file needs NAME=TEXT");
            opzioni.nomeFile = valore.substr(0, separatore);
            opzioni.contenutoFile = decodifica(valore.substr(separatore + 1));
        } else if (nome == "--atteso") {
            std::size_t separatore = valore.find('=');
            if (separatore == std::string::npos || separatore == 0)
                errore("--atteso needs NAME=TEXT");
            opzioni.nomeAtteso = valore.substr(0, separatore);
            opzioni.contenutoAtteso = decodifica(valore.substr(separatore + 1));
        } else if (nome == "--prima") {
            opzioni.prima = decodifica(valore);
        } else if (nome == "--senza-ingresso") {
            opzioni.senzaIngresso = true;
        } else if (nome == "--limite") {
            opzioni.limite = std::atoi(valore.c_str());
        } else {
            errore("unknown option " + argomento);
        }
    }
    if (opzioni.programma.empty() || opzioni.caso.empty() || opzioni.limite <= 0)
        errore("--programma and --caso are required; --limite must be positive");

    const std::string nome = fs::path(opzioni.programma).filename().string();
    char modello[] = "/tmp/confine.XXXXXX";
    if (mkdtemp(modello) == nullptr)
        errore("cannot make a temporary directory");
    const fs::path base = modello;

    // How a case must end: as a failed write or a failed read does, or as
    // the program ends with nothing in the way, or that, or a failure to get
    // memory.
    enum class Fine { scrittura, lettura, normale, memoria };
    struct Caso {
        const char* nome;
        Avvio avvio;
        Fine fine;
        int causa;
    };
    const Caso casi[] = {
        {"uscita_piena", {Ingresso::file, Uscita::piena}, Fine::scrittura, ENOSPC},
        {"uscita_chiusa", {Ingresso::file, Uscita::chiusa}, Fine::scrittura, EBADF},
        {"uscita_interrotta", {Ingresso::file, Uscita::interrotta}, Fine::scrittura, EPIPE},
        {"ingresso_cartella", {Ingresso::cartella, Uscita::file}, Fine::lettura, EISDIR},
        {"ingresso_chiuso", {Ingresso::chiuso, Uscita::file}, Fine::lettura, EBADF},
        {"ingresso_non_bloccante", {Ingresso::nonBloccante, Uscita::file}, Fine::normale, 0},
        {"uscita_non_bloccante", {Ingresso::file, Uscita::nonBloccante}, Fine::normale, 0},
        {"pila_piccola", {Ingresso::file, Uscita::file, 128 * 1024}, Fine::normale, 0},
        {"memoria_scarsa", {}, Fine::memoria, ENOMEM},
        {"file_fifo", {Ingresso::file, Uscita::file, 0, 0, true}, Fine::normale, 0},
    };
    const Caso* caso = nullptr;
    for (const Caso& candidato : casi) {
        if (opzioni.caso == candidato.nome)
            caso = &candidato;
    }
    if (caso == nullptr)
        errore("unknown case " + opzioni.caso);
    if (caso->avvio.fifo && opzioni.nomeFile.empty())
        errore("file_fifo needs --file");

    int fallimenti = 0;
    auto verifica = [&fallimenti](bool condizione, const std::string& cosa) {
        if (!condizione) {
            std::cout << "FAILED: " << cosa << '\n';
            fallimenti++;
        }
    };
    auto verificaErrori = [&verifica](const Esito& esito, const std::string& attese) {
        verifica(esito.errori == attese, "standard error is \"" + visibile(esito.errori, 2000, false) +
                                             "\", expected \"" + visibile(attese, 2000, false) + "\"");
    };
    const char* cosa = caso->fine == Fine::scrittura ? "errore di scrittura"
                       : caso->fine == Fine::lettura ? "errore di lettura"
                                                     : "errore di memoria";
    const std::string riga = nome + ": " + cosa + ": " + std::strerror(caso->causa) + "\n";
    int indice = 0;
    auto esegui = [&](const Avvio& avvio) { return ::esegui(opzioni, base, std::to_string(indice++), avvio); };

    if (caso->fine == Fine::scrittura) {
        Esito esito = esegui(caso->avvio);
        verifica(finitoCon(esito, 1), descriviFine(esito) + ", expected exit status 1");
        verificaErrori(esito, riga);
        if (!opzioni.nomeAtteso.empty())
            verifica(esito.fileLasciato == opzioni.contenutoAtteso,
                     opzioni.nomeAtteso + " holds \"" + visibile(esito.fileLasciato, 2000, false) +
                         "\", expected \"" + visibile(opzioni.contenutoAtteso, 2000, false) + "\"");
    } else if (caso->fine == Fine::lettura) {
        Esito esito = esegui(caso->avvio);
        // The end of input, for comparison.
        Opzioni vuoto = opzioni;
        vuoto.ingresso.clear();
        Esito fine = ::esegui(vuoto, base, "fine", Avvio{});
        const int stato = WIFEXITED(fine.stato) ? WEXITSTATUS(fine.stato) : -1;
        verifica(opzioni.senzaIngresso || stato == 1, "at the end of input the program ends with status " +
                                                          std::to_string(stato) + ", expected 1");
        verifica(finitoCon(esito, stato), descriviFine(esito) + ", expected exit status " + std::to_string(stato));
        verifica(esito.uscita == fine.uscita, "standard output is\n" + visibile(esito.uscita, 2000) +
                                                  "\nexpected, as at the end of input,\n" +
                                                  visibile(fine.uscita, 2000));
        verificaErrori(esito, opzioni.senzaIngresso ? "" : riga);
    } else {
        // The run with nothing in the way, for comparison.
        const Esito normale = esegui(Avvio{});
        verifica(!normale.scaduto && WIFEXITED(normale.stato), "with nothing in the way the program " +
                                                                   descriviFine(normale));
        auto comeNormale = [&](const Esito& esito) {
            return finitoCon(esito, WEXITSTATUS(normale.stato)) && esito.uscita == normale.uscita &&
                   esito.errori == normale.errori;
        };
        auto descrivi = [&](const Esito& esito) {
            return descriviFine(esito) + ", standard output\n" + visibile(esito.uscita, 2000) +
                   "\nstandard error \"" + visibile(esito.errori, 2000, false) + "\"; with nothing in the way " +
                   descriviFine(normale) + ", standard output\n" + visibile(normale.uscita, 2000);
        };
        if (caso->fine == Fine::normale) {
            Esito esito = esegui(caso->avvio);
            verifica(comeNormale(esito), "the program does not end as with nothing in the way: " + descrivi(esito));
            if (caso->avvio.fifo)
                verifica(esito.primaDelFile == opzioni.prima, "while the open of the named pipe waits, the screen "
                                                              "shows\n" + visibile(esito.primaDelFile, 2000) +
                                                              "\nexpected\n" + visibile(opzioni.prima, 2000));
        } else {
            // The loader cannot even start the program below some limit: from
            // there, coarsely, then a page at a time up to where it runs.
            auto accettabile = [&](const Esito& esito, bool& caricato, bool& riuscito) {
                // The loader's own failure: status 127, which no program has.
                caricato = !(finitoCon(esito, 127) && esito.uscita.empty());
                riuscito = comeNormale(esito);
                return !caricato || riuscito || (finitoCon(esito, 1) && esito.errori == riga);
            };
            const rlim_t pagina = 4096;
            rlim_t limite = 1 << 20;
            bool caricato = false;
            bool riuscito = false;
            while (!caricato && limite < (rlim_t{1} << 30)) {
                Avvio avvio;
                avvio.memoria = limite + 64 * pagina;
                Esito esito = esegui(avvio);
                verifica(accettabile(esito, caricato, riuscito), "with " + std::to_string(avvio.memoria) +
                                                                     " bytes of address space: " + descrivi(esito));
                if (!caricato)
                    limite = avvio.memoria;
            }
            int dopo = 0;
            for (; dopo < 64 && limite < (rlim_t{1} << 30) && fallimenti == 0; limite += pagina) {
                Avvio avvio;
                avvio.memoria = limite;
                Esito esito = esegui(avvio);
                verifica(accettabile(esito, caricato, riuscito), "with " + std::to_string(limite) +
                                                                     " bytes of address space: " + descrivi(esito));
                if (riuscito)
                    dopo++;
            }
            verifica(dopo == 64, "the program never ran with a limit of the address space up to " +
                                     std::to_string(limite));
        }
        if (!opzioni.nomeAtteso.empty())
            verifica(normale.fileLasciato == opzioni.contenutoAtteso,
                     opzioni.nomeAtteso + " holds \"" + visibile(normale.fileLasciato, 2000, false) +
                         "\", expected \"" + visibile(opzioni.contenutoAtteso, 2000, false) + "\"");
    }

    std::error_code ignorato;
    fs::remove_all(base, ignorato);
    if (fallimenti > 0)
        return 1;
    std::cout << nome << " " << opzioni.caso << ": passed\n";
    return 0;
}
