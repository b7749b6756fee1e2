// casi.h - the cases of a program as data: one case is a list of options,
// the same options whether they come on a test runner's command line or
// from a file of cases (casi/<program>.casi), which CMake writes from the
// rows of tests/casi/. Shared by the transcript runner and the checker, so
// that both read a case the same way.
//
// A file of cases holds one option a line, its lines ending in LF or CR LF;
// a line "--caso=NAME" begins a case, empty lines and lines beginning with #
// are skipped. Texts hold the escapes \n \t \r \\ and \xHH; the files that
// options name are taken relative to the file of cases, and read as they are.
// The names of a case's own files are relative and stay in its folder.
//
// The options of a case:
//   --ingresso=TEXT | --ingresso-file=PATH | --ingresso-sessione=PATH
//   --uscita=TEXT | --uscita-file=PATH | --uscita-sessione=PATH
//   --stato=N              the exit status, 0 to 255
//   --limite=SECONDS       the time a test runner allows, 1 up
//   --file=NAME=TEXT, --cartella=NAME, --collegamento=NAME=TARGET
//                          put in the working directory before the run
//   --atteso=NAME=TEXT, --assente=NAME
//                          checked in it afterwards
//   --libero               behaviour that the exercise leaves to the implementer
//   --stato-libero         only the exit status is left to the implementer
//   --solo-posix           holds on POSIX systems only
//   --nascosto             shown to the student only once graded, where a
//                          grader's format allows it
#ifndef CASI_H
#define CASI_H

#include <filesystem>
#include <istream>
#include <string>
#include <utility>
#include <vector>

#include "testo.h"

namespace dati {

struct Caso {
    std::string nome;
    std::string ingresso;
    std::string uscita;
    bool conIngresso = false;
    bool conUscita = false;
    int stato = -1;
    int limite = 20;
    std::vector<std::pair<std::string, std::string>> file;
    std::vector<std::string> cartelle;
    std::vector<std::pair<std::string, std::string>> collegamenti;
    std::vector<std::pair<std::string, std::string>> attesi;
    std::vector<std::string> assenti;
    bool libero = false;
    bool statoLibero = false;
    bool soloPosix = false;
    bool nascosto = false;
};

// Applies one option "--name=value" or "--name" to the case; false when the
// name is not an option of a case. Relative file names are taken from base.
bool applicaOpzione(Caso& caso, const std::string& opzione, const std::filesystem::path& base = {});

// Ends the reading of a case: every case has an input, an output and a status.
void completa(const Caso& caso);

// Every case of a file of cases, in order; ErroreDati, its message opened
// by "FILE:LINE: ", at the first line that cannot be read.
std::vector<Caso> leggiCasi(const std::filesystem::path& file);
// The same from a text already open: nome names it in the messages, and the
// files its options name are taken from base.
std::vector<Caso> leggiCasi(std::istream& testo, const std::string& nome, const std::filesystem::path& base);

}

#endif
