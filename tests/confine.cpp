// confine - runs one program with a standard output that cannot be written or
// a standard input that cannot be read, and checks how it ends: status 1, not
// by a signal, within the time limit, and one line on standard error that
// names the program and the cause.
//
//   confine --programma=PATH --caso=CASE [--ingresso=TEXT] [--file=NAME=TEXT]
//           [--senza-ingresso] [--limite=SECONDS]
//
// CASE is one of
//   uscita_piena       standard output on /dev/full
//   uscita_chiusa      standard output closed
//   uscita_interrotta  standard output a pipe whose reader has gone, with
//                      SIGPIPE ignored
//   ingresso_cartella  standard input a directory
//   ingresso_chiuso    standard input closed
// The output cases read their input from --ingresso (empty by default). An
// input case must end as the program ends at the end of input: the same
// output and status as with an empty input, and the cause of the read error
// on standard error, which stays empty for a program that never reads its
// input (--senza-ingresso). Each run starts in a fresh working directory,
// where --file puts a file.
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

#include <fcntl.h>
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
    bool senzaIngresso = false;
    int limite = 5;
};

enum class Ingresso { file, cartella, chiuso };
enum class Uscita { file, piena, chiusa, interrotta };

struct Esito {
    int stato = 0;
    bool scaduto = false;
    std::string uscita;
    std::string errori;
};

// One run of the program in a fresh directory under base.
Esito esegui(const Opzioni& opzioni, const fs::path& base, const std::string& nome, Ingresso ingresso,
             Uscita uscita)
{
    const fs::path lavoro = base / nome;
    const fs::path fileIngresso = base / (nome + ".in");
    const fs::path fileUscita = base / (nome + ".out");
    const fs::path fileErrori = base / (nome + ".err");
    fs::create_directory(lavoro);
    if (!opzioni.nomeFile.empty())
        scriviTutto(lavoro / opzioni.nomeFile, opzioni.contenutoFile);
    scriviTutto(fileIngresso, ingresso == Ingresso::file ? opzioni.ingresso : "");

    int tubo[2] = {-1, -1};
    if (uscita == Uscita::interrotta && pipe(tubo) != 0)
        errore("pipe failed");
    pid_t figlio = fork();
    if (figlio < 0)
        errore("fork failed");
    if (figlio == 0) {
        int in = ingresso == Ingresso::cartella ? open(lavoro.c_str(), O_RDONLY | O_DIRECTORY)
                                                : open(fileIngresso.c_str(), O_RDONLY);
        int out = -1;
        if (uscita == Uscita::file)
            out = open(fileUscita.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        else if (uscita == Uscita::piena)
            out = open("/dev/full", O_WRONLY);
        else if (uscita == Uscita::interrotta)
            out = tubo[1];
        int err = open(fileErrori.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || err < 0 || (uscita != Uscita::chiusa && out < 0) || dup2(in, 0) < 0 || dup2(err, 2) < 0 ||
            chdir(lavoro.c_str()) != 0)
            _exit(127);
        if (uscita == Uscita::chiusa)
            close(1);
        else if (dup2(out, 1) < 0)
            _exit(127);
        if (uscita == Uscita::interrotta) {
            close(tubo[0]);
            close(tubo[1]);
            signal(SIGPIPE, SIG_IGN);
        }
        if (ingresso == Ingresso::chiuso)
            close(0);
        execl(opzioni.programma.c_str(), opzioni.programma.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    // The reader of the pipe is gone before the program writes a byte.
    if (uscita == Uscita::interrotta) {
        close(tubo[0]);
        close(tubo[1]);
    }

    Esito esito;
    auto scadenza = std::chrono::steady_clock::now() + std::chrono::seconds(opzioni.limite);
    while (waitpid(figlio, &esito.stato, WNOHANG) != figlio) {
        if (std::chrono::steady_clock::now() > scadenza) {
            esito.scaduto = true;
            kill(figlio, SIGKILL);
            waitpid(figlio, &esito.stato, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (uscita == Uscita::file)
        esito.uscita = leggiTutto(fileUscita);
    esito.errori = leggiTutto(fileErrori);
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

    struct Caso {
        const char* nome;
        Ingresso ingresso;
        Uscita uscita;
        int causa;
    };
    const Caso casi[] = {
        {"uscita_piena", Ingresso::file, Uscita::piena, ENOSPC},
        {"uscita_chiusa", Ingresso::file, Uscita::chiusa, EBADF},
        {"uscita_interrotta", Ingresso::file, Uscita::interrotta, EPIPE},
        {"ingresso_cartella", Ingresso::cartella, Uscita::file, EISDIR},
        {"ingresso_chiuso", Ingresso::chiuso, Uscita::file, EBADF},
    };
    const Caso* caso = nullptr;
    for (const Caso& candidato : casi) {
        if (opzioni.caso == candidato.nome)
            caso = &candidato;
    }
    if (caso == nullptr)
        errore("unknown case " + opzioni.caso);

    int fallimenti = 0;
    auto verifica = [&fallimenti](bool condizione, const std::string& cosa) {
        if (!condizione) {
            std::cout << "FAILED: " << cosa << '\n';
            fallimenti++;
        }
    };
    const bool scrittura = caso->uscita != Uscita::file;
    const std::string riga =
        nome + (scrittura ? ": errore di scrittura: " : ": errore di lettura: ") + std::strerror(caso->causa) + "\n";

    Esito esito = esegui(opzioni, base, "caso", caso->ingresso, caso->uscita);
    if (scrittura) {
        verifica(finitoCon(esito, 1), descriviFine(esito) + ", expected exit status 1");
        verifica(esito.errori == riga, "standard error is \"" + visibile(esito.errori, 2000, false) +
                                           "\", expected \"" + visibile(riga, 2000, false) + "\"");
    } else {
        // The end of input, for comparison.
        Esito fine = esegui(opzioni, base, "fine", Ingresso::file, Uscita::file);
        const int stato = WIFEXITED(fine.stato) ? WEXITSTATUS(fine.stato) : -1;
        verifica(opzioni.senzaIngresso || stato == 1, "at the end of input the program ends with status " +
                                                          std::to_string(stato) + ", expected 1");
        verifica(finitoCon(esito, stato), descriviFine(esito) + ", expected exit status " + std::to_string(stato));
        verifica(esito.uscita == fine.uscita, "standard output is\n" + visibile(esito.uscita, 2000) +
                                                  "\nexpected, as at the end of input,\n" +
                                                  visibile(fine.uscita, 2000));
        const std::string attese = opzioni.senzaIngresso ? "" : riga;
        verifica(esito.errori == attese, "standard error is \"" + visibile(esito.errori, 2000, false) +
                                             "\", expected \"" + visibile(attese, 2000, false) + "\"");
    }

    std::error_code ignorato;
    fs::remove_all(base, ignorato);
    if (fallimenti > 0)
        return 1;
    std::cout << nome << " " << opzioni.caso << ": passed\n";
    return 0;
}
