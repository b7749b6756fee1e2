// strumenti.h - what the test tools share: their options, whole files read
// and written, the escapes of the test rows decoded, and bytes made visible
// for a report.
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

[[noreturn]] inline void errore(const std::string& messaggio)
{
    std::cerr << messaggio << '\n';
    std::exit(2);
}

// One option of a tool: --name=value, or --name alone for a switch, and what
// the tool does with its value. Each tool lists its options in a table.
struct Opzione {
    std::string nome;
    bool conValore;
    std::function<void(const std::string&)> applica;
};

inline void leggiOpzioni(int argc, char** argv, const std::vector<Opzione>& tabella)
{
    for (int i = 1; i < argc; i++) {
        const std::string argomento = argv[i];
        const std::size_t uguale = argomento.find('=');
        const std::string nome = argomento.substr(0, uguale);
        auto opzione = std::find_if(tabella.begin(), tabella.end(),
                                    [&](const Opzione& candidata) { return candidata.nome == nome; });
        if (opzione == tabella.end() || opzione->conValore != (uguale != std::string::npos))
            errore("unknown option, or one without its value or with one it does not take: " + argomento);
        opzione->applica(uguale == std::string::npos ? "" : argomento.substr(uguale + 1));
    }
}

inline Opzione testo(const std::string& nome, std::string& valore)
{
    return {nome, true, [&valore](const std::string& dato) { valore = dato; }};
}

inline Opzione intero(const std::string& nome, int& valore)
{
    return {nome, true, [&valore, nome](const std::string& dato) {
                char* fine = nullptr;
                errno = 0;
                long numero = std::strtol(dato.c_str(), &fine, 10);
                if (dato.empty() || *fine != '\0' || errno != 0 || numero < 0 || numero > 1000000000)
                    errore(nome + " needs a number from 0 up, got: " + dato);
                valore = static_cast<int>(numero);
            }};
}

inline Opzione interruttore(const std::string& nome, bool& valore)
{
    return {nome, false, [&valore](const std::string&) { valore = true; }};
}

inline Opzione conValore(const std::string& nome, std::function<void(const std::string&)> applica)
{
    return {nome, true, std::move(applica)};
}

// NAME=VALUE, as --file and --atteso give a file and its content.
inline std::pair<std::string, std::string> nomeEValore(const std::string& testo)
{
    std::size_t uguale = testo.find('=');
    if (uguale == std::string::npos || uguale == 0)
        errore("expected NAME=VALUE, got: " + testo);
    return {testo.substr(0, uguale), testo.substr(uguale + 1)};
}

inline std::string leggiTutto(const std::filesystem::path& percorso)
{
    std::ifstream file(percorso, std::ios::binary);
    if (!file)
        errore("cannot read " + percorso.string());
    std::ostringstream contenuto;
    contenuto << file.rdbuf();
    return contenuto.str();
}

inline void scriviTutto(const std::filesystem::path& percorso, const std::string& contenuto)
{
    std::ofstream file(percorso, std::ios::binary);
    file << contenuto;
    if (!file)
        errore("cannot write " + percorso.string());
}

// The escapes of the test rows: \n \t \r \\ and \xHH, decoded as the
// checker decodes its cases.
inline std::string decodifica(const std::string& testo)
{
    try {
        return dati::decodifica(testo);
    } catch (const dati::ErroreDati& e) {
        errore(e.what());
    }
}

inline Opzione decodificato(const std::string& nome, std::string& valore)
{
    return {nome, true, [&valore](const std::string& dato) { valore = decodifica(dato); }};
}

// The first quanti bytes with escapes for the invisible ones; a newline also
// breaks the line when aCapo is true.
inline std::string visibile(const std::string& testo, std::size_t quanti = std::string::npos, bool aCapo = true)
{
    std::string risultato;
    for (std::size_t i = 0; i < testo.size() && i < quanti; i++) {
        unsigned char c = static_cast<unsigned char>(testo[i]);
        char codice[8];
        if (c == '\n')
            risultato += aCapo ? "\\n\n" : "\\n";
        else if (c == '\t')
            risultato += "\\t";
        else if (c == '\\')
            risultato += "\\\\";
        else if (c < 0x20 || c >= 0x7f) {
            std::snprintf(codice, sizeof codice, "\\x%02x", c);
            risultato += codice;
        } else
            risultato += static_cast<char>(c);
    }
    if (testo.size() > quanti)
        risultato += "...";
    return risultato;
}

#endif
