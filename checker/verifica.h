// verifica.h - what the checker's files share: its options, the result of
// one case, and the one function of each file that the others call.
//   verifica.cpp     the command line, the choice of the cases, the runs side by side
//   caso.cpp         one case run and judged by how it ended
//   suggerimenti.cpp the hints for the causes that students commonly meet
//   resoconto.cpp    the reports, in text and in JSON
//   formati.cpp      the reports in the formats that graders import: JUnit, Gradescope
//   classe.cpp       a class at once: every student's program, the table, the common mistakes
//   registra.cpp     a teacher's own cases, recorded from the runs of their solution
#ifndef VERIFICA_H
#define VERIFICA_H

#include <cstddef>
#include <filesystem>
#include <functional>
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

enum class Formato { testo, json, junit, gradescope };

struct Opzioni {
    std::string programma;
    std::string eseguibile;
    std::vector<std::string> argomenti;
    bool elenco = false;
    std::vector<std::string> soloCasi;
    double tempo = 10;
    bool tutti = false;
    Formato formato = Formato::testo;
    std::string cartellaCasi;
    // A folder whose cases come after the project's own.
    std::string casiAggiunti;
    // A class at once: the folder of the students' programs, and the
    // files of its page and of its table.
    std::string classe;
    std::string html;
    std::string csv;
    // The teacher's solution recorded: the file of inputs, one case a line,
    // and the file of cases written from its runs.
    std::string registra;
    std::string casiRegistrati;
    std::string colore = "auto";
    bool tuttoInsieme = false;
    std::size_t memoria = 512;
    // Out of the programs' sight: the folder of the cases, the checker's own.
    std::vector<std::string> nascoste;
};

// Where an output differs, on the screen as the student sees it: each answer
// where it was typed, the clear and the pause by name. The lines are shown
// as the report writes them.
struct Differenza {
    std::size_t riga = 0;
    std::size_t colonna = 0;
    std::string prima;
    bool conPrima = false;
    std::string attesa;
    std::string ottenuta;
    // The program's own text of the two lines, answers left out: the same
    // difference in another case has the same key.
    std::string chiave;
    bool conRisposte = false;
    bool conCp1252 = false;
};

struct Risultato {
    std::string nome;
    // Shown to the student only after grading, where the format allows it.
    bool nascosto = false;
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
    // The case could not be run for a cause of the checker's own: told,
    // with status 2, and no verdict.
    std::string erroreDellaVerifica;
    // The last lines on the screen before a crash.
    std::vector<std::string> ultimeRighe;
};

// verifica.cpp

// lavoro(0) ... lavoro(quanti - 1), side by side, up to the processors.
void inParallelo(std::size_t quanti, const std::function<void(std::size_t)>& lavoro);

// Whether a case counts in the summary.
bool contato(const Opzioni& opzioni, const Risultato& risultato);

// caso.cpp

// A Windows program's output is read as a Windows console shows it.
dati::Modo modoDelConfronto();
bool uguale(const std::string& atteso, const std::string& ottenuto);
// A run's output against the case's, the clears that CLS leaves out of a
// pipe counted.
dati::Confronto confrontaUscita(const dati::Caso& caso, const Esecuzione& esecuzione);

// The input given a line at a time, or all at once.
std::vector<std::string> pezziDiIngresso(const std::string& ingresso, bool tuttoInsieme);

// Output and standard error together, beyond which a program is stopped.
std::size_t limiteUscita(const dati::Caso& caso);

// At most quanti bytes of a file, as they are; what cannot be read is empty.
std::string inizioDelFile(const std::filesystem::path& percorso, std::size_t quanti);

// A fresh working folder with the case's files; problema tells why they
// could not be written there. No folder at all is the checker's own failure.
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

// Hints on a crash: the counter that wrapped, a DLL missing on Windows.
void suggerisciSulCrash(const dati::Caso& caso, const Esecuzione& esecuzione, Risultato& risultato);

// Hints on an exit status that is a Windows error code of the start.
void suggerisciSulloStato(const Esecuzione& esecuzione, Risultato& risultato);

// resoconto.cpp

// The line of text that holds a byte, with its newline.
using dati::rigaDi;

// The answer lines of the first pieces of input given.
std::vector<std::string> risposteDate(const std::vector<std::string>& pezzi, std::size_t date);

// The difference at byte dove of atteso, and at the same byte of allineato
// (the same text up to there), on the screen: the expected one with every
// answer of the case typed, the program's with those it was given.
Differenza differenzaSulloSchermo(const std::string& atteso, const std::string& allineato, std::size_t dove,
                                  const std::vector<std::string>& tutte, const std::vector<std::string>& date,
                                  bool& troncato);

// The last lines of an output on the screen, numbered, with the answers typed.
std::vector<std::string> ultimeRigheSulloSchermo(const std::string& uscita, const std::vector<std::string>& risposte,
                                                 std::size_t quante);

// A text cut to its first bytes, made visible; troncato tells if it was cut.
std::string mostrato(const std::string& testo, bool& troncato);

void scriviResocontoTesto(const Opzioni& opzioni, const std::vector<Risultato>& risultati, std::ostream& resoconto);
void scriviResocontoJson(const Opzioni& opzioni, const std::vector<Risultato>& risultati, std::ostream& resoconto);

// formati.cpp

void scriviJUnit(const Opzioni& opzioni, const std::vector<Risultato>& risultati, std::ostream& resoconto);
void scriviGradescope(const Opzioni& opzioni, const std::vector<Risultato>& risultati, std::ostream& resoconto);

// The details of a failed case as the text report gives them.
std::string dettagliDi(const Opzioni& opzioni, const Risultato& risultato);

// classe.cpp

int verificaClasse(const Opzioni& opzioni, const std::vector<dati::Caso>& casi);

// registra.cpp

int registraCasi(const Opzioni& opzioni);

#endif
