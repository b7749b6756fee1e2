// testo.h - the small pieces that the case model, the checker and the test
// tools share: escapes decoded and bytes made visible, whole files read,
// NAME=VALUE, an integer from its text, and an option from its table.
// Each failure is an ErroreDati whose message says, in Italian, what is wrong.
#ifndef TESTO_H
#define TESTO_H

#include <cstddef>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace dati {

// A case, a file of cases or an option that cannot be read.
struct ErroreDati : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The escapes of the rows decoded: \n \t \r \\ and \xHH.
std::string decodifica(const std::string& testo);

// The length of a valid UTF-8 character at i, or 0 for a byte that does not
// begin one (ASCII included).
std::size_t letteraUtf8(const std::string& testo, std::size_t i);

// The first quanti bytes, each invisible one escaped as the rows write it
// (\n \t \r \\ \xHH), "..." after them if there were more. A newline also
// breaks the line where aCapo; a blank is shown as the middle dot where
// puntini.
std::string visibile(const std::string& testo, std::size_t quanti = std::string::npos, bool aCapo = false,
                     bool puntini = false);

// The whole file, or its first massimo bytes; a link is followed.
std::string leggiTutto(const std::filesystem::path& percorso, std::size_t massimo = std::string::npos);

// NAME=VALUE, the name not empty.
std::pair<std::string, std::string> nomeEValore(const std::string& testo);

// The integer of a text of decimal digits, a minus sign in front at most,
// from minimo to massimo; nome names it in the message.
long intero(const std::string& nome, const std::string& testo, long minimo, long massimo);

// One option of a command line or of a file of cases: --name=value, or
// --name alone for a switch, and what is done with its value.
struct Opzione {
    std::string nome;
    bool conValore;
    std::function<void(const std::string&)> applica;
};

// A switch: --name alone, which sets valore.
Opzione interruttore(const std::string& nome, bool& valore);

enum class Applicata { si, sconosciuta, senzaValore, conValore };

// The option of the table that the argument names, applied; or why not.
Applicata applica(const std::vector<Opzione>& tabella, const std::string& argomento);

// --name and what follows the first "=", if one does.
std::string nomeDi(const std::string& argomento);

}

#endif
