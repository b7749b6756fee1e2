// registra.cpp - a teacher's own cases, for a variant of an exercise: the
// teacher's solution is run on each line of a file of inputs, and what it
// writes becomes the expected output of a case, in a file of cases that
// --casi or --casi-aggiunti then reads.
//
// A line of the file of inputs is one case: its answers, separated by
// blanks, each given on a line of its own, optionally after the case's
// name and a colon ("due_righe: 2 3"). Empty lines and lines beginning
// with # are skipped. A case without a name is named after its line.
#include <cctype>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "verifica.h"
#include "sistema.h"
#include "testo.h"

namespace fs = std::filesystem;

namespace {

struct Registrato {
    std::size_t riga = 0;
    std::string nome;
    std::string ingresso;
    Esecuzione esecuzione;
    // The files that the solution left in its folder, as expected ones.
    std::vector<std::pair<std::string, std::string>> lasciati;
};

bool nomeValido(const std::string& nome)
{
    if (nome.empty())
        return false;
    for (char c : nome)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-')
            return false;
    return true;
}

std::vector<Registrato> leggiIngressi(const std::string& percorso)
{
    std::ifstream file(percorso, std::ios::binary);
    if (!file)
        throw ErroreUso("non si legge il file degli ingressi " + percorso);
    std::vector<Registrato> casi;
    std::string riga;
    for (std::size_t numero = 1; std::getline(file, riga); numero++) {
        if (!riga.empty() && riga.back() == '\r')
            riga.pop_back();
        const std::size_t inizio = riga.find_first_not_of(" \t");
        if (inizio == std::string::npos || riga[inizio] == '#')
            continue;
        Registrato caso;
        caso.riga = numero;
        caso.nome = "riga_" + std::to_string(numero);
        std::string risposte = riga;
        const std::size_t duePunti = riga.find(':');
        if (duePunti != std::string::npos) {
            std::istringstream prima(riga.substr(0, duePunti));
            prima >> caso.nome;
            std::string altro;
            if (!nomeValido(caso.nome) || prima >> altro)
                throw ErroreUso(percorso + ":" + std::to_string(numero) +
                                ": il nome di un caso ha solo lettere, cifre, _ e -, prima dei due punti");
            risposte = riga.substr(duePunti + 1);
        }
        for (const Registrato& altro : casi)
            if (altro.nome == caso.nome)
                throw ErroreUso(percorso + ":" + std::to_string(numero) + ": il caso " + caso.nome +
                                " ha lo stesso nome di quello della riga " + std::to_string(altro.riga));
        std::istringstream parole(risposte);
        for (std::string parola; parole >> parola;)
            caso.ingresso += parola + '\n';
        casi.push_back(caso);
    }
    if (casi.empty())
        throw ErroreUso("il file degli ingressi " + percorso + " non ha nessun caso");
    return casi;
}

// Why a run cannot be a case; empty when it can.
std::string nonRegistrabile(const Esecuzione& esecuzione)
{
    using Fine = Esecuzione::Fine;
    switch (esecuzione.fine) {
    case Fine::uscito: return "";
    case Fine::crash: return "si è interrotta: " + esecuzione.causa;
    case Fine::scaduto: return "non è finita nel tempo concesso";
    case Fine::troppaUscita: return "ha scritto troppo";
    case Fine::nonAvviato: return "non si avvia: " + esecuzione.causa;
    }
    return "";
}

// Bytes as a file of cases writes them, on one line: dati::decodifica
// gives them back.
std::string comeNeiCasi(const std::string& testo)
{
    return dati::visibile(testo, std::string::npos, false, false);
}

// The expected outputs of the cases are those of Linux: a Windows
// solution's CR LF are read as LF, as the comparison reads them.
std::string attesa(const std::string& uscita)
{
    return suWindows() ? dati::senzaCR(uscita) : uscita;
}

}

int registraCasi(const Opzioni& opzioni)
{
    std::error_code errore;
    if (!fs::is_regular_file(opzioni.eseguibile, errore))
        throw ErroreUso("la soluzione da registrare non c'è: " + opzioni.eseguibile);
    std::vector<Registrato> casi = leggiIngressi(opzioni.registra);
    const dati::Caso vuoto;
    std::vector<std::string> problemi(casi.size());
    inParallelo(casi.size(), [&](std::size_t i) {
        Registrato& caso = casi[i];
        const fs::path cartella = preparaCartella(vuoto, problemi[i]);
        caso.esecuzione = lancia(opzioni, vuoto, caso.ingresso, cartella);
        std::error_code errore;
        for (const fs::directory_entry& voce : fs::directory_iterator(cartella, errore))
            if (voce.is_regular_file(errore) && !voce.is_symlink(errore))
                caso.lasciati.emplace_back(voce.path().filename().string(), dati::leggiTutto(voce.path()));
        rimuoviCartella(cartella.string());
    });
    for (std::size_t i = 0; i < casi.size(); i++) {
        const std::string perche =
            problemi[i].empty() ? nonRegistrabile(casi[i].esecuzione) : "non si esegue: " + problemi[i];
        if (!perche.empty())
            throw std::runtime_error(opzioni.registra + ":" + std::to_string(casi[i].riga) + ": la soluzione " + perche +
                                     "; nessun caso è registrato");
    }

    std::ostringstream file;
    file << "# Casi di " << opzioni.programma << " registrati da verifica --registra con la soluzione "
         << fs::path(opzioni.eseguibile).filename().string() << ",\n# dagli ingressi di "
         << fs::path(opzioni.registra).filename().string() << ".\n";
    for (const Registrato& caso : casi) {
        file << "\n--caso=" << caso.nome << '\n'
             << "--ingresso=" << comeNeiCasi(caso.ingresso) << '\n'
             << "--uscita=" << comeNeiCasi(attesa(caso.esecuzione.uscita)) << '\n'
             << "--stato=" << caso.esecuzione.stato << '\n';
        for (const auto& [nome, contenuto] : caso.lasciati)
            file << "--atteso=" << comeNeiCasi(nome) << '=' << comeNeiCasi(contenuto) << '\n';
    }
    const fs::path cartellaDelFile = fs::path(opzioni.casiRegistrati).parent_path();
    if (!cartellaDelFile.empty())
        fs::create_directories(cartellaDelFile, errore);
    std::ofstream uscita(opzioni.casiRegistrati, std::ios::binary);
    uscita << file.str();
    uscita.close();
    if (!uscita)
        throw std::runtime_error("non si scrive il file dei casi " + opzioni.casiRegistrati);
    std::cout << casi.size() << (casi.size() == 1 ? " caso registrato in " : " casi registrati in ")
              << opzioni.casiRegistrati << '\n'
              << std::flush;
    return 0;
}
