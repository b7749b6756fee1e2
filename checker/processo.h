// processo.h - one run of a student's program, as the checker starts it: in a
// working directory of its own, its input given a line at a time, with
// limits on time, output and memory. One file per system defines it
// (processo_posix.cpp, processo_windows.cpp).
#ifndef PROCESSO_H
#define PROCESSO_H

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

struct Lancio {
    std::string eseguibile;
    std::vector<std::string> argomenti;
    std::string cartella;
    // The pieces of input, each given once the one before has been taken.
    std::vector<std::string> pezzi;
    double secondi = 10;
    std::size_t limiteUscita = 0;
    // Megabytes of memory; 0 leaves it free.
    std::size_t memoria = 0;
    // Folders the program may not see (the cases, the checker's own); where
    // the system can, it writes nothing outside its folder either.
    std::vector<std::string> nascoste;
};

struct Esecuzione {
    enum class Fine { uscito, crash, scaduto, troppaUscita, nonAvviato };
    Fine fine = Fine::nonAvviato;
    // The exit status; for a crash the signal or the exception's code.
    long stato = 0;
    // A crash, or a start that failed, told in words.
    std::string causa;
    double cpu = 0;
    double durata = 0;
    std::string uscita;
    std::string errori;
    // For each piece of standard output read: where it began, and how many
    // pieces of input had been given by then.
    std::vector<std::pair<std::size_t, std::size_t>> dateA;
    // The pieces of input given by the end.
    std::size_t date = 0;
    // On Windows, keys pressed on the program's hidden console.
    int tasti = 0;
    // On Windows, the CLS commands that the program ran and that did their
    // work; -1 where they are not counted.
    int pulizie = -1;
    // A start that failed for a cause of the system, not of the program:
    // no verdict on the program, but the checker's own error.
    bool erroreDellaVerifica = false;
    // Where the system tells when a program waits for its input: whether
    // it was seen waiting once it had taken all of it (and was then given
    // the end of it).
    bool attesaNota = false;
    bool attesoAllaFine = false;
    // Where the program runs at a terminal: the first line of input (from
    // 1) that it waited for without having written anything since the
    // line before, so without a question to answer; 0 for none.
    std::size_t rispostaSenzaDomanda = 0;
    // The checker could not start the program, again and again: its own
    // failure (causa), not a verdict on the program.
    bool guasto = false;
};

Esecuzione esegui(const Lancio& lancio);

// Whether a program can be kept from the cases and from the files outside
// its folder (recinto) on this system; the report notes it when not.
bool recintoDisponibile();

// From now on Ctrl-C, TERM and HUP (on Windows, Ctrl-C and Ctrl-Break) end
// every program running and every one about to start; interrotto() then
// holds, and terminaComeInterrotto() ends the checker as the signal would.
// Also from now on, every descendant of a program ends with its case.
void sorvegliaInterruzioni();
bool interrotto();
[[noreturn]] void terminaComeInterrotto();

// A run's time is up: its own computation, with its descendants', has used
// the seconds allowed, or it has waited as long for something that does not
// come; past three times the seconds it is stopped whatever it did.
inline bool tempoScaduto(const Lancio& lancio, double durata, double cpu)
{
    return cpu >= lancio.secondi || durata - cpu >= lancio.secondi || durata >= 3 * lancio.secondi;
}

// Whether a running program is to be stopped now, and why: too much output,
// or its time is up.
inline bool daFermare(Esecuzione& esecuzione, const Lancio& lancio, std::chrono::steady_clock::time_point scadenza)
{
    if (esecuzione.uscita.size() + esecuzione.errori.size() > lancio.limiteUscita)
        esecuzione.fine = Esecuzione::Fine::troppaUscita;
    else if (std::chrono::steady_clock::now() > scadenza)
        esecuzione.fine = Esecuzione::Fine::scaduto;
    else
        return false;
    return true;
}

#endif
