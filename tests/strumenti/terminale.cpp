// terminale - runs one program under a real pseudo-terminal, as a user at a
// console sees it, and checks one case of its life there.
//
//   terminale --programma=PATH --caso=CASE [--risposte=TEXT] [--atteso=TEXT]
//             [--dopo=TEXT]
//
// TEXT may hold the escapes \n \r \t \\ and \xHH. The cases:
//   primo_prompt     --atteso is on the screen before anything is typed
//   pausa_un_tasto   after --risposte, the screen shows --atteso and then the
//                    pause's invitation; the program waits, silent, and one
//                    key without Enter ends it with status 0, not echoed
//   pausa_non_bloccante
//                    pausa_un_tasto with the terminal non-blocking
//   pausa_SIGINT, pausa_SIGQUIT, pausa_SIGTERM, pausa_SIGHUP, pausa_SIGPIPE,
//   pausa_SIGALRM, pausa_SIGUSR1, pausa_SIGUSR2, pausa_SIGXCPU,
//   pausa_SIGVTALRM, pausa_SIGPROF
//                    at the pause the signal (Ctrl-C and Ctrl-\ typed, the
//                    others sent) ends the program as that signal does
//   pausa_lettore_andato, pausa_lettore_andato_SIGPIPE
//                    standard output is a pipe: after --risposte, once it has
//                    carried --atteso its reader goes, and --dopo is typed;
//                    the pause's invitation cannot be written, which ends the
//                    program with status 1 and the cause on the terminal
//                    (SIGPIPE ignored), or by SIGPIPE
//   pausa_sospesa    at the pause Ctrl-Z stops the program, SIGCONT lets it
//                    go on, and one key ends the pause with status 0
//   fine_due_volte   "5", Ctrl-D, Ctrl-D at the first question: the second
//                    question is asked and the program ends with status 1
// In every case the terminal's ECHO, ICANON and ISIG are at the end, and
// while the program is stopped, as they were before it started.
//
// The program runs in a process group of its own, the terminal's foreground
// one, with its parent in the same session, as a shell with job control
// starts it: so that Ctrl-Z can stop it.
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "strumenti.h"

namespace {

using Orologio = std::chrono::steady_clock;

constexpr tcflag_t modiControllati = ECHO | ICANON | ISIG;

// How the program's streams differ from the terminal's own.
struct Flussi {
    bool nonBloccante = false;
    // Standard output a pipe, whose reader is the test; SIGPIPE ignored or not.
    bool uscitaTubo = false;
    bool ignoraSIGPIPE = false;
};

struct Terminale {
    int principale = -1;
    pid_t sessione = -1;
    pid_t programma = -1;
    tcflag_t modiIniziali = 0;
    int lettoreUscita = -1;
};

tcflag_t modi(const Terminale& terminale)
{
    termios impostazioni{};
    if (tcgetattr(terminale.principale, &impostazioni) != 0)
        errore("tcgetattr failed");
    return impostazioni.c_lflag & modiControllati;
}

std::string descriviModi(tcflag_t modi)
{
    std::string testo;
    testo += (modi & ECHO) ? "ECHO " : "-ECHO ";
    testo += (modi & ICANON) ? "ICANON " : "-ICANON ";
    testo += (modi & ISIG) ? "ISIG" : "-ISIG";
    return testo;
}

// The session leader of the terminal starts the program as its foreground
// job, waits for it and ends as the program ended, signal included.
[[noreturn]] void guidaSessione(const std::string& programma, const Flussi& flussi, const int (&tubo)[2])
{
    rlimit nucleo = {0, 0};
    setrlimit(RLIMIT_CORE, &nucleo);
    pid_t figlio = fork();
    if (figlio == 0) {
        setpgid(0, 0);
        signal(SIGTTOU, SIG_IGN);
        tcsetpgrp(STDIN_FILENO, getpid());
        signal(SIGTTOU, SIG_DFL);
        // The flag belongs to the terminal's open file, shared by the three
        // standard streams.
        if (flussi.nonBloccante)
            fcntl(STDIN_FILENO, F_SETFL, fcntl(STDIN_FILENO, F_GETFL) | O_NONBLOCK);
        if (flussi.uscitaTubo) {
            dup2(tubo[1], STDOUT_FILENO);
            close(tubo[0]);
            close(tubo[1]);
        }
        if (flussi.ignoraSIGPIPE)
            signal(SIGPIPE, SIG_IGN);
        execl(programma.c_str(), programma.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    // The test alone reads the program's output.
    if (flussi.uscitaTubo) {
        close(tubo[0]);
        close(tubo[1]);
    }
    int stato = 0;
    while (waitpid(figlio, &stato, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(stato)) {
        signal(WTERMSIG(stato), SIG_DFL);
        sigset_t tutti;
        sigfillset(&tutti);
        sigprocmask(SIG_UNBLOCK, &tutti, nullptr);
        kill(getpid(), WTERMSIG(stato));
    }
    _exit(WIFEXITED(stato) ? WEXITSTATUS(stato) : 126);
}

bool attendiCondizione(int millisecondi, bool (*condizione)(const Terminale&), const Terminale& terminale)
{
    auto scadenza = Orologio::now() + std::chrono::milliseconds(millisecondi);
    while (!condizione(terminale)) {
        if (Orologio::now() >= scadenza)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

Terminale avvia(const std::string& programma, const Flussi& flussi)
{
    Terminale terminale;
    int tubo[2] = {-1, -1};
    if (flussi.uscitaTubo && pipe(tubo) != 0)
        errore("pipe failed");
    terminale.sessione = forkpty(&terminale.principale, nullptr, nullptr, nullptr);
    if (terminale.sessione < 0)
        errore("forkpty failed");
    if (terminale.sessione == 0)
        guidaSessione(programma, flussi, tubo);
    if (flussi.uscitaTubo) {
        close(tubo[1]);
        terminale.lettoreUscita = tubo[0];
    }
    terminale.modiIniziali = modi(terminale);
    // The program is the terminal's foreground process group, of its own.
    auto inPrimoPiano = [](const Terminale& t) {
        pid_t gruppo = tcgetpgrp(t.principale);
        return gruppo > 0 && gruppo != t.sessione;
    };
    if (!attendiCondizione(5000, inPrimoPiano, terminale))
        errore("the program did not become the terminal's foreground job");
    terminale.programma = tcgetpgrp(terminale.principale);
    return terminale;
}

// What the program writes on descrittore until testo appears, or until the
// time is up.
std::string attendiSu(int descrittore, const std::string& testo, int millisecondi)
{
    std::string visto;
    auto scadenza = Orologio::now() + std::chrono::milliseconds(millisecondi);
    while (testo.empty() || visto.find(testo) == std::string::npos) {
        auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(scadenza - Orologio::now());
        if (resta.count() <= 0)
            break;
        pollfd attesa = {descrittore, POLLIN, 0};
        if (poll(&attesa, 1, static_cast<int>(resta.count())) <= 0)
            break;
        char blocco[256];
        ssize_t letti = read(descrittore, blocco, sizeof blocco);
        if (letti <= 0)
            break;
        visto.append(blocco, static_cast<std::size_t>(letti));
    }
    return visto;
}

// What the program writes on the terminal.
std::string attendi(const Terminale& terminale, const std::string& testo, int millisecondi)
{
    return attendiSu(terminale.principale, testo, millisecondi);
}

// Waits for the program to end, reading what it writes meanwhile; the exit
// status as waitpid gives it, or -1 when the time is up.
int attendiFine(const Terminale& terminale, std::string& visto, int millisecondi)
{
    auto scadenza = Orologio::now() + std::chrono::milliseconds(millisecondi);
    for (;;) {
        int stato = 0;
        if (waitpid(terminale.sessione, &stato, WNOHANG) == terminale.sessione)
            return stato;
        if (Orologio::now() >= scadenza)
            return -1;
        pollfd attesa = {terminale.principale, POLLIN, 0};
        if (poll(&attesa, 1, 20) > 0) {
            char blocco[256];
            ssize_t letti = read(terminale.principale, blocco, sizeof blocco);
            if (letti > 0)
                visto.append(blocco, static_cast<std::size_t>(letti));
        }
    }
}

void scrivi(const Terminale& terminale, const std::string& testo)
{
    if (write(terminale.principale, testo.data(), testo.size()) != static_cast<ssize_t>(testo.size()))
        errore("cannot write to the terminal");
}

bool fermato(pid_t processo)
{
    std::ifstream stato("/proc/" + std::to_string(processo) + "/stat");
    std::string campo;
    // pid, (name), state: the name holds no blank for these programs.
    stato >> campo >> campo >> campo;
    return campo == "T";
}

struct Prova {
    std::string caso;
    std::string risposte;
    std::string atteso;
    std::string dopo;
    std::string nomeProgramma;
    Terminale terminale;
    int fallimenti = 0;

    void verifica(bool condizione, const std::string& cosa, const std::string& visto = "")
    {
        if (condizione)
            return;
        std::cout << "FAILED: " << cosa << '\n';
        if (!visto.empty())
            std::cout << "  on the screen: " << visibile(visto, 2000, false) << '\n';
        fallimenti++;
    }

    // Ends the case: the program has ended (or is ended now) and the terminal
    // is as it was before the program started.
    int concludi(int stato, int attesoStato, int attesoSegnale)
    {
        if (stato == -1) {
            verifica(false, "the program did not end");
            kill(terminale.programma, SIGKILL);
            kill(terminale.sessione, SIGKILL);
            waitpid(terminale.sessione, &stato, 0);
        } else if (attesoSegnale != 0) {
            verifica(WIFSIGNALED(stato) && WTERMSIG(stato) == attesoSegnale,
                     std::string("the program was not ended by signal ") + strsignal(attesoSegnale));
        } else {
            verifica(WIFEXITED(stato) && WEXITSTATUS(stato) == attesoStato,
                     "exit status " + std::to_string(WIFEXITED(stato) ? WEXITSTATUS(stato) : -1) + ", expected " +
                         std::to_string(attesoStato));
        }
        tcflag_t dopo = modi(terminale);
        verifica(dopo == terminale.modiIniziali, "the terminal was left " + descriviModi(dopo) + ", it was " +
                                                     descriviModi(terminale.modiIniziali));
        close(terminale.principale);
        if (fallimenti == 0)
            std::cout << caso << ": passed\n";
        return fallimenti == 0 ? 0 : 1;
    }

    // The answers, then the pause's invitation after atteso.
    bool finoAllaPausa()
    {
        const std::string invito = "Premere un tasto per continuare . . . ";
        scrivi(terminale, risposte);
        std::string visto = attendi(terminale, invito, 5000);
        verifica(visto.find(atteso + invito) != std::string::npos, "the pause's invitation after the expected text",
                 visto);
        return fallimenti == 0;
    }

    int primoPrompt()
    {
        std::string visto = attendi(terminale, atteso, 5000);
        verifica(visto.find(atteso) != std::string::npos, "the first prompt is not on the screen", visto);
        kill(terminale.programma, SIGKILL);
        int stato = 0;
        waitpid(terminale.sessione, &stato, 0);
        verifica(WIFSIGNALED(stato) && WTERMSIG(stato) == SIGKILL, "the program ended before it was killed");
        close(terminale.principale);
        return fallimenti == 0 ? 0 : 1;
    }

    int pausaUnTasto()
    {
        if (!finoAllaPausa())
            return concludi(-1, 0, 0);
        // Nothing typed: the program must still be waiting, silent.
        std::string durante = attendi(terminale, "", 300);
        verifica(durante.empty(), "the program wrote while waiting for a key", durante);
        int stato = 0;
        verifica(waitpid(terminale.sessione, &stato, WNOHANG) == 0, "the program did not wait for a key");
        verifica((modi(terminale) & (ECHO | ICANON)) == 0, "the pause does not hold the terminal in single-key mode");
        scrivi(terminale, "x");
        std::string dopo;
        stato = attendiFine(terminale, dopo, 5000);
        verifica(dopo == "\r\n", "after the key, only a newline, the key not echoed", dopo);
        return concludi(stato, 0, 0);
    }

    int pausaSegnale(int segnale)
    {
        if (!finoAllaPausa())
            return concludi(-1, 0, 0);
        if (segnale == SIGINT)
            scrivi(terminale, "\x03");
        else if (segnale == SIGQUIT)
            scrivi(terminale, "\x1c");
        else
            kill(terminale.programma, segnale);
        std::string dopo;
        return concludi(attendiFine(terminale, dopo, 5000), 0, segnale);
    }

    int pausaSospesa()
    {
        if (!finoAllaPausa())
            return concludi(-1, 0, 0);
        scrivi(terminale, "\x1a");
        const pid_t programma = terminale.programma;
        auto stop = [](const Terminale& t) { return fermato(t.programma); };
        verifica(attendiCondizione(5000, stop, terminale), "Ctrl-Z did not stop the program");
        tcflag_t fermo = modi(terminale);
        verifica(fermo == terminale.modiIniziali, "while stopped the terminal is " + descriviModi(fermo) +
                                                      ", it was " + descriviModi(terminale.modiIniziali));
        kill(programma, SIGCONT);
        auto unTasto = [](const Terminale& t) { return (modi(t) & (ECHO | ICANON)) == 0; };
        verifica(attendiCondizione(5000, unTasto, terminale), "after SIGCONT the pause is not in single-key mode");
        // A moment for the program to end, if it wrongly would.
        attendi(terminale, "", 200);
        int stato = 0;
        verifica(waitpid(terminale.sessione, &stato, WNOHANG) == 0, "after SIGCONT the program did not wait");
        scrivi(terminale, "x");
        std::string dopo;
        return concludi(attendiFine(terminale, dopo, 5000), 0, 0);
    }

    int lettoreAndato(bool ignoraSIGPIPE)
    {
        scrivi(terminale, risposte);
        std::string visto = attendiSu(terminale.lettoreUscita, atteso, 5000);
        verifica(visto.find(atteso) != std::string::npos, "standard output did not carry the expected text", visto);
        close(terminale.lettoreUscita);
        scrivi(terminale, dopo);
        std::string schermo;
        const int stato = attendiFine(terminale, schermo, 5000);
        if (!ignoraSIGPIPE)
            return concludi(stato, 0, SIGPIPE);
        const std::string riga = nomeProgramma + ": errore di scrittura: " + std::strerror(EPIPE) + "\r\n";
        verifica(schermo.find(riga) != std::string::npos, "the cause is not on the terminal", schermo);
        return concludi(stato, 1, 0);
    }

    int fineDueVolte()
    {
        std::string visto = attendi(terminale, atteso, 5000);
        verifica(visto.find(atteso) != std::string::npos, "the first question is not on the screen", visto);
        scrivi(terminale, "5\x04\x04");
        std::string dopo;
        int stato = attendiFine(terminale, dopo, 5000);
        verifica(dopo.find(risposte) != std::string::npos, "the second question is not on the screen", dopo);
        return concludi(stato, 1, 0);
    }
};

}

int main(int argc, char** argv)
{
    std::string programma;
    Prova prova;
    for (int i = 1; i < argc; i++) {
        const std::string argomento = argv[i];
        const auto [nome, valore] = leggiOpzione(argomento);
        if (nome == "--programma")
            programma = valore;
        else if (nome == "--caso")
            prova.caso = valore;
        else if (nome == "--risposte")
            prova.risposte = decodifica(valore);
        else if (nome == "--atteso")
            prova.atteso = decodifica(valore);
        else if (nome == "--dopo")
            prova.dopo = decodifica(valore);
        else
            errore("unknown option " + argomento);
    }
    if (programma.empty() || prova.caso.empty())
        errore("--programma and --caso are required");
    prova.nomeProgramma = programma.substr(programma.find_last_of('/') + 1);

    const struct {
        const char* nome;
        int segnale;
    } segnali[] = {{"pausa_SIGINT", SIGINT},   {"pausa_SIGQUIT", SIGQUIT},     {"pausa_SIGTERM", SIGTERM},
                   {"pausa_SIGHUP", SIGHUP},   {"pausa_SIGPIPE", SIGPIPE},     {"pausa_SIGALRM", SIGALRM},
                   {"pausa_SIGUSR1", SIGUSR1}, {"pausa_SIGUSR2", SIGUSR2},     {"pausa_SIGXCPU", SIGXCPU},
                   {"pausa_SIGVTALRM", SIGVTALRM}, {"pausa_SIGPROF", SIGPROF}};
    Flussi flussi;
    flussi.nonBloccante = prova.caso == "pausa_non_bloccante";
    flussi.uscitaTubo = prova.caso.rfind("pausa_lettore_andato", 0) == 0;
    flussi.ignoraSIGPIPE = prova.caso == "pausa_lettore_andato";
    prova.terminale = avvia(programma, flussi);
    if (prova.caso == "primo_prompt")
        return prova.primoPrompt();
    if (prova.caso == "pausa_un_tasto" || prova.caso == "pausa_non_bloccante")
        return prova.pausaUnTasto();
    if (prova.caso == "pausa_sospesa")
        return prova.pausaSospesa();
    if (prova.caso == "fine_due_volte")
        return prova.fineDueVolte();
    if (flussi.uscitaTubo)
        return prova.lettoreAndato(flussi.ignoraSIGPIPE);
    for (const auto& caso : segnali) {
        if (prova.caso == caso.nome)
            return prova.pausaSegnale(caso.segnale);
    }
    kill(prova.terminale.programma, SIGKILL);
    errore("unknown case " + prova.caso);
}
