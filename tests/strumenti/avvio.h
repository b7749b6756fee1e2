// avvio.h - how the test tools start a program and wait for it. Each standard
// stream goes to a file, to a pipe whose other end the tool keeps, to a
// directory, to a pseudo-terminal, or is closed; the program gets limits, a
// working directory and signals it starts with ignored, runs under an
// emulator if asked, and is killed at its deadline.
#ifndef AVVIO_H
#define AVVIO_H

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <sys/resource.h>
#include <sys/types.h>

// One standard stream of the program.
struct Flusso {
    enum class Tipo {
        ereditato, // the pseudo-terminal when there is one, else the tool's own
        file,      // percorso, read or written from its start
        tubo,      // a pipe, whose other end the tool keeps
        chiuso,
        cartella,  // percorso opened as a directory
    };
    Tipo tipo = Tipo::ereditato;
    std::string percorso = {};
    // The flag is on the program's end of the pipe, which only it uses.
    bool nonBloccante = false;
    // An output pipe whose reader has gone before the program starts.
    bool senzaLettore = false;
};

inline Flusso suFile(std::string percorso) { return {Flusso::Tipo::file, std::move(percorso)}; }
inline Flusso suCartella(std::string percorso) { return {Flusso::Tipo::cartella, std::move(percorso)}; }
inline Flusso suTubo(bool nonBloccante = false) { return {Flusso::Tipo::tubo, "", nonBloccante}; }
inline Flusso tuboSenzaLettore() { return {Flusso::Tipo::tubo, "", false, true}; }
inline Flusso chiuso() { return {Flusso::Tipo::chiuso}; }

// A pseudo-terminal for the program.
struct Pseudoterminale {
    bool presente = false;
    unsigned short righe = 0;
    unsigned short colonne = 0;
    // As a shell with job control starts it: the terminal's foreground job,
    // in a process group of its own, its parent the session's leader, which
    // ends as the program ended. Otherwise the program leads the session.
    bool lavoro = false;
    // With lavoro, the leader also does what a shell does with a job that
    // stops: it takes the terminal back into its own foreground, and gives it
    // to the job again, with SIGCONT, when the tool asks (primoPiano()).
    bool comeShell = false;
    // On the terminal's open file, which the three streams share.
    bool nonBloccante = false;
};

struct Avvio {
    std::string programma;
    std::string emulatore; // runs "emulatore programma", found on the PATH
    // Words between the emulator and the program: "cmd /c" under Wine.
    std::vector<std::string> tramite;
    // Words after the program: "& chcp" for the command processor.
    std::vector<std::string> dopo;
    std::string cartella;  // the working directory; empty: the tool's
    Flusso ingresso;
    Flusso uscita;
    Flusso errori;
    Pseudoterminale terminale;
    // Bytes; 0 leaves the tool's own limit. No core dump is ever left.
    rlim_t pila = 0;
    rlim_t memoria = 0;
    rlim_t file = 0;
    // Every other signal starts with its default action.
    std::vector<int> ignorati;
    std::chrono::milliseconds limite{20000};
};

// How a run ended: its wait status, or killed at its deadline.
struct Fine {
    bool scaduto = false;
    int stato = 0;

    // Ended by itself, with this exit status; or by this signal.
    bool conStato(int atteso) const;
    bool perSegnale(int segnale) const;
    std::string descrivi() const;
};

class Processo {
public:
    // Starts the program; a tool that cannot start it ends with errore().
    explicit Processo(const Avvio& avvio);
    // A program still running is killed, with the process groups it leads.
    ~Processo();
    Processo(const Processo&) = delete;
    Processo& operator=(const Processo&) = delete;

    pid_t pid() const { return programma; }
    // The terminal's master side, where the tool reads and types; -1 without one.
    int principale() const { return terminale; }
    // The tool's end of the pipe of standard stream 0, 1 or 2, or -1.
    int tubo(int flusso) const { return tubi[flusso]; }
    void chiudiTubo(int flusso);
    // The terminal goes, as when the window of a terminal is closed.
    void chiudiTerminale();

    // True once the program has ended; reaps it without waiting.
    bool finito();
    const Fine& fine() const { return esito; }
    // Waits for the end, up to the deadline; meanwhile what comes on the
    // descriptor da is appended to letto.
    const Fine& attendiFine(int da = -1, std::string* letto = nullptr);
    // Waits until vero() holds, up to the deadline; tells whether it held.
    bool attendiChe(const std::function<bool()>& vero);
    // Waits until the program, started, sleeps (it waits for something: it
    // does nothing else that sleeps), or has ended; with aperto, a sleep
    // after it has opened that file. False at the deadline.
    bool attendiSonno(const std::string& aperto = "");
    // The bytes the program has read so far, from whatever it reads.
    std::uintmax_t byteLetti() const;
    // Stopped by a signal (Ctrl-Z).
    bool fermo() const;
    // With comeShell: whether the terminal is back with the leader; the job
    // brought to the foreground and let go on, as the shell's fg does.
    bool conLaShell() const;
    void primoPiano();
    // With comeShell: the leader takes the terminal back into its own
    // foreground while the job runs on, as a shell may.
    void allaShell();
    // The program's standard stream 0, 1 or 2 is non-blocking, as it sees it.
    bool nonBloccante(int flusso) const;
    // With a job on a terminal, once it has ended: what the session's leader
    // found left on the terminal, as the shell would read it next.
    std::string resto();

private:
    void uccidi();

    pid_t figlio = -1;
    pid_t programma = -1;
    std::string eseguibile;
    int terminale = -1;
    int tubi[3] = {-1, -1, -1};
    int restoLetto = -1;
    bool raccolto = false;
    Fine esito;
    std::chrono::steady_clock::time_point scadenza;
};

#endif
