// processo_posix.cpp - a run of a student's program on a POSIX system: started
// by the shared starter (partenza.h) in a session of its own, inside
// bubblewrap where it is installed (recinto.h: the cases, the checker's
// folder and the homes out of sight, nothing writable but its own folder,
// every descendant ended with it), at a pseudo-terminal with the terminal's
// rules for its standard input and output and a pipe for its standard
// error, each line of input given once the program waits for it.
#include "processo.h"
#include "partenza.h"
#include "recinto.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

// The checker's own environment, which esegui copies for the program it starts.
extern char** environ;

namespace fs = std::filesystem;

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
    case SIGHUP: return "terminale chiuso (SIGHUP)";
    case SIGINT: return "interrotto da tastiera, come con Ctrl-C (SIGINT)";
    case SIGQUIT: return "uscita chiesta da tastiera, come con Ctrl-\\ (SIGQUIT)";
    case SIGTERM: return "terminazione richiesta (SIGTERM)";
    case SIGUSR1: return "segnale dell'utente 1 (SIGUSR1)";
    case SIGUSR2: return "segnale dell'utente 2 (SIGUSR2)";
    case SIGALRM: return "sveglia scaduta, come dopo alarm() (SIGALRM)";
    case SIGVTALRM: return "sveglia virtuale scaduta (SIGVTALRM)";
    case SIGPROF: return "sveglia del profilo scaduta (SIGPROF)";
    case SIGSYS: return "chiamata di sistema non valida (SIGSYS)";
    case SIGSTKFLT: return "errore della pila del coprocessore (SIGSTKFLT)";
    case SIGIO: return "ingresso o uscita possibile (SIGIO)";
    case SIGPWR: return "alimentazione mancante (SIGPWR)";
    case SIGCHLD: return "un processo figlio è cambiato (SIGCHLD)";
    case SIGURG: return "dati urgenti su una presa di rete (SIGURG)";
    case SIGWINCH: return "finestra ridimensionata (SIGWINCH)";
    case SIGSTOP: return "fermato (SIGSTOP)";
    case SIGTSTP: return "fermato da tastiera, come con Ctrl-Z (SIGTSTP)";
    case SIGCONT: return "ripreso (SIGCONT)";
    case SIGTTIN: return "lettura dal terminale in sottofondo (SIGTTIN)";
    case SIGTTOU: return "scrittura sul terminale in sottofondo (SIGTTOU)";
    default:
        if (segnale >= SIGRTMIN && segnale <= SIGRTMAX)
            return "segnale in tempo reale " + std::to_string(segnale - SIGRTMIN) + " (SIGRTMIN+" +
                   std::to_string(segnale - SIGRTMIN) + ")";
        return "segnale " + std::to_string(segnale);
    }
}

// Reads the flags first, so that those already set are kept. The flag belongs to the open pipe end
// and is shared by every descriptor copied from it, also across a fork.
void nonBloccante(int descrittore)
{
    fcntl(descrittore, F_SETFL, fcntl(descrittore, F_GETFL) | O_NONBLOCK);
}

double secondi(const timeval& tempo)
{
    return static_cast<double>(tempo.tv_sec) + static_cast<double>(tempo.tv_usec) / 1e6;
}

// The programs running, to be ended at an interruption; once one has come,
// no other starts.
std::mutex registro;
std::vector<pid_t> inCorso;
std::atomic<int> arrivato{0};

// Started and registered as one step: a hunt for orphans never takes a
// program just started for one.
Avviato avviaRegistrato(const PartenzaPronta& pronta)
{
    std::lock_guard<std::mutex> chiave(registro);
    if (arrivato != 0) {
        Avviato rifiutato;
        rifiutato.errore = EINTR;
        rifiutato.passo = "stop";
        return rifiutato;
    }
    Avviato avviato = avvia(pronta);
    if (avviato.riuscito())
        inCorso.push_back(avviato.pid);
    return avviato;
}

// Every child of the checker that is none of the programs it started is a
// descendant of one of them whose parent has ended, even one that left its
// process group (the checker is their subreaper): ended, with the group it
// leads, and waited for. Its own children come to the checker in turn.
void finisciOrfani()
{
    std::lock_guard<std::mutex> chiave(registro);
    for (int giro = 0; giro < 100; giro++) {
        std::vector<pid_t> orfani;
        std::error_code errore;
        for (const auto& compito : fs::directory_iterator("/proc/self/task", errore)) {
            std::ifstream figli(compito.path() / "children");
            for (pid_t figlio; figli >> figlio;)
                if (std::find(inCorso.begin(), inCorso.end(), figlio) == inCorso.end())
                    orfani.push_back(figlio);
        }
        if (orfani.empty())
            return;
        for (pid_t orfano : orfani) {
            terminaGruppo(orfano);
            while (waitpid(orfano, nullptr, 0) < 0 && errno == EINTR) {
            }
        }
    }
}

void cancella(pid_t programma)
{
    std::lock_guard<std::mutex> chiave(registro);
    inCorso.erase(std::remove(inCorso.begin(), inCorso.end(), programma), inCorso.end());
}

// A look at a program and at all its descendants, alive or ended and
// waited for: their computation (/proc/<pid>/stat's utime, stime, cutime and
// cstime), and whether each of their threads sleeps, one of them in a read
// of a pipe (/proc/<pid>/task/<tid>/wchan). The children of each thread are
// in /proc/<pid>/task/<tid>/children.
struct Sguardo {
    double cpu = 0;
    bool dormono = true;
    bool leggono = false;
};

std::string primaRiga(const std::string& percorso)
{
    std::ifstream file(percorso);
    std::string riga;
    std::getline(file, riga);
    return riga;
}

// The fields of a stat line after the command's name, which is in
// parentheses and may hold anything: the state is the first.
std::istringstream campiDi(const std::string& stato)
{
    const std::size_t parentesi = stato.rfind(')');
    return std::istringstream(parentesi == std::string::npos ? "" : stato.substr(parentesi + 1));
}

void guarda(pid_t processo, Sguardo& sguardo, int profondita = 0)
{
    const std::string cartella = "/proc/" + std::to_string(processo);
    std::istringstream campi = campiDi(primaRiga(cartella + "/stat"));
    std::string campo;
    double scatti = 0;
    for (int numero = 3; numero <= 17 && campi >> campo; numero++)
        if (numero >= 14)
            scatti += std::strtod(campo.c_str(), nullptr);
    sguardo.cpu += scatti / static_cast<double>(sysconf(_SC_CLK_TCK));
    std::error_code errore;
    for (const auto& compito : fs::directory_iterator(cartella + "/task", errore)) {
        std::istringstream suoi = campiDi(primaRiga((compito.path() / "stat").string()));
        char stato = '?';
        suoi >> stato;
        // An ended thread, or one stopped, takes nothing.
        if (stato != 'S' && stato != 'Z' && stato != 'X' && stato != 'T' && stato != 't')
            sguardo.dormono = false;
        if (stato == 'S') {
            // Where the system hides it, any sleep may be the read.
            const std::string dove = primaRiga((compito.path() / "wchan").string());
            if (dove.find("pipe") != std::string::npos || dove.find("tty") != std::string::npos ||
                dove == "wait_woken" || dove.empty() || dove == "0")
                sguardo.leggono = true;
        }
        if (profondita > 64)
            continue;
        std::ifstream figli(compito.path() / "children");
        for (pid_t figlio; figli >> figlio;)
            guarda(figlio, sguardo, profondita + 1);
    }
}

std::string causaDiExec(int errore)
{
    return errore == EACCES    ? "non è un file eseguibile"
           : errore == ENOEXEC ? "non è un programma per questo sistema (un .exe di Windows?)"
                               : std::strerror(errore);
}

constexpr char fineDaTastiera = '\x04';
// A terminal's line holds at most this many bytes before its newline.
constexpr std::size_t rigaDelTerminale = 4095;

// A pseudo-terminal for the program's standard input and output, set to the
// rules of a terminal, so that the program's output is line-buffered and
// flushed when it reads, as it is at a terminal: whole lines, none longer
// than a terminal takes, with none of a terminal's other doings (no echo,
// no signal keys, no editing keys, no CR for LF either way), the end of
// input its key, Ctrl-D. Its side for the program in lato[0], the checker's
// in lato[1], and the checker's again, for reading, in uscita[0].
bool apriTerminale(int lato[2], int uscita[2])
{
    const int principale = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    char nome[128];
    if (principale < 0 || grantpt(principale) != 0 || unlockpt(principale) != 0 ||
        ptsname_r(principale, nome, sizeof nome) != 0) {
        const int errore = errno;
        if (principale >= 0)
            close(principale);
        errno = errore;
        return false;
    }
    lato[1] = principale;
    lato[0] = open(nome, O_RDWR | O_NOCTTY | O_CLOEXEC);
    uscita[0] = fcntl(principale, F_DUPFD_CLOEXEC, 3);
    termios modi{};
    if (lato[0] < 0 || uscita[0] < 0 || tcgetattr(lato[0], &modi) != 0)
        return false;
    modi.c_iflag = 0;
    modi.c_oflag = 0;
    modi.c_lflag = ICANON;
    for (cc_t& tasto : modi.c_cc)
        tasto = _POSIX_VDISABLE;
    modi.c_cc[VEOF] = fineDaTastiera;
    modi.c_cc[VMIN] = 1;
    return tcsetattr(lato[0], TCSANOW, &modi) == 0;
}

// A start may fail for a moment (too many processes or descriptors, memory):
// tried again, a little later each time.
bool passeggero(int errore)
{
    return errore == EAGAIN || errore == ENOMEM || errore == EMFILE || errore == ENFILE || errore == EINTR;
}

}

bool recintoDisponibile()
{
    return recinto().disponibile;
}

void sorvegliaInterruzioni()
{
    sigset_t attesi;
    sigemptyset(&attesi);
    for (int segnale : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&attesi, segnale);
    // Blocked in every thread started after this one; one thread waits for them.
    pthread_sigmask(SIG_BLOCK, &attesi, nullptr);
    // The descendants of a program whose parent ends come to the checker,
    // not to the system's first process, to be ended with their case.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    std::thread([attesi] {
        int segnale = 0;
        while (sigwait(&attesi, &segnale) != 0) {
        }
        std::lock_guard<std::mutex> chiave(registro);
        arrivato = segnale;
        for (pid_t programma : inCorso)
            terminaGruppo(programma);
    }).detach();
}

bool interrotto()
{
    return arrivato != 0;
}

void terminaComeInterrotto()
{
    const int segnale = arrivato;
    finisciOrfani();
    signal(segnale, SIG_DFL);
    sigset_t questo;
    sigemptyset(&questo);
    sigaddset(&questo, segnale);
    pthread_sigmask(SIG_UNBLOCK, &questo, nullptr);
    raise(segnale);
    _exit(128 + segnale);
}

Esecuzione esegui(const Lancio& lancio)
{
    Esecuzione esecuzione;
    Partenza partenza;
    int notizie[2] = {-1, -1};
    // Closed on every return.
    struct Chiusura {
        int* descrittori;
        ~Chiusura()
        {
            for (int i = 0; i < 2; i++)
                if (descrittori[i] >= 0)
                    close(descrittori[i]);
        }
    } chiusura{notizie};
    partenza.gruppo = Partenza::Gruppo::sessione;
    partenza.cartella = lancio.cartella;
    partenza.file = rlim_t{64} << 20;
    partenza.memoria = static_cast<rlim_t>(lancio.memoria) << 20;
    const Recinto& sicuro = recinto();
    if (sicuro.disponibile) {
        if (const int errore = eseguibile(lancio.eseguibile); errore != 0) {
            esecuzione.causa = causaDiExec(errore);
            return esecuzione;
        }
        // bubblewrap tells on this pipe that the program started: a failure
        // before is its own, not the program's.
        if (pipe2(notizie, O_CLOEXEC) != 0) {
            esecuzione.guasto = true;
            esecuzione.causa = std::string("non si crea una pipe: ") + std::strerror(errno);
            return esecuzione;
        }
        partenza.conservati = {notizie[1]};
        partenza.parole = nelRecinto(sicuro, lancio.eseguibile, lancio.cartella, lancio.nascoste, notizie[1]);
    } else
        partenza.parole = {lancio.eseguibile};
    partenza.parole.insert(partenza.parole.end(), lancio.argomenti.begin(), lancio.argomenti.end());
    partenza.conAmbiente = true;
    bool conTerm = false;
    for (char** voce = environ; *voce != nullptr; voce++) {
        partenza.ambiente.emplace_back(*voce);
        conTerm = conTerm || partenza.ambiente.back().compare(0, 5, "TERM=") == 0;
    }
    // So that system("clear") clears, as it would at a terminal.
    if (!conTerm)
        partenza.ambiente.emplace_back("TERM=xterm");

    // A line longer than a terminal takes goes on a pipe, and with it the
    // whole case; so does the byte that the terminal takes for its end of
    // input.
    const bool suTerminale = std::all_of(lancio.pezzi.begin(), lancio.pezzi.end(), [](const std::string& pezzo) {
        if (pezzo.find(fineDaTastiera) != std::string::npos)
            return false;
        std::size_t inizio = 0;
        for (std::size_t fine; (fine = pezzo.find('\n', inizio)) != std::string::npos; inizio = fine + 1)
            if (fine - inizio > rigaDelTerminale)
                return false;
        return pezzo.size() - inizio <= rigaDelTerminale;
    });
    int ingresso[2] = {-1, -1}, uscita[2] = {-1, -1}, errori[2] = {-1, -1};
    auto chiudiTutti = [&] {
        for (int* coppia : {ingresso, uscita, errori})
            for (int i = 0; i < 2; i++)
                if (coppia[i] >= 0)
                    close(coppia[i]);
    };
    Avviato avviato;
    for (int tentativo = 0;; tentativo++) {
        const bool aperti = suTerminale ? apriTerminale(ingresso, uscita)
                                        : pipe2(ingresso, O_CLOEXEC) == 0 && pipe2(uscita, O_CLOEXEC) == 0;
        if (!aperti || pipe2(errori, O_CLOEXEC) != 0) {
            avviato.errore = errno;
            avviato.passo = suTerminale ? "pty" : "pipe";
        } else {
            partenza.flussi[0] = ingresso[0];
            partenza.flussi[1] = suTerminale ? ingresso[0] : uscita[1];
            partenza.flussi[2] = errori[1];
            partenza.terminale = suTerminale ? ingresso[0] : -1;
            const PartenzaPronta pronta(partenza);
            avviato = avviaRegistrato(pronta);
        }
        if (avviato.riuscito() || (std::strcmp(avviato.passo, "exec") == 0 && !passeggero(avviato.errore)))
            break;
        if (std::strcmp(avviato.passo, "stop") == 0) {
            chiudiTutti();
            esecuzione.causa = "verifica è stato interrotto";
            return esecuzione;
        }
        chiudiTutti();
        ingresso[0] = ingresso[1] = uscita[0] = uscita[1] = errori[0] = errori[1] = -1;
        if (tentativo == 4 || !passeggero(avviato.errore)) {
            esecuzione.guasto = true;
            esecuzione.causa = "non si avvia il programma (" + avviato.descrivi() + ")";
            return esecuzione;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20 << tentativo));
    }
    if (!avviato.riuscito()) {
        chiudiTutti();
        esecuzione.causa = causaDiExec(avviato.errore);
        return esecuzione;
    }
    const pid_t figlio = avviato.pid;
    const auto inizio = Orologio::now();
    if (notizie[1] >= 0) {
        close(notizie[1]);
        notizie[1] = -1;
        nonBloccante(notizie[0]);
    }
    if (uscita[1] >= 0)
        close(uscita[1]);
    close(errori[1]);
    // The program's end stays here too, only to ask how much of the input
    // it has still to take (FIONREAD: on a terminal, the whole lines).
    const int scrittura = ingresso[1];
    const int lettura = ingresso[0];
    nonBloccante(scrittura);
    nonBloccante(uscita[0]);
    nonBloccante(errori[0]);

    // A piece of input is given once the program waits for it: the piece
    // before has left the pipe, and the program sleeps, reading, without
    // computing, at two looks a moment apart (a program that sleeps between
    // two reads of one answer is in the middle of taking it). The end of
    // the input is given the same way, so that a pause that does not wait
    // is seen: the program ends, or writes on, without having waited.
    std::size_t pezzo = 0;
    std::size_t scritti = 0;
    bool ingressoAperto = true;
    auto chiudiIngresso = [&] {
        if (ingressoAperto)
            close(scrittura);
        ingressoAperto = false;
    };
    // The output when the last piece was given: at a terminal, each answer
    // follows the question that asks for it, but for the first one (the
    // program may ask nothing) and one after a blank line (a reader of
    // words or numbers skips it, and goes on waiting).
    std::size_t uscitaAlPezzo = 0;
    auto senzaDomanda = [&] {
        return suTerminale && pezzo > 0 && pezzo < lancio.pezzi.size() && esecuzione.uscita.size() == uscitaAlPezzo &&
               lancio.pezzi[pezzo - 1].find_first_not_of(" \t\r\n") != std::string::npos;
    };
    auto daiIngresso = [&](bool aspetta) {
        while (ingressoAperto) {
            if (scritti == 0) {
                if (!aspetta)
                    return;
                aspetta = false;
                if (pezzo == lancio.pezzi.size()) {
                    esecuzione.attesoAllaFine = true;
                    // A terminal's end of input lasts for one read: given
                    // again at each read after it, as a pipe's lasts.
                    if (!suTerminale || write(scrittura, &fineDaTastiera, 1) != 1)
                        chiudiIngresso();
                    return;
                }
                if (suTerminale && esecuzione.rispostaSenzaDomanda == 0 && senzaDomanda())
                    esecuzione.rispostaSenzaDomanda = pezzo + 1;
                uscitaAlPezzo = esecuzione.uscita.size();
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
            int restano = 0;
            if (ioctl(lettura, FIONREAD, &restano) != 0 || restano > 0)
                return;
            pezzo++;
            scritti = 0;
        }
    };
    esecuzione.attesaNota = true;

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
    double cpu = 0;
    auto ultimaMisura = inizio;
    // The last look that found the program waiting, and what it had done by then.
    bool aspettava = false;
    auto quandoAspettava = inizio;
    double cpuAspettando = 0;
    std::size_t uscitaAspettando = 0;
    long attesa = 100; // microseconds, growing while nothing happens
    auto uccidi = [&] {
        terminaGruppo(figlio);
        ucciso = true;
    };
    while (!finito) {
        pollfd attese[2] = {{fdUscita, POLLIN, 0}, {fdErrori, POLLIN, 0}};
        const timespec pausa = {0, attesa * 1000};
        const int pronti = ppoll(attese, 2, &pausa, nullptr);
        const std::size_t prima = esecuzione.uscita.size() + esecuzione.errori.size();
        leggi(fdUscita, esecuzione.uscita, true);
        leggi(fdErrori, esecuzione.errori, false);
        const std::size_t fatta = esecuzione.uscita.size() + esecuzione.errori.size();
        const bool nuovi = fatta > prima;
        const std::size_t pezzoPrima = pezzo;
        const auto ora = Orologio::now();
        bool aspetta = false;
        const bool daVedere = ingressoAperto && scritti == 0;
        if (daVedere || ora - ultimaMisura > std::chrono::milliseconds(50)) {
            Sguardo sguardo;
            guarda(figlio, sguardo);
            // A tree already ended shows none: the computation only grows.
            cpu = std::max(cpu, sguardo.cpu);
            ultimaMisura = ora;
            const bool oraAspetta = daVedere && sguardo.dormono && sguardo.leggono;
            const bool ferma = aspettava && cpu == cpuAspettando && fatta == uscitaAspettando;
            // What a program writes on a terminal reaches the checker a
            // moment later, at the kernel's pace: before an answer is
            // given with no question shown since the last one, a longer
            // wait for it.
            const auto quanto = senzaDomanda() ? std::chrono::microseconds(50000) : std::chrono::microseconds(500);
            aspetta = oraAspetta && ferma && ora - quandoAspettava >= quanto;
            if (oraAspetta && !ferma) {
                quandoAspettava = ora;
                cpuAspettando = cpu;
                uscitaAspettando = fatta;
            }
            aspettava = oraAspetta && !aspetta;
        }
        daiIngresso(aspetta);
        const bool mosso = pronti > 0 || nuovi || pezzo != pezzoPrima || aspetta;
        // Looks at a program that computes, and does not wait, are fewer.
        attesa = mosso ? 100 : std::min(attesa * 2, !ingressoAperto ? 10000L : aspettava ? 1000L : 2000L);
        if (!ucciso) {
            const double durata = std::chrono::duration<double>(ora - inizio).count();
            if (fatta > lancio.limiteUscita) {
                esecuzione.fine = Esecuzione::Fine::troppaUscita;
                uccidi();
            } else if (tempoScaduto(lancio, durata, cpu)) {
                esecuzione.fine = Esecuzione::Fine::scaduto;
                uccidi();
            }
        }
        pid_t chi;
        while ((chi = wait4(figlio, &stato, WNOHANG, &uso)) < 0 && errno == EINTR) {
        }
        finito = chi == figlio;
    }
    // What the program wrote last; its own children may still hold the pipes
    // open, so no waiting for their end, and they go with its session.
    terminaGruppo(figlio);
    cancella(figlio);
    finisciOrfani();
    leggi(fdUscita, esecuzione.uscita, true);
    leggi(fdErrori, esecuzione.errori, false);
    for (int descrittore : {fdUscita, fdErrori, lettura})
        if (descrittore >= 0)
            close(descrittore);
    chiudiIngresso();

    esecuzione.date = pezzo + (scritti > 0 ? 1 : 0);
    esecuzione.durata = std::chrono::duration<double>(Orologio::now() - inizio).count();
    // The program's own and its descendants' once waited for, and those it
    // left running, as last measured.
    esecuzione.cpu = std::max(cpu, secondi(uso.ru_utime) + secondi(uso.ru_stime));
    if (!ucciso && sicuro.disponibile) {
        std::string detto;
        char blocco[4096];
        for (ssize_t letti; (letti = read(notizie[0], blocco, sizeof blocco)) > 0;)
            detto.append(blocco, static_cast<std::size_t>(letti));
        if (detto.find("\"child-pid\"") == std::string::npos) {
            esecuzione.guasto = true;
            const std::string perche = esecuzione.errori.substr(0, 500);
            esecuzione.causa =
                "bubblewrap non avvia il programma: " + perche.substr(0, perche.find_last_not_of('\n') + 1);
            return esecuzione;
        }
    }
    if (!ucciso) {
        // bubblewrap tells a death by signal n as the status 128 + n.
        const bool perSegnale = WIFSIGNALED(stato) || (sicuro.disponibile && WIFEXITED(stato) &&
                                                        WEXITSTATUS(stato) > 128 && WEXITSTATUS(stato) < 128 + NSIG);
        if (perSegnale) {
            const int segnale = WIFSIGNALED(stato) ? WTERMSIG(stato) : WEXITSTATUS(stato) - 128;
            esecuzione.fine = Esecuzione::Fine::crash;
            esecuzione.stato = segnale;
            esecuzione.causa = nomeSegnale(segnale);
        } else {
            esecuzione.fine = Esecuzione::Fine::uscito;
            esecuzione.stato = WEXITSTATUS(stato);
        }
    }
    return esecuzione;
}
