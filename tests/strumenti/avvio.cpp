// avvio.cpp - where the test tools start a program: through the starter they
// share with the checker (partenza.h), or, on a pseudo-terminal, through
// forkpty and the same set-up in the child.
#include "avvio.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "partenza.h"
#include "strumenti.h"

namespace fs = std::filesystem;

bool Fine::conStato(int atteso) const
{
    return !scaduto && WIFEXITED(stato) && WEXITSTATUS(stato) == atteso;
}

bool Fine::perSegnale(int segnale) const
{
    return !scaduto && WIFSIGNALED(stato) && WTERMSIG(stato) == segnale;
}

std::string Fine::descrivi() const
{
    if (scaduto)
        return "did not end within the time limit";
    if (WIFSIGNALED(stato))
        return "was ended by signal " + std::to_string(WTERMSIG(stato)) + " (" + strsignal(WTERMSIG(stato)) + ")";
    return "ended with exit status " + std::to_string(WEXITSTATUS(stato));
}

namespace {

using Orologio = std::chrono::steady_clock;

// Everything the child needs, made before it exists: in it, system calls only.
struct Preparato {
    const Avvio& avvio;
    Partenza partenza;
};

// A descriptor of the tool, closed on exec, and above the standard three.
int delloStrumento(int descrittore)
{
    if (descrittore < 0)
        errore(std::string("cannot prepare a stream of the program: ") + std::strerror(errno));
    const int sopra = sopraIStandard(descrittore);
    if (sopra < 0)
        errore(std::string("cannot prepare a stream of the program: ") + std::strerror(errno));
    return sopra;
}

void aggiungiNonBloccante(int descrittore)
{
    int modi = fcntl(descrittore, F_GETFL);
    if (modi < 0 || fcntl(descrittore, F_SETFL, modi | O_NONBLOCK) != 0)
        errore("cannot make a stream non-blocking");
}

// The program's side of the start, in a child made by fork.
[[noreturn]] void eseguiFiglio(const Preparato& preparato)
{
    if (preparato.avvio.terminale.presente && preparato.avvio.terminale.nonBloccante)
        fcntl(STDIN_FILENO, F_SETFL, fcntl(STDIN_FILENO, F_GETFL) | O_NONBLOCK);
    const PartenzaPronta pronta(preparato.partenza);
    avviaNelFiglio(pronta);
}

volatile std::sig_atomic_t primoPianoChiesto = 0;
volatile std::sig_atomic_t terminaleRipreso = 0;

extern "C" void chiediPrimoPiano(int)
{
    primoPianoChiesto = 1;
}

extern "C" void riprendiTerminale(int)
{
    terminaleRipreso = 1;
}

// The session's leader of a job on a terminal: starts the program as the
// foreground job and ends as it ended, signal included. Once the program
// has ended it reads, without waiting, what is left on the terminal, as the
// shell would next, and tells it on resto.
[[noreturn]] void guidaSessione(const Preparato& preparato, const std::vector<int>& daChiudere, int resto)
{
    limita(RLIMIT_CORE, 0);
    // The leader outlives a hang-up, to tell how the program ended.
    signal(SIGHUP, SIG_IGN);
    pid_t figlio = fork();
    if (figlio == 0) {
        setpgid(0, 0);
        signal(SIGTTOU, SIG_IGN);
        tcsetpgrp(STDIN_FILENO, getpid());
        signal(SIGTTOU, SIG_DFL);
        eseguiFiglio(preparato);
    }
    // Only the program and the tool hold the streams: a pipe's reader that
    // goes is gone.
    for (int descrittore : daChiudere)
        close(descrittore);
    int stato = 0;
    if (preparato.avvio.terminale.comeShell) {
        // A handler without SA_RESTART, so that the wait is interrupted.
        signal(SIGTTOU, SIG_IGN);
        struct sigaction azione = {};
        azione.sa_handler = chiediPrimoPiano;
        sigemptyset(&azione.sa_mask);
        sigaction(SIGUSR1, &azione, nullptr);
        azione.sa_handler = riprendiTerminale;
        sigaction(SIGUSR2, &azione, nullptr);
        for (;;) {
            const pid_t fatto = waitpid(figlio, &stato, WUNTRACED);
            if (fatto < 0 && errno == EINTR) {
                if (primoPianoChiesto != 0) {
                    primoPianoChiesto = 0;
                    tcsetpgrp(STDIN_FILENO, figlio);
                    kill(-figlio, SIGCONT);
                }
                if (terminaleRipreso != 0) {
                    terminaleRipreso = 0;
                    tcsetpgrp(STDIN_FILENO, getpgrp());
                }
                continue;
            }
            if (fatto == figlio && WIFSTOPPED(stato)) {
                tcsetpgrp(STDIN_FILENO, getpgrp());
                continue;
            }
            break;
        }
    } else {
        while (waitpid(figlio, &stato, 0) < 0 && errno == EINTR) {
        }
    }
    // The terminal back in the leader's foreground, as a shell takes it.
    signal(SIGTTOU, SIG_IGN);
    tcsetpgrp(STDIN_FILENO, getpgrp());
    fcntl(STDIN_FILENO, F_SETFL, fcntl(STDIN_FILENO, F_GETFL) | O_NONBLOCK);
    char lasciato[256];
    ssize_t letti = read(STDIN_FILENO, lasciato, sizeof lasciato);
    // A byte for nothing left, for an end of input, or for bytes that follow.
    if (letti > 0) {
        if (write(resto, "b", 1) == 1 && write(resto, lasciato, static_cast<std::size_t>(letti)) < 0)
            _exit(125);
    } else if (write(resto, letti == 0 ? "f" : "n", 1) != 1) {
        _exit(125);
    }
    close(resto);
    if (WIFSIGNALED(stato)) {
        signal(WTERMSIG(stato), SIG_DFL);
        sigset_t tutti;
        sigfillset(&tutti);
        sigprocmask(SIG_UNBLOCK, &tutti, nullptr);
        kill(getpid(), WTERMSIG(stato));
    }
    _exit(WIFEXITED(stato) ? WEXITSTATUS(stato) : 126);
}

// /proc/<pid>/stat's state: the name in parentheses holds no blank for these
// programs.
char statoDi(pid_t processo)
{
    std::ifstream file("/proc/" + std::to_string(processo) + "/stat");
    std::string campo;
    file >> campo >> campo >> campo;
    return campo.size() == 1 ? campo[0] : '?';
}

}

Processo::Processo(const Avvio& avvio)
{
    const bool conTerminale = avvio.terminale.presente;
    Preparato preparato{avvio, {}};
    Partenza& partenza = preparato.partenza;
    eseguibile = fs::weakly_canonical(fs::absolute(avvio.programma)).string();
    if (!avvio.emulatore.empty())
        partenza.parole.push_back(avvio.emulatore);
    partenza.parole.insert(partenza.parole.end(), avvio.tramite.begin(), avvio.tramite.end());
    partenza.parole.push_back(fs::absolute(avvio.programma).string());
    partenza.parole.insert(partenza.parole.end(), avvio.dopo.begin(), avvio.dopo.end());
    partenza.cercaNelPath = !avvio.emulatore.empty();
    partenza.cartella = avvio.cartella;
    partenza.ignorati = avvio.ignorati;
    partenza.pila = avvio.pila;
    partenza.memoria = avvio.memoria;
    partenza.file = avvio.file;

    // Every descriptor made here: the leader of a job closes them all.
    std::vector<int> fatti;
    const Flusso* flussi[3] = {&avvio.ingresso, &avvio.uscita, &avvio.errori};
    for (int i = 0; i < 3; i++) {
        const Flusso& flusso = *flussi[i];
        int suo = -1;
        switch (flusso.tipo) {
        case Flusso::Tipo::ereditato:
            break;
        case Flusso::Tipo::chiuso:
            partenza.flussi[i] = -1;
            break;
        case Flusso::Tipo::file:
            suo = delloStrumento(i == 0 ? open(flusso.percorso.c_str(), O_RDONLY)
                                        : open(flusso.percorso.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644));
            break;
        case Flusso::Tipo::cartella:
            suo = delloStrumento(open(flusso.percorso.c_str(), O_RDONLY | O_DIRECTORY));
            break;
        case Flusso::Tipo::tubo: {
            int estremi[2];
            if (pipe(estremi) != 0)
                errore("pipe failed");
            suo = delloStrumento(estremi[i == 0 ? 0 : 1]);
            tubi[i] = delloStrumento(estremi[i == 0 ? 1 : 0]);
            if (flusso.nonBloccante)
                aggiungiNonBloccante(suo);
            if (flusso.senzaLettore)
                chiudiTubo(i);
            break;
        }
        }
        if (suo >= 0) {
            partenza.flussi[i] = suo;
            fatti.push_back(suo);
        }
        if (tubi[i] >= 0)
            fatti.push_back(tubi[i]);
    }

    int resto[2] = {-1, -1};
    if (conTerminale && avvio.terminale.lavoro) {
        if (pipe(resto) != 0)
            errore("pipe failed");
        restoLetto = delloStrumento(resto[0]);
        resto[1] = delloStrumento(resto[1]);
        fatti.push_back(restoLetto);
    }
    scadenza = Orologio::now() + avvio.limite;
    // A new terminal's size is 0 by 0 unless given.
    winsize dimensioni{};
    dimensioni.ws_row = avvio.terminale.righe;
    dimensioni.ws_col = avvio.terminale.colonne;
    if (conTerminale) {
        figlio = forkpty(&terminale, nullptr, nullptr, &dimensioni);
        if (figlio < 0)
            errore("cannot start the program");
        if (figlio == 0) {
            if (restoLetto >= 0)
                guidaSessione(preparato, fatti, resto[1]);
            eseguiFiglio(preparato);
        }
    } else {
        const PartenzaPronta pronta(partenza);
        const Avviato avviato = avvia(pronta);
        if (!avviato.riuscito() && std::strcmp(avviato.passo, "exec") != 0)
            errore("cannot start the program: " + avviato.descrivi());
        // A program that exec cannot load ends as a shell tells it: status 127.
        figlio = avviato.pid;
        raccolto = !avviato.riuscito();
        esito.stato = raccolto ? 127 << 8 : 0;
    }
    programma = figlio;
    for (int i = 0; i < 3; i++) {
        if (partenza.flussi[i] != i && partenza.flussi[i] >= 0)
            close(partenza.flussi[i]);
    }
    if (resto[1] >= 0)
        close(resto[1]);
    if (terminale >= 0)
        fcntl(terminale, F_SETFD, FD_CLOEXEC);
    if (restoLetto < 0)
        return;
    // The job is the terminal's foreground process group, not the leader's.
    auto inPrimoPiano = [this] {
        pid_t gruppo = tcgetpgrp(terminale);
        return gruppo > 0 && gruppo != figlio;
    };
    if (!attendiChe(inPrimoPiano)) {
        uccidi();
        errore("the program did not become the terminal's foreground job");
    }
    programma = tcgetpgrp(terminale);
}

Processo::~Processo()
{
    if (!finito())
        uccidi();
    for (int& tubo : tubi) {
        if (tubo >= 0)
            close(tubo);
    }
    chiudiTerminale();
    if (restoLetto >= 0)
        close(restoLetto);
}

void Processo::chiudiTubo(int flusso)
{
    if (tubi[flusso] >= 0)
        close(tubi[flusso]);
    tubi[flusso] = -1;
}

void Processo::chiudiTerminale()
{
    if (terminale >= 0)
        close(terminale);
    terminale = -1;
}

void Processo::uccidi()
{
    // The process groups the program leads, or its job and the session
    // (where an emulator's own processes are too), then the child itself.
    if (figlio <= 0)
        return;
    terminaGruppo(programma);
    terminaGruppo(figlio);
    while (waitpid(figlio, &esito.stato, 0) < 0 && errno == EINTR) {
    }
    raccolto = true;
}

bool Processo::finito()
{
    if (!raccolto && waitpid(figlio, &esito.stato, WNOHANG) == figlio)
        raccolto = true;
    return raccolto;
}

bool Processo::attendiChe(const std::function<bool()>& vero)
{
    while (!vero()) {
        if (Orologio::now() > scadenza)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

const Fine& Processo::attendiFine(int da, std::string* letto)
{
    auto leggi = [&](int attesa) {
        pollfd pronto = {da, POLLIN, 0};
        if (da < 0 || letto == nullptr || poll(&pronto, 1, attesa) <= 0)
            return false;
        char blocco[65536];
        ssize_t letti = read(da, blocco, sizeof blocco);
        if (letti <= 0) {
            // The end of the pipe, or a terminal whose slave side has gone.
            da = -1;
            return false;
        }
        letto->append(blocco, static_cast<std::size_t>(letti));
        return true;
    };
    while (!finito()) {
        if (Orologio::now() > scadenza) {
            uccidi();
            esito.scaduto = true;
            break;
        }
        if (!leggi(2))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    while (leggi(0)) {
    }
    return esito;
}

bool Processo::attendiSonno(const std::string& aperto)
{
    const std::string processo = "/proc/" + std::to_string(programma);
    auto apertoOra = [&] {
        std::error_code ignorato;
        for (const auto& descrittore : fs::directory_iterator(processo + "/fd", ignorato)) {
            if (fs::read_symlink(descrittore.path(), ignorato) == aperto)
                return true;
        }
        return false;
    };
    return attendiChe([&] {
        if (finito())
            return true;
        std::error_code ignorato;
        if (fs::read_symlink(processo + "/exe", ignorato) != eseguibile)
            return false;
        // The file first: a sleep seen after it is open came after the open.
        return (aperto.empty() || apertoOra()) && statoDi(programma) == 'S';
    });
}

std::uintmax_t Processo::byteLetti() const
{
    std::ifstream file("/proc/" + std::to_string(programma) + "/io");
    std::string nome;
    std::uintmax_t valore = 0;
    while (file >> nome >> valore) {
        if (nome == "rchar:")
            return valore;
    }
    return 0;
}

bool Processo::fermo() const
{
    return statoDi(programma) == 'T';
}

bool Processo::conLaShell() const
{
    return tcgetpgrp(terminale) == figlio;
}

void Processo::primoPiano()
{
    kill(figlio, SIGUSR1);
}

void Processo::allaShell()
{
    kill(figlio, SIGUSR2);
}

bool Processo::nonBloccante(int flusso) const
{
    std::ifstream file("/proc/" + std::to_string(programma) + "/fdinfo/" + std::to_string(flusso));
    std::string campo;
    while (file >> campo && campo != "flags:") {
    }
    unsigned long modi = 0;
    return file >> std::oct >> modi && (modi & O_NONBLOCK) != 0;
}

std::string Processo::resto()
{
    if (restoLetto < 0 || !finito())
        return "";
    std::string letto;
    char blocco[256];
    ssize_t letti;
    while ((letti = read(restoLetto, blocco, sizeof blocco)) > 0)
        letto.append(blocco, static_cast<std::size_t>(letti));
    close(restoLetto);
    restoLetto = -1;
    if (letto.empty() || letto == "n")
        return "";
    if (letto == "f")
        return "an end of input";
    return "\"" + visibile(letto.substr(1), 200, false) + "\"";
}
