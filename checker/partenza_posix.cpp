// partenza_posix.cpp - the start of a program, shared by the checker and the
// test tools. vfork rather than fork: the checker starts hundreds of
// programs from several threads, and a fork copies the page tables of all of
// them only for the child to throw them away at exec. The child of a vfork
// shares the caller's memory until its exec, so it makes system calls only,
// with every signal blocked until their handlers are back at their default:
// no handler of the caller runs in it. What posix_spawn cannot do (the
// limits, the controlling terminal) needs no helper program this way.
#include "partenza.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <pthread.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

const char* const passi[] = {"setsid", "TIOCSCTTY", "setpgid", "dup", "chdir", "exec"};

// Sets the child up and execs; returns only on a failure, with its errno and
// its step (an index of passi). System calls only.
__attribute__((no_sanitize("address"))) int prepara(const PartenzaPronta& pronta, int& passo)
{
    const Partenza& partenza = pronta.partenza;
    switch (partenza.gruppo) {
    case Partenza::Gruppo::stesso:
        break;
    case Partenza::Gruppo::proprio:
        if (setpgid(0, 0) != 0)
            return passo = 2, errno;
        break;
    case Partenza::Gruppo::sessione:
        if (setsid() < 0)
            return passo = 0, errno;
        if (partenza.terminale >= 0 && ioctl(partenza.terminale, TIOCSCTTY, 0) != 0)
            return passo = 1, errno;
        break;
    }
    // A descriptor meant for another standard stream is moved above them
    // first, so that no dup2 overwrites it.
    int flussi[3];
    for (int i = 0; i < 3; i++) {
        flussi[i] = partenza.flussi[i];
        if (flussi[i] >= 0 && flussi[i] < 3 && flussi[i] != i && (flussi[i] = fcntl(flussi[i], F_DUPFD_CLOEXEC, 3)) < 0)
            return passo = 3, errno;
    }
    for (int i = 0; i < 3; i++) {
        // dup2 onto itself would keep the close-on-exec flag.
        if (flussi[i] < 0)
            close(i);
        else if (flussi[i] == i ? fcntl(i, F_SETFD, 0) != 0 : dup2(flussi[i], i) < 0)
            return passo = 3, errno;
    }
    for (int conservato : partenza.conservati)
        if (fcntl(conservato, F_SETFD, 0) != 0)
            return passo = 3, errno;
    if (!partenza.cartella.empty() && chdir(partenza.cartella.c_str()) != 0)
        return passo = 4, errno;
    // Nothing of the caller's own signal handling reaches the program.
    struct sigaction azione = {};
    sigemptyset(&azione.sa_mask);
    for (int segnale = 1; segnale < NSIG; segnale++) {
        azione.sa_handler = SIG_DFL;
        for (int ignorato : partenza.ignorati)
            if (ignorato == segnale)
                azione.sa_handler = SIG_IGN;
        if (segnale != SIGKILL && segnale != SIGSTOP)
            sigaction(segnale, &azione, nullptr);
    }
    // Both limits of each, so that the program cannot raise them again.
    rlimit limite = {0, 0};
    setrlimit(RLIMIT_CORE, &limite);
    const std::pair<int, rlim_t> limiti[] = {
        {RLIMIT_FSIZE, partenza.file},
        {RLIMIT_STACK, partenza.pila},
        // The address space last: little of it may be left for anything after.
        {RLIMIT_AS, partenza.memoria},
    };
    for (const auto& [risorsa, valore] : limiti) {
        limite.rlim_cur = limite.rlim_max = valore;
        if (valore != 0)
            setrlimit(risorsa, &limite);
    }
    sigset_t vuoto;
    sigemptyset(&vuoto);
    sigprocmask(SIG_SETMASK, &vuoto, nullptr);
    char* const* ambiente = pronta.ambiente.empty() ? environ : pronta.ambiente.data();
    if (partenza.cercaNelPath)
        execvpe(pronta.argomenti[0], pronta.argomenti.data(), ambiente);
    else
        execve(pronta.argomenti[0], pronta.argomenti.data(), ambiente);
    return passo = 5, errno;
}

}

PartenzaPronta::PartenzaPronta(const Partenza& partenza) : partenza(partenza), parole(partenza.parole)
{
    for (std::string& parola : parole)
        argomenti.push_back(parola.data());
    argomenti.push_back(nullptr);
    if (partenza.conAmbiente) {
        voci = partenza.ambiente;
        for (std::string& voce : voci)
            ambiente.push_back(voce.data());
        ambiente.push_back(nullptr);
    }
}

std::string Avviato::descrivi() const
{
    return std::string(passo) + ": " + std::strerror(errore);
}

Avviato avvia(const PartenzaPronta& pronta)
{
    Avviato avviato;
    // The child's failure comes back on a pipe that its exec closes: the
    // compiler knows nothing of the memory the child of vfork shares.
    int avviso[2];
    if (pronta.parole.empty() || pipe2(avviso, O_CLOEXEC) != 0) {
        avviato.errore = pronta.parole.empty() ? EINVAL : errno;
        avviato.passo = pronta.parole.empty() ? "exec" : "pipe";
        return avviato;
    }
    sigset_t tutti, prima;
    sigfillset(&tutti);
    pthread_sigmask(SIG_SETMASK, &tutti, &prima);
    const pid_t figlio = vfork();
    if (figlio == 0)
        avviaNelFiglio(pronta, avviso[1]);
    const int errore = errno;
    pthread_sigmask(SIG_SETMASK, &prima, nullptr);
    close(avviso[1]);
    int avvisi[2] = {0, 0};
    ssize_t letti = 0;
    while (figlio > 0 && (letti = read(avviso[0], avvisi, sizeof avvisi)) < 0 && errno == EINTR) {
    }
    const bool fallito = letti == static_cast<ssize_t>(sizeof avvisi);
    close(avviso[0]);
    if (figlio < 0) {
        avviato.errore = errore;
        avviato.passo = "vfork";
    } else if (fallito) {
        avviato.errore = avvisi[0];
        avviato.passo = avvisi[1] >= 0 && avvisi[1] < 6 ? passi[avvisi[1]] : "exec";
        while (waitpid(figlio, nullptr, 0) < 0 && errno == EINTR) {
        }
    } else
        avviato.pid = figlio;
    return avviato;
}

__attribute__((no_sanitize("address"))) void avviaNelFiglio(const PartenzaPronta& pronta, int avviso)
{
    int passo = 0;
    const int errore = prepara(pronta, passo);
    const int avvisi[2] = {errore, passo};
    if (avviso >= 0 && write(avviso, avvisi, sizeof avvisi) < 0)
        _exit(126);
    _exit(127);
}

void limita(int risorsa, rlim_t valore)
{
    const rlimit limite = {valore, valore};
    setrlimit(risorsa, &limite);
}

void terminaGruppo(pid_t capo)
{
    if (capo <= 0)
        return;
    kill(-capo, SIGKILL);
    kill(capo, SIGKILL);
}

int sopraIStandard(int descrittore)
{
    if (descrittore < 0)
        return -1;
    if (descrittore > 2) {
        fcntl(descrittore, F_SETFD, FD_CLOEXEC);
        return descrittore;
    }
    const int sopra = fcntl(descrittore, F_DUPFD_CLOEXEC, 3);
    close(descrittore);
    return sopra;
}
