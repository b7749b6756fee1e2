// strumenti.h - what the test tools share: their options, whole files read
// and written, the escapes of the test rows decoded, and bytes made visible
// for a report, each from the case model's own (casi/testo.h), a failure
// ending the tool with status 2.
#ifndef STRUMENTI_H
#define STRUMENTI_H

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "casi.h"
#include "testo.h"

[[noreturn]] inline void errore(const std::string& messaggio)
{
    std::cerr << messaggio << '\n';
    std::exit(2);
}

// What the case model refuses (casi/testo.h), as the tool's own error.
template <typename Funzione>
auto oEsci(Funzione&& funzione) -> decltype(funzione())
{
    try {
        return funzione();
    } catch (const dati::ErroreDati& e) {
        errore(e.what());
    }
}

// One option of a tool; each tool lists its options in a table.
using Opzione = dati::Opzione;

// The tool's own options, from its table, and with a case those of a case
// (casi/casi.h) as well.
inline void leggiOpzioni(int argc, char** argv, const std::vector<Opzione>& tabella, dati::Caso* caso = nullptr)
{
    for (int i = 1; i < argc; i++) {
        const std::string argomento = argv[i];
        const dati::Applicata applicata = oEsci([&] { return dati::applica(tabella, argomento); });
        const bool presa = applicata == dati::Applicata::sconosciuta && caso != nullptr
                               ? oEsci([&] { return dati::applicaOpzione(*caso, argomento); })
                               : applicata == dati::Applicata::si;
        if (!presa)
            errore("unknown option, or one without its value or with one it does not take: " + argomento);
    }
}

inline Opzione testo(const std::string& nome, std::string& valore)
{
    return {nome, true, [&valore](const std::string& dato) { valore = dato; }};
}

inline Opzione intero(const std::string& nome, int& valore)
{
    return {nome, true, [&valore, nome](const std::string& dato) {
                valore = static_cast<int>(dati::intero(nome, dato, 0, 1000000000));
            }};
}

using dati::interruttore;

inline Opzione conValore(const std::string& nome, std::function<void(const std::string&)> applica)
{
    return {nome, true, std::move(applica)};
}

inline std::string leggiTutto(const std::filesystem::path& percorso)
{
    return oEsci([&] { return dati::leggiTutto(percorso); });
}

inline void scriviTutto(const std::filesystem::path& percorso, const std::string& contenuto)
{
    std::ofstream file(percorso, std::ios::binary);
    file << contenuto;
    if (!file)
        errore("cannot write " + percorso.string());
}

inline std::string decodifica(const std::string& testo)
{
    return oEsci([&] { return dati::decodifica(testo); });
}

inline Opzione decodificato(const std::string& nome, std::string& valore)
{
    return {nome, true, [&valore](const std::string& dato) { valore = decodifica(dato); }};
}

// The first quanti bytes with escapes for the invisible ones; a newline also
// breaks the line when aCapo is true.
inline std::string visibile(const std::string& testo, std::size_t quanti = std::string::npos, bool aCapo = true)
{
    return dati::visibile(testo, quanti, aCapo);
}

#endif
