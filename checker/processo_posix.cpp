// processo_posix.cpp - a run of a student's program on a POSIX system: fork
// and exec in a session of its own (no terminal to read behind the
// checker's back), pipes on the three streams, setrlimit for memory and
// files, and the input given a line at a time: the next line once the pipe
// is empty, as FIONREAD tells.
#include "processo.h"
#include "sistema.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Orologio = std::chrono::steady_clock;

std::string nomeSegnale(int segnale)
{
    switch (segnale) {
    case SIGSEGV: return "accesso alla memoria non valido (SIGSEGV)";
    case SIGBUS: return "accesso alla memoria non valido (SIGBUS)";
    case SIGFPE: return "errore aritmetico, come una divisione intera per zero (SIGFPE)";
    case SIGABRT: return "interrotto da abort() o da un controllo fallito (SIGABRT)";
    case SIGILL: return "istruzione non valida (SIGILL)";
    case SIGKILL: return "ucciso (SIGKILL), forse per la memoria esaurita";
    case SIGXFSZ: return "file troppo grande (SIGXFSZ)";
    case SIGXCPU: return "tempo di calcolo esaurito (SIGXCPU)";
    case SIGPIPE: return "scrittura su una pipe chiusa (SIGPIPE)";
    case SIGTRAP: return "trappola di debug (SIGTRAP)";
    default: return std::string("segnale ") + std::to_string(segnale) + " (" + strsignal(segnale) + ")";
    }
}

void limita(int risorsa, rlim_t valore)
{
    rlimit limite = {valore, valore};
    setrlimit(risorsa, &limite);
}

void nonBloccante(int descrittore)
{
    fcntl(descrittore, F_SETFL, fcntl(descrittore, F_GETFL) | O_NONBLOCK);
}

double secondi(const timeval& tempo)
{
    return static_cast<double>(tempo.tv_sec) + static_cast<double>(tempo.tv_usec) / 1e6;
}

}

std::string cartellaEseguibile()
{
    std::error_code errore;
    std::filesystem::path percorso = std::filesystem::read_symlink("/proc/self/exe", errore);
    if (errore)
        return ".";
    return percorso.parent_path().string();
}

bool suWindows()
{
    return false;
}

bool uscitaSuTerminale()
{
    return isatty(STDOUT_FILENO) == 1;
}

void preparaConsole()
{
    // A program that has ended no longer takes its input: the write fails,
    // it does not end the checker.
    signal(SIGPIPE, SIG_IGN);
}

std::string cartellaTemporanea()
{
    const char* base = std::getenv("TMPDIR");
    std::string modello = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/verifica.XXXXXX";
    if (mkdtemp(modello.data()) == nullptr)
        return "";
    return modello;
}

Esecuzione esegui(const Lancio& lancio)
{
    Esecuzione esecuzione;
    // Everything the child needs, made before the fork: the checker has
    // threads, so the child makes system calls only.
    std::vector<std::string> parole{lancio.eseguibile};
    parole.insert(parole.end(), lancio.argomenti.begin(), lancio.argomenti.end());
    std::vector<char*> argomenti;
    for (std::string& parola : parole)
        argomenti.push_back(parola.data());
    argomenti.push_back(nullptr);
    std::vector<std::string> ambiente;
    bool conTerm = false;
    for (char** voce = environ; *voce != nullptr; voce++) {
        ambiente.emplace_back(*voce);
        conTerm = conTerm || ambiente.back().compare(0, 5, "TERM=") == 0;
    }
    // So that system("clear") clears, as it would at a terminal.
    if (!conTerm)
        ambiente.emplace_back("TERM=xterm");
    std::vector<char*> voci;
    for (std::string& voce : ambiente)
        voci.push_back(voce.data());
    voci.push_back(nullptr);

    // The exec's own failure comes back on a pipe that a successful exec closes.
    int ingresso[2], uscita[2], errori[2], avvio[2];
    if (pipe2(ingresso, O_CLOEXEC) != 0 || pipe2(uscita, O_CLOEXEC) != 0 || pipe2(errori, O_CLOEXEC) != 0 ||
        pipe2(avvio, O_CLOEXEC) != 0) {
        esecuzione.causa = std::string("non si crea una pipe: ") + std::strerror(errno);
        return esecuzione;
    }
    const auto inizio = Orologio::now();
    const pid_t figlio = fork();
    if (figlio < 0) {
        esecuzione.causa = std::string("non si avvia il programma: ") + std::strerror(errno);
        return esecuzione;
    }
    if (figlio == 0) {
        setsid();
        dup2(ingresso[0], 0);
        dup2(uscita[1], 1);
        dup2(errori[1], 2);
        if (chdir(lancio.cartella.c_str()) != 0)
            _exit(127);
        for (int segnale = 1; segnale < NSIG; segnale++)
            signal(segnale, SIG_DFL);
        sigset_t tutti;
        sigfillset(&tutti);
        sigprocmask(SIG_UNBLOCK, &tutti, nullptr);
        limita(RLIMIT_CORE, 0);
        limita(RLIMIT_FSIZE, rlim_t{64} << 20);
        if (lancio.memoria != 0)
            limita(RLIMIT_AS, static_cast<rlim_t>(lancio.memoria) << 20);
        execve(argomenti[0], argomenti.data(), voci.data());
        const int causa = errno;
        if (write(avvio[1], &causa, sizeof causa) < 0)
            _exit(126);
        _exit(127);
    }
    close(uscita[1]);
    close(errori[1]);
    close(avvio[1]);
    int causa = 0;
    const bool nonAvviato = read(avvio[0], &causa, sizeof causa) == static_cast<ssize_t>(sizeof causa);
    close(avvio[0]);
    if (nonAvviato) {
        waitpid(figlio, nullptr, 0);
        for (int descrittore : {ingresso[0], ingresso[1], uscita[0], errori[0]})
            close(descrittore);
        esecuzione.causa = causa == EACCES ? "non è un file eseguibile"
                           : causa == ENOEXEC ? "non è un programma per questo sistema (un .exe di Windows?)"
                                              : std::strerror(causa);
        return esecuzione;
    }
    // The read end stays here too, only to ask how much of the input is
    // still in the pipe.
    const int scrittura = ingresso[1];
    const int lettura = ingresso[0];
    nonBloccante(scrittura);
    nonBloccante(uscita[0]);
    nonBloccante(errori[0]);

    std::size_t pezzo = 0;
    std::size_t scritti = 0;
    bool ingressoAperto = true;
    auto chiudiIngresso = [&] {
        if (ingressoAperto)
            close(scrittura);
        ingressoAperto = false;
    };
    auto daiIngresso = [&] {
        while (ingressoAperto) {
            if (pezzo == lancio.pezzi.size()) {
                int restano = 0;
                if (ioctl(lettura, FIONREAD, &restano) == 0 && restano == 0)
                    chiudiIngresso();
                return;
            }
            const std::string& testo = lancio.pezzi[pezzo];
            if (scritti < testo.size()) {
                ssize_t fatti = write(scrittura, testo.data() + scritti, testo.size() - scritti);
                if (fatti < 0) {
                    if (errno != EAGAIN && errno != EINTR)
                        chiudiIngresso();
                    return;
                }
                scritti += static_cast<std::size_t>(fatti);
                if (scritti < testo.size())
                    return;
            }
            // The next piece only once this one has been taken.
            int restano = 0;
            if (ioctl(lettura, FIONREAD, &restano) != 0 || restano > 0)
                return;
            pezzo++;
            scritti = 0;
        }
    };

    int fdUscita = uscita[0];
    int fdErrori = errori[0];
    auto leggi = [&](int& descrittore, std::string& dove, bool isUscita) {
        char blocco[65536];
        while (descrittore >= 0) {
            ssize_t letti = read(descrittore, blocco, sizeof blocco);
            if (letti > 0) {
                if (isUscita)
                    esecuzione.dateA.emplace_back(dove.size(), pezzo + (scritti > 0 ? 1 : 0));
                dove.append(blocco, static_cast<std::size_t>(letti));
                continue;
            }
            if (letti < 0 && (errno == EAGAIN || errno == EINTR))
                return;
            close(descrittore);
            descrittore = -1;
        }
    };

    int stato = 0;
    rusage uso{};
    bool finito = false;
    bool ucciso = false;
    const auto scadenza = inizio + std::chrono::duration_cast<Orologio::duration>(
                                       std::chrono::duration<double>(lancio.secondi));
    long attesa = 100; // microseconds, growing while nothing happens
    auto uccidi = [&] {
        kill(-figlio, SIGKILL);
        kill(figlio, SIGKILL);
        ucciso = true;
    };
    daiIngresso();
    while (!finito) {
        pollfd attese[2] = {{fdUscita, POLLIN, 0}, {fdErrori, POLLIN, 0}};
        const timespec pausa = {0, attesa * 1000};
        const int pronti = ppoll(attese, 2, &pausa, nullptr);
        const std::size_t prima = esecuzione.uscita.size() + esecuzione.errori.size();
        leggi(fdUscita, esecuzione.uscita, true);
        leggi(fdErrori, esecuzione.errori, false);
        const bool nuovi = esecuzione.uscita.size() + esecuzione.errori.size() > prima;
        const std::size_t pezzoPrima = pezzo;
        daiIngresso();
        attesa = pronti > 0 || nuovi || pezzo != pezzoPrima ? 100 : std::min(attesa * 2, ingressoAperto ? 2000L : 10000L);
        if (!ucciso && daFermare(esecuzione, lancio, scadenza))
            uccidi();
        pid_t chi;
        while ((chi = wait4(figlio, &stato, WNOHANG, &uso)) < 0 && errno == EINTR) {
        }
        finito = chi == figlio;
    }
    // What the program wrote last; its own children may still hold the pipes
    // open, so no waiting for their end, and they go with its session.
    kill(-figlio, SIGKILL);
    leggi(fdUscita, esecuzione.uscita, true);
    leggi(fdErrori, esecuzione.errori, false);
    for (int descrittore : {fdUscita, fdErrori, lettura})
        if (descrittore >= 0)
            close(descrittore);
    chiudiIngresso();

    esecuzione.date = pezzo + (scritti > 0 ? 1 : 0);
    esecuzione.durata = std::chrono::duration<double>(Orologio::now() - inizio).count();
    esecuzione.cpu = secondi(uso.ru_utime) + secondi(uso.ru_stime);
    if (!ucciso) {
        if (WIFSIGNALED(stato)) {
            esecuzione.fine = Esecuzione::Fine::crash;
            esecuzione.stato = WTERMSIG(stato);
            esecuzione.causa = nomeSegnale(WTERMSIG(stato));
        } else {
            esecuzione.fine = Esecuzione::Fine::uscito;
            esecuzione.stato = WEXITSTATUS(stato);
        }
    }
    return esecuzione;
}
