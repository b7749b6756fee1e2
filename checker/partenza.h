// partenza.h - the one start of a program on a POSIX system, for the checker
// and the test tools alike: its three standard streams, its working folder,
// its process group or session (and controlling terminal), its signals at
// their default but for those asked ignored, an empty signal mask, no core
// dump, limits on stack, memory and file size. A start that fails is told
// to the caller, which decides what it means.
#ifndef PARTENZA_H
#define PARTENZA_H

#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/types.h>

struct Partenza {
    // The words of the command; the first is the file run, or the name
    // looked up on the PATH with cercaNelPath.
    std::vector<std::string> parole;
    bool cercaNelPath = false;
    // The environment; without conAmbiente, the caller's own.
    std::vector<std::string> ambiente;
    bool conAmbiente = false;
    // The working folder; empty: the caller's.
    std::string cartella;
    // The descriptor that becomes standard stream 0, 1, 2 (the same number
    // keeps the caller's own); -1 closes it. The caller closes its copies.
    int flussi[3] = {0, 1, 2};
    enum class Gruppo {
        stesso,   // the caller's process group
        proprio,  // a process group of its own, which it leads
        sessione, // a session of its own: no terminal behind the caller's back
    };
    Gruppo gruppo = Gruppo::stesso;
    // With sessione, a terminal's open side that becomes the controlling
    // terminal of the session.
    int terminale = -1;
    std::vector<int> ignorati;
    // Descriptors of the caller that the program keeps, beside the three.
    std::vector<int> conservati;
    // Bytes; 0 leaves the caller's own limit.
    rlim_t pila = 0;
    rlim_t memoria = 0;
    rlim_t file = 0;
};

// The arguments and the environment as exec takes them, made before the
// child exists: in it, only system calls.
class PartenzaPronta {
public:
    explicit PartenzaPronta(const Partenza& partenza);
    PartenzaPronta(const PartenzaPronta&) = delete;
    PartenzaPronta& operator=(const PartenzaPronta&) = delete;

    const Partenza& partenza;
    std::vector<std::string> parole;
    std::vector<char*> argomenti;
    std::vector<std::string> voci;
    std::vector<char*> ambiente;
};

// How the start went: the process, or the step that failed and its errno.
struct Avviato {
    pid_t pid = -1;
    int errore = 0;
    const char* passo = "";

    bool riuscito() const { return pid > 0; }
    // The failure in words, as "exec: Permission denied".
    std::string descrivi() const;
};

// Starts the program without copying the caller's memory (vfork): the
// caller's thread waits until the program is running or has failed to.
// An exec that fails is told here, and its child reaped.
Avviato avvia(const PartenzaPronta& pronta);

// In a child already made by fork: sets everything up and execs. On a failure
// it writes errno and the step's number on avviso (if >= 0) and ends with 127.
[[noreturn]] void avviaNelFiglio(const PartenzaPronta& pronta, int avviso = -1);

// Both limits of a resource, so that the program cannot raise it again.
void limita(int risorsa, rlim_t valore);

// The program and every process of the group and the session it leads.
void terminaGruppo(pid_t capo);

// A descriptor of the caller, above the standard three and closed on exec,
// so that no dup2 onto them overwrites another; -1 stays -1.
int sopraIStandard(int descrittore);

#endif
