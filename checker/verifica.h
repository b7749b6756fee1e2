// verifica.h - what the checker's files share: its options, the result of
// one case, and the one function of each file that the others call.
//   verifica.cpp     the command line, the choice of the cases, the runs side by side
//   caso.cpp         one case run and judged by how it ended
//   suggerimenti.cpp the hints for the causes that students commonly meet
//   resoconto.cpp    the reports, in text and in JSON
#ifndef VERIFICA_H
#define VERIFICA_H

#include <cstddef>
#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "casi.h"
#include "confronto.h"
#include "processo.h"

// A usage or data error: its line, and status 2.
struct ErroreUso : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Opzioni {
    std::string programma;
    std::string eseguibile;
    std::vector<std::string> argomenti;
    bool elenco = false;
    std::vector<std::string> soloCasi;
    double tempo = 10;
    bool tutti = false;
    bool json = false;
    std::string cartellaCasi;
    std::string colore = "auto";
    bool tuttoInsieme = false;
    std::size_t memoria = 512;
    // Out of the programs' sight: the folder of the cases, the checker's own.
    std::vector<std::string> nascoste;
};

struct Differenza {
    std::size_t riga = 0;
    std::size_t colonna = 0;
    std::string prima;
    bool conPrima = false;
    std::string attesa;
    std::string ottenuta;
};

struct Risultato {
    std::string nome;
    std::string esito = "superato";
    std::string descrizione = "superato";
    bool superato = true;
    bool informativo = false;
    std::vector<std::string> dettagli;
    std::vector<std::string> suggerimenti;
    std::vector<std::string> note;
    bool conDifferenza = false;
    Differenza differenza;
    std::size_t righeDate = 0;
    std::size_t righeIngresso = 0;
    std::vector<std::string> risposte;
    bool conStato = false;
    long stato = 0;
    int statoAtteso = 0;
    std::string errori;
    bool troncato = false;
};

// caso.cpp

// A Windows program's output is read as a Windows console shows it.
dati::Modo modoDelConfronto();
bool uguale(const std::string& atteso, const std::string& ottenuto);

// The input given a line at a time, or all at once.
std::vector<std::string> pezziDiIngresso(const std::string& ingresso, bool tuttoInsieme);

// Output and standard error together, beyond which a program is stopped.
std::size_t limiteUscita(const dati::Caso& caso);

// A fresh working folder with the case's files; empty if it cannot be made.
std::filesystem::path preparaCartella(const dati::Caso& caso, std::string& problema);

// The program run once on ingresso in cartella.
Esecuzione lancia(const Opzioni& opzioni, const dati::Caso& caso, const std::string& ingresso,
                  const std::filesystem::path& cartella);

Risultato verificaCaso(const Opzioni& opzioni, const dati::Caso& caso);

// suggerimenti.cpp

// The text that repeats at the end of a flood of output.
std::string ripetuto(const std::string& uscita);

// Hints on an output that differs from the expected one at confronto.
void suggerisciSullaDifferenza(const dati::Caso& caso, const Esecuzione& esecuzione,
                               const dati::Confronto& confronto, Risultato& risultato);

// Hints on a failed case from its input: a comma in a real, several answers
// on one line (found by running it again, one answer a line).
void suggerisciSullIngresso(const Opzioni& opzioni, const dati::Caso& caso, const std::vector<std::string>& pezzi,
                            Risultato& risultato);

// resoconto.cpp

// The line of text that holds byte dove, with its newline.
std::string rigaDi(const std::string& testo, std::size_t dove);

// A text cut to its first bytes, made visible; troncato tells if it was cut.
std::string mostrato(const std::string& testo, bool& troncato);

void scriviResocontoTesto(const Opzioni& opzioni, const std::vector<Risultato>& risultati, std::ostream& resoconto);
void scriviResocontoJson(const Opzioni& opzioni, const std::vector<Risultato>& risultati, std::ostream& resoconto);

#endif
