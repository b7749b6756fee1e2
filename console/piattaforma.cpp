// piattaforma.cpp - the console's side of the system: the console made ready
// and given back, standard output written and standard input waited for, the
// terminal held for one key and its signals, the program's name and the line
// on standard error that ends a failed program. It calls nothing else of the
// console: the screen, the pause, the input and the output stand on it.
#include "interno.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <new>

namespace {

// No exception leaves a program: one that would, a failure to allocate at
// the start above all, ends it as a failed write does. The runtime ends a
// program without an exception only when it cannot allocate the exception.
[[noreturn]] void eccezioneUscita()
{
    const char* cosa = "errore di memoria";
    const char* causa = causaDiErrore(ENOMEM);
    try {
        if (std::exception_ptr eccezione = std::current_exception())
            std::rethrow_exception(eccezione);
    } catch (const std::bad_alloc&) {
    } catch (...) {
        cosa = "errore interno";
        causa = "eccezione inattesa";
    }
    terminaConErrore(cosa, causa);
}

}

// The causes the programs meet, in the language of their dialogue; the
// ASCII of the dialogue too, whatever the console's code page.
const char* causaDiErrore(int numero)
{
    switch (numero) {
    case ENOSPC: return "spazio esaurito sul dispositivo";
    case EPIPE: return "pipe interrotta";
    case EIO: return "errore di ingresso/uscita";
    case EBADF: return "descrittore di file non valido";
    case EISDIR: return "si tratta di una cartella";
    case EACCES: return "permesso negato";
    case EPERM: return "operazione non permessa";
    case ENOMEM: return "memoria insufficiente";
    case EINVAL: return "argomento non valido";
    case EROFS: return "file system di sola lettura";
    case EFBIG: return "file troppo grande";
    default: return std::strerror(numero);
    }
}

void segnalaErrore(const char* cosa, const char* causa)
{
    char nome[256];
    nomeProgramma(nome, sizeof nome);
    std::fprintf(stderr, "%s: %s: %s\n", nome, cosa, causa);
}

void terminaConErrore(const char* cosa, const char* causa)
{
    segnalaErrore(cosa, causa);
    // Files the program still has open keep what was written to them.
    std::fflush(nullptr);
    ripristinaConsole();
    std::_Exit(1);
}

#ifdef _WIN32

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

// The console's own code pages, given back when the program ends.
UINT paginaIngresso = 0;
UINT paginaUscita = 0;

// Started with a double click, a program is alone in the console window
// that opened for it, and the window closes as the program ends: its last
// lines would vanish before they could be read. Alone in its console, with
// both streams on it, the program waits for a key before it ends; started
// from the Command Prompt, or with a stream redirected, it adds nothing.
void tieniApertaLaFinestra()
{
    DWORD processi[2];
    DWORD modo;
    const HANDLE ingresso = GetStdHandle(STD_INPUT_HANDLE);
    const HANDLE uscita = GetStdHandle(STD_OUTPUT_HANDLE);
    if (GetConsoleProcessList(processi, 2) != 1 || GetConsoleMode(ingresso, &modo) == 0 ||
        GetConsoleMode(uscita, &modo) == 0)
        return;
    const char invito[] = "\nPremere un tasto per chiudere la finestra . . . ";
    DWORD scritti;
    WriteConsoleA(uscita, invito, sizeof invito - 1, &scritti, nullptr);
    // Keys typed before the invitation showed do not close the window.
    FlushConsoleInputBuffer(ingresso);
    INPUT_RECORD evento;
    DWORD letti;
    while (ReadConsoleInputA(ingresso, &evento, 1, &letti) != 0 && letti == 1) {
        if (evento.EventType == KEY_EVENT && evento.Event.KeyEvent.bKeyDown)
            break;
    }
}

}

// The texts are bytes of the Windows-1252 code page (the apostrophe of
// "l\x92apertura" is 0x92), while a console starts in a code page of its own,
// which shows them otherwise; words typed in are read in the same code page
// as they are written back.
void preparaConsole()
{
    std::set_terminate(eccezioneUscita);
    paginaIngresso = GetConsoleCP();
    paginaUscita = GetConsoleOutputCP();
    if (paginaIngresso == 0 || paginaUscita == 0)
        return;
    SetConsoleCP(1252);
    SetConsoleOutputCP(1252);
}

void ripristinaConsole()
{
    tieniApertaLaFinestra();
    if (paginaIngresso == 0 || paginaUscita == 0)
        return;
    SetConsoleCP(paginaIngresso);
    SetConsoleOutputCP(paginaUscita);
}

std::streambuf& uscitaDiSistema()
{
    return *std::cout.rdbuf();
}

// Windows hands a program no stream that is not ready without waiting.
bool attendiIngresso()
{
    return false;
}

bool ingressoDaConsole()
{
    DWORD modo;
    return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &modo) != 0;
}

void nomeProgramma(char* nome, std::size_t dimensione)
{
    char percorso[MAX_PATH];
    DWORD lunghezza = GetModuleFileNameA(nullptr, percorso, MAX_PATH);
    if (lunghezza == 0 || lunghezza >= MAX_PATH) {
        std::snprintf(nome, dimensione, "programma");
        return;
    }
    const char* breve = percorso;
    for (const char* carattere = percorso; *carattere != '\0'; carattere++) {
        if (*carattere == '\\' || *carattere == '/')
            breve = carattere + 1;
    }
    std::snprintf(nome, dimensione, "%s", breve);
    std::size_t lunghezzaNome = std::strlen(nome);
    if (lunghezzaNome > 4 && _stricmp(nome + lunghezzaNome - 4, ".exe") == 0)
        nome[lunghezzaNome - 4] = '\0';
}

#else

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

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

bool daAttendere(int causa)
{
    return causa == EAGAIN || causa == EWOULDBLOCK;
}

// Standard output written with the system's own calls, each block until its
// last byte: a write cut short, or refused for now, goes on from where it
// stopped.
class UscitaStandard : public std::streambuf {
protected:
    std::streamsize xsputn(const char* testo, std::streamsize quanti) override
    {
        std::streamsize scritti = 0;
        while (scritti < quanti) {
            const ssize_t parte = write(STDOUT_FILENO, testo + scritti, static_cast<std::size_t>(quanti - scritti));
            if (parte > 0) {
                scritti += parte;
                continue;
            }
            if (parte < 0 && errno == EINTR)
                continue;
            if (parte < 0 && daAttendere(errno) && attendiDescrittore(STDOUT_FILENO, POLLOUT))
                continue;
            break;
        }
        return scritti;
    }

    int overflow(int carattere) override
    {
        if (traits_type::eq_int_type(carattere, traits_type::eof()))
            return traits_type::not_eof(carattere);
        const char unico = traits_type::to_char_type(carattere);
        return xsputn(&unico, 1) == 1 ? carattere : traits_type::eof();
    }
};

// The terminal's settings from before the pause and those for one key,
// whether the pause holds it now, and the program's own actions for the
// signals of the pause. A signal handler reaches nothing but data at
// namespace scope: the settings are set before the handlers are installed,
// and the handlers only read them.
termios terminalePrima;
termios terminaleUnTasto;
volatile std::sig_atomic_t terminaleCambiato = 0;

// The signals whose default action stops or ends the program, which must not
// leave the terminal without echo and in single-key mode: those a user types
// or a parent sends (a timer's SIGALRM among them), and SIGPIPE when the
// invitation finds its reader gone.
constexpr int segnaliDellaPausa[] = {SIGINT,  SIGQUIT, SIGTERM, SIGHUP,    SIGPIPE, SIGALRM, SIGUSR1,
                                     SIGUSR2, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGTSTP};
constexpr int quantiSegnali = sizeof segnaliDellaPausa / sizeof segnaliDellaPausa[0];
struct sigaction azioniPrima[quantiSegnali];

// A signal that ends the program: the terminal gets its settings back, and
// the signal, raised again, ends the program as it would have. The handler
// was installed for one signal only (SA_RESETHAND): the signal raised here
// takes its default action as soon as the handler returns.
extern "C" void terminaDopoSegnale(int segnale)
{
    tcsetattr(STDIN_FILENO, TCSANOW, &terminalePrima);
    raise(segnale);
}

// Ctrl-Z: the terminal has its settings back while the program is stopped,
// and the single-key mode again once it goes on (SIGCONT). The handler runs
// with SIGTSTP unblocked (SA_NODEFER), so the program stops inside raise.
extern "C" void sospendiDopoSegnale(int)
{
    const int errnoPrima = errno;
    tcsetattr(STDIN_FILENO, TCSANOW, &terminalePrima);
    struct sigaction predefinita = {};
    struct sigaction questa = {};
    predefinita.sa_handler = SIG_DFL;
    sigemptyset(&predefinita.sa_mask);
    sigaction(SIGTSTP, &predefinita, &questa);
    raise(SIGTSTP);
    sigaction(SIGTSTP, &questa, nullptr);
    tcsetattr(STDIN_FILENO, TCSANOW, &terminaleUnTasto);
    errno = errnoPrima;
}

// The handlers of the pause in place of the program's actions; a signal the
// program was started to ignore stays ignored.
void installaGestori()
{
    for (int i = 0; i < quantiSegnali; i++) {
        const int segnale = segnaliDellaPausa[i];
        sigaction(segnale, nullptr, &azioniPrima[i]);
        if (azioniPrima[i].sa_handler == SIG_IGN)
            continue;
        struct sigaction gestore = {};
        sigemptyset(&gestore.sa_mask);
        for (int altro : segnaliDellaPausa) {
            if (altro != segnale)
                sigaddset(&gestore.sa_mask, altro);
        }
        if (segnale == SIGTSTP) {
            gestore.sa_handler = sospendiDopoSegnale;
            gestore.sa_flags = SA_NODEFER;
        } else {
            gestore.sa_handler = terminaDopoSegnale;
            gestore.sa_flags = SA_RESETHAND;
        }
        sigaction(segnale, &gestore, nullptr);
    }
}

void rimuoviGestori()
{
    for (int i = 0; i < quantiSegnali; i++)
        sigaction(segnaliDellaPausa[i], &azioniPrima[i], nullptr);
}

}

// A standard stream that was closed when the program started is kept closed
// in effect, but its number is taken: a descriptor of /dev/null opened the
// wrong way round fails every read or write as a closed one does, and the
// numbers file cannot be opened in its place and receive the dialogue.
void preparaConsole()
{
    std::set_terminate(eccezioneUscita);
    const struct {
        int numero;
        int modo;
    } flussi[] = {{STDIN_FILENO, O_WRONLY}, {STDOUT_FILENO, O_RDONLY}, {STDERR_FILENO, O_RDONLY}};
    for (const auto& flusso : flussi) {
        if (fcntl(flusso.numero, F_GETFD) != -1 || errno != EBADF)
            continue;
        int segnaposto = open("/dev/null", flusso.modo);
        if (segnaposto >= 0 && segnaposto != flusso.numero) {
            dup2(segnaposto, flusso.numero);
            close(segnaposto);
        }
    }
}

// Every way out of the program gives the terminal back as the pause found
// it: the end, and a failed write, of the invitation or of anything else.
void ripristinaConsole()
{
    if (terminaleCambiato == 0)
        return;
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &terminalePrima);
    terminaleCambiato = 0;
}

std::streambuf& uscitaDiSistema()
{
    static UscitaStandard uscita;
    return uscita;
}

bool attendiIngresso()
{
    return attendiDescrittore(STDIN_FILENO, POLLIN);
}

// The terminal is set to give single key presses, without Enter and without
// echo, before the invitation is written: a key pressed once the invitation
// shows is never lost to the change. TCSAFLUSH drops what was typed before.
bool preparaTasto()
{
    if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &terminalePrima) != 0)
        return false;
    terminaleUnTasto = terminalePrima;
    terminaleUnTasto.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    terminaleUnTasto.c_cc[VMIN] = 1;
    terminaleUnTasto.c_cc[VTIME] = 0;
    installaGestori();
    if (tcsetattr(STDIN_FILENO, TCSAFLUSH, &terminaleUnTasto) != 0) {
        rimuoviGestori();
        return false;
    }
    terminaleCambiato = 1;
    return true;
}

void leggiTasto(std::istream& ingresso)
{
    char tasto;
    ssize_t letti;
    while ((letti = read(STDIN_FILENO, &tasto, 1)) < 0 &&
           (errno == EINTR || (daAttendere(errno) && attendiDescrittore(STDIN_FILENO, POLLIN)))) {
    }
    if (letti == 0) {
        ingresso.setstate(std::ios::eofbit);
    } else if (letti < 0) {
        segnalaErrore("errore di lettura", causaDiErrore(errno));
        ingresso.setstate(std::ios::badbit);
    }
}

void rilasciaTasto()
{
    ripristinaConsole();
    rimuoviGestori();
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

#endif
