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
};

Esecuzione esegui(const Lancio& lancio);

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
