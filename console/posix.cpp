// posix.cpp - the console on a POSIX system: the standard streams read and
// written with read() and write(), the screen cleared with the terminal's
// own sequence, and the pause's one key taken from the terminal, with the
// signals that would stop or end the program meanwhile made to give the
// terminal back first.
// CMake builds this file alone for its system; compiled by hand with
// console/*.cpp, it is empty on Windows and in the browser.
#if !defined(_WIN32) && !defined(__wasi__)
#include "console.h"
#include "interno.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace dettaglio {

namespace {

// A stream that is non-blocking, as a parent may hand one over, is not at
// its end when it has nothing yet: the program waits until it is ready.
bool attendiDescrittore(int descrittore, short evento)
{
    pollfd attesa = {descrittore, evento, 0};
    int pronti;
    while ((pronti = poll(&attesa, 1, -1)) < 0 && errno == EINTR) {
    }
    return pronti > 0;
}

// A call interrupted by a signal, or refused for now by a non-blocking
// stream, is made again once the stream is ready.
bool daRifare(int descrittore, short evento)
{
    if (errno == EINTR)
        return true;
    return (errno == EAGAIN || errno == EWOULDBLOCK) && attendiDescrittore(descrittore, evento);
}

// The pause's part of the console's state (interno.h). A signal handler
// reaches nothing but data at namespace scope, as the console is: the
// settings are set before the handlers are installed, and the handlers only
// read them.
Sistema& sistema = console.sistema;

// Only the terminal's foreground may change it: from the background the
// change would stop the program (SIGTTOU), or, with SIGTTOU ignored, change
// the terminal of the shell that owns it now.
bool inPrimoPiano()
{
    return tcgetpgrp(STDIN_FILENO) == getpgrp();
}

void restituisciTerminale(int quando)
{
    if (sistema.terminaleCambiato != 0 && inPrimoPiano())
        tcsetattr(STDIN_FILENO, quando, &sistema.terminalePrima);
    sistema.terminaleCambiato = 0;
}

// The one-key mode again, while the pause is on, once the program is in the
// foreground.
void riprendiTasto()
{
    if (sistema.pausaAttiva != 0 && sistema.terminaleCambiato == 0 && inPrimoPiano() &&
        tcsetattr(STDIN_FILENO, TCSANOW, &sistema.terminaleUnTasto) == 0)
        sistema.terminaleCambiato = 1;
}

// The signals whose default action stops or ends the program, which must not
// leave the terminal without echo and in single-key mode: those a user types
// or a parent sends (a timer's SIGALRM among them), and SIGPIPE when the
// invitation finds its reader gone; SIGCONT, after which the pause takes
// its key again.
constexpr int segnaliDellaPausa[] = {SIGINT,  SIGQUIT, SIGTERM, SIGHUP,    SIGPIPE, SIGALRM, SIGUSR1,
                                     SIGUSR2, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGTSTP, SIGCONT};
static_assert(sizeof segnaliDellaPausa / sizeof segnaliDellaPausa[0] == quantiSegnaliDellaPausa,
              "one saved action for each signal of the pause");

// A signal that ends the program: the terminal gets its settings back, and
// the signal, raised again, ends the program as it would have. The handler
// was installed for one signal only (SA_RESETHAND): the signal raised here
// takes its default action as soon as the handler returns.
extern "C" void terminaDopoSegnale(int segnale)
{
    restituisciTerminale(TCSANOW);
    raise(segnale);
}

void gestoreSospensione(void (*gestore)(int));

// Ctrl-Z: the terminal has its settings back while the program is stopped.
// SIGTSTP stays blocked in the handler but around its own raise, so that a
// flood of them never nests; the ending signals are not held back, so that
// a stopped program can still be ended.
extern "C" void sospendiDopoSegnale(int)
{
    const int errnoPrima = errno;
    restituisciTerminale(TCSANOW);
    gestoreSospensione(SIG_DFL);
    sigset_t sospensione;
    sigset_t mascheraPrima;
    sigemptyset(&sospensione);
    sigaddset(&sospensione, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &sospensione, &mascheraPrima);
    raise(SIGTSTP);
    sigprocmask(SIG_SETMASK, &mascheraPrima, nullptr);
    gestoreSospensione(sospendiDopoSegnale);
    riprendiTasto();
    errno = errnoPrima;
}

extern "C" void riprendiDopoSegnale(int)
{
    const int errnoPrima = errno;
    riprendiTasto();
    errno = errnoPrima;
}

void gestoreSospensione(void (*gestore)(int))
{
    struct sigaction azione = {};
    azione.sa_handler = gestore;
    sigemptyset(&azione.sa_mask);
    sigaddset(&azione.sa_mask, SIGCONT);
    sigaction(SIGTSTP, &azione, nullptr);
}

// Every signal of the pause held back, or let through again.
void bloccaSegnali(bool blocca, sigset_t& prima)
{
    sigset_t segnali;
    sigemptyset(&segnali);
    for (int segnale : segnaliDellaPausa)
        sigaddset(&segnali, segnale);
    if (blocca)
        sigprocmask(SIG_BLOCK, &segnali, &prima);
    else
        sigprocmask(SIG_SETMASK, &prima, nullptr);
}

// The handlers of the pause in place of the program's actions; a signal the
// program was started to ignore stays ignored.
void installaGestori()
{
    for (int i = 0; i < quantiSegnaliDellaPausa; i++) {
        const int segnale = segnaliDellaPausa[i];
        sigaction(segnale, nullptr, &sistema.azioniPrima[i]);
        if (sistema.azioniPrima[i].sa_handler == SIG_IGN)
            continue;
        if (segnale == SIGTSTP) {
            gestoreSospensione(sospendiDopoSegnale);
            continue;
        }
        struct sigaction gestore = {};
        sigemptyset(&gestore.sa_mask);
        for (int altro : segnaliDellaPausa) {
            if (altro != segnale)
                sigaddset(&gestore.sa_mask, altro);
        }
        if (segnale == SIGCONT) {
            gestore.sa_handler = riprendiDopoSegnale;
        } else {
            gestore.sa_handler = terminaDopoSegnale;
            gestore.sa_flags = SA_RESETHAND;
        }
        sigaction(segnale, &gestore, nullptr);
    }
}

void rimuoviGestori()
{
    for (int i = 0; i < quantiSegnaliDellaPausa; i++)
        sigaction(segnaliDellaPausa[i], &sistema.azioniPrima[i], nullptr);
}

// Without ICANON the terminal hands its end-of-input key (Ctrl-D, unless its
// settings name another) over as a byte; the one-key settings may reuse its
// slot for VMIN, so it is looked up in those from before the pause.
bool tastoDiFine(char tasto)
{
    const cc_t fine = sistema.terminalePrima.c_cc[VEOF];
#if defined(_POSIX_VDISABLE)
    if (fine == _POSIX_VDISABLE)
        return false;
#endif
    return static_cast<cc_t>(tasto) == fine;
}

}

// The terminal set to give single key presses, without Enter and without
// echo, before the invitation is written: a key pressed once the invitation
// shows is never lost to the change. TCSAFLUSH drops what was typed before.
// False when standard input is not a terminal.
bool preparaTasto()
{
    if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &sistema.terminalePrima) != 0)
        return false;
    sistema.terminaleUnTasto = sistema.terminalePrima;
    sistema.terminaleUnTasto.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    sistema.terminaleUnTasto.c_cc[VMIN] = 1;
    sistema.terminaleUnTasto.c_cc[VTIME] = 0;
    sigset_t prima;
    bloccaSegnali(true, prima);
    installaGestori();
    sistema.pausaAttiva = 1;
    if (inPrimoPiano()) {
        if (tcsetattr(STDIN_FILENO, TCSAFLUSH, &sistema.terminaleUnTasto) == 0) {
            sistema.terminaleCambiato = 1;
        } else {
            sistema.pausaAttiva = 0;
            rimuoviGestori();
            bloccaSegnali(false, prima);
            return false;
        }
    }
    bloccaSegnali(false, prima);
    return true;
}

// One key; the end of input, typed or met, or a read error, kept in the
// input buffer as its own reads keep them.
void leggiTasto(BufferIngresso& ingresso)
{
    char tasto;
    ssize_t letti;
    while ((letti = read(STDIN_FILENO, &tasto, 1)) < 0 && daRifare(STDIN_FILENO, POLLIN)) {
    }
    if (letti == 0 || (letti == 1 && tastoDiFine(tasto))) {
        segnaFineIngresso(ingresso);
    } else if (letti < 0) {
        segnaErroreIngresso(ingresso, errno);
    }
}

// The terminal as it was, with the signals held back meanwhile, so that no
// handler puts the one-key mode back once the pause has ended.
void rilasciaTasto()
{
    sigset_t prima;
    bloccaSegnali(true, prima);
    sistema.pausaAttiva = 0;
    restituisciTerminale(TCSAFLUSH);
    rimuoviGestori();
    bloccaSegnali(false, prima);
}

// A standard stream that was closed when the program started is kept closed
// in effect, but its number is taken: a descriptor of /dev/null opened the
// wrong way round fails every read or write as a closed one does, and the
// numbers file cannot be opened in its place and receive the dialogue.
void preparaSistema()
{
    // One poll asks about all three: a closed one is an invalid descriptor.
    pollfd flussi[] = {{STDIN_FILENO, 0, 0}, {STDOUT_FILENO, 0, 0}, {STDERR_FILENO, 0, 0}};
    const int modi[] = {O_WRONLY, O_RDONLY, O_RDONLY};
    if (poll(flussi, 3, 0) <= 0)
        return;
    for (int i = 0; i < 3; i++) {
        if ((flussi[i].revents & POLLNVAL) == 0)
            continue;
        int segnaposto = open("/dev/null", modi[i]);
        if (segnaposto >= 0 && segnaposto != flussi[i].fd) {
            dup2(segnaposto, flussi[i].fd);
            close(segnaposto);
        }
    }
}

// A way out while the pause holds the terminal (a failed write of its
// invitation) gives it back too.
void ripristinaSistema(bool)
{
    sistema.pausaAttiva = 0;
    restituisciTerminale(TCSAFLUSH);
}

long leggiStandard(void*, char* dove, std::size_t quanti)
{
    ssize_t letti;
    while ((letti = read(STDIN_FILENO, dove, quanti)) < 0 && daRifare(STDIN_FILENO, POLLIN)) {
    }
    return static_cast<long>(letti);
}

// Each block until its last byte: a write cut short, or refused for now,
// goes on from where it stopped.
bool scriviStandard(void*, const char* testo, std::size_t quanti)
{
    while (quanti > 0) {
        const ssize_t parte = write(STDOUT_FILENO, testo, quanti);
        if (parte > 0) {
            testo += parte;
            quanti -= static_cast<std::size_t>(parte);
        } else if (parte == 0 || !daRifare(STDOUT_FILENO, POLLOUT)) {
            return false;
        }
    }
    return true;
}

void nomeProgramma(char* nome, std::size_t dimensione)
{
#if defined(__GLIBC__)
    const char* breve = program_invocation_short_name;
#elif defined(__APPLE__) || defined(__FreeBSD__) || defined(__NetBSD__) || defined(__OpenBSD__)
    const char* breve = getprogname();
#else
    const char* breve = "programma";
#endif
    std::snprintf(nome, dimensione, "%s", breve);
}

}

// A terminal shows the cleared screen at once; into a file or a pipe the
// sequence goes with the rest of the output, in blocks (bench/README.md).
void pulisciSchermo()
{
    using namespace dettaglio;
    scriviTesto("\x1b[H\x1b[2J");
    Sistema& stato = console.sistema;
    if (!stato.uscitaProvata) {
        stato.uscitaSuTerminale = isatty(STDOUT_FILENO) != 0;
        stato.uscitaProvata = true;
    }
    if (stato.uscitaSuTerminale)
        svuotaUscita();
}

#endif
