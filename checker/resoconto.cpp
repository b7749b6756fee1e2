// resoconto.cpp - the report of the cases, in text for a person and in JSON
// for a program: one line per case, the details of a failure, the summary.
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "verifica.h"
#include "sistema.h"

namespace {

// Bytes made visible: a blank as ·, a tab as \t, a CR as \r, a newline as
// \n, a backslash as \\, every other byte outside printable ASCII as \xHH.
std::string visibile(const std::string& testo)
{
    std::string risultato;
    for (char c : testo) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (c == ' ')
            risultato += "\xc2\xb7";
        else if (c == '\t')
            risultato += "\\t";
        else if (c == '\r')
            risultato += "\\r";
        else if (c == '\n')
            risultato += "\\n";
        else if (c == '\\')
            risultato += "\\\\";
        else if (byte < 0x20 || byte >= 0x7f) {
            const char* cifre = "0123456789abcdef";
            risultato += "\\x";
            risultato += cifre[byte >> 4];
            risultato += cifre[byte & 15];
        } else
            risultato += c;
    }
    return risultato;
}

const std::size_t massimoMostrato = 200;

}

std::string mostrato(const std::string& testo, bool& troncato)
{
    if (testo.size() <= massimoMostrato)
        return visibile(testo);
    troncato = true;
    return visibile(testo.substr(0, massimoMostrato)) + "...";
}

namespace {

// A long line shown from a little before its difference at colonna.
std::string finestra(const std::string& riga, std::size_t colonna, bool& troncato)
{
    const std::size_t prima = 60;
    if (colonna <= prima + 20)
        return mostrato(riga, troncato);
    troncato = true;
    return "..." + mostrato(riga.substr(colonna - 1 - prima), troncato);
}

}

std::string rigaDi(const std::string& testo, std::size_t dove)
{
    const std::size_t inizio = dove == 0 ? 0 : testo.rfind('\n', dove - 1) + 1;
    const std::size_t fine = testo.find('\n', inizio);
    return testo.substr(inizio, fine == std::string::npos ? std::string::npos : fine - inizio + 1);
}

namespace {

bool coloreAttivo(const Opzioni& opzioni)
{
    if (opzioni.colore != "auto")
        return opzioni.colore == "sempre";
    const char* noColor = std::getenv("NO_COLOR");
    return (noColor == nullptr || *noColor == '\0') && uscitaSuTerminale();
}

}

void scriviResocontoTesto(const Opzioni& opzioni, const std::vector<Risultato>& risultati, std::ostream& resoconto)
{
    const bool colore = coloreAttivo(opzioni);
    auto tinta = [&](const std::string& testo, const char* codice) {
        return colore ? std::string("\x1b[") + codice + "m" + testo + "\x1b[0m" : testo;
    };
    int contati = 0, superati = 0, informativi = 0;
    for (const Risultato& risultato : risultati) {
        const bool contato = !risultato.informativo || opzioni.tutti;
        contati += contato;
        superati += contato && risultato.superato;
        informativi += !contato;
        const char* codice = risultato.superato ? "32" : contato ? "31" : "33";
        resoconto << risultato.nome << ": " << tinta(risultato.descrizione, codice)
                  << (risultato.informativo ? " (informativo)" : "") << '\n';
        bool troncato = false;
        if (risultato.conDifferenza) {
            const Differenza& d = risultato.differenza;
            const std::string riga = "riga " + std::to_string(d.riga);
            const std::string etichette[] = {"riga " + std::to_string(d.riga - 1) + ":", riga + ", attesa:",
                                             riga + ", ottenuta:"};
            auto etichetta = [&](const std::string& testo) {
                return "    " + testo + std::string(etichette[2].size() + 1 - testo.size(), ' ');
            };
            if (d.conPrima)
                resoconto << etichetta(etichette[0]) << mostrato(d.prima, troncato) << '\n';
            resoconto << etichetta(etichette[1])
                      << (d.attesa.empty() ? "(l'uscita attesa finisce qui)" : finestra(d.attesa, d.colonna, troncato))
                      << '\n';
            resoconto << etichetta(etichette[2])
                      << (d.ottenuta.empty() ? "(l'uscita finisce qui)" : finestra(d.ottenuta, d.colonna, troncato))
                      << '\n';
        }
        for (const std::string& dettaglio : risultato.dettagli)
            resoconto << "    " << dettaglio << '\n';
        if (!risultato.superato && risultato.righeIngresso > 0) {
            resoconto << "    risposte date fin qui (" << risultato.righeDate
                      << (risultato.righeDate == 1 ? " riga su " : " righe su ") << risultato.righeIngresso << "):";
            for (const std::string& risposta : risultato.risposte)
                resoconto << ' ' << mostrato(risposta, troncato);
            resoconto << '\n';
        }
        for (const std::string& suggerimento : risultato.suggerimenti)
            resoconto << "    suggerimento: " << suggerimento << '\n';
        for (const std::string& nota : risultato.note)
            resoconto << "    nota: " << nota << '\n';
        if (!risultato.errori.empty())
            resoconto << "    nota: il programma ha scritto sullo standard error: "
                      << mostrato(risultato.errori, troncato) << '\n';
    }
    if (!recintoDisponibile())
        resoconto << "nota: su questo sistema i programmi non sono tenuti lontani dai casi: un programma avrebbe "
                     "potuto leggere le uscite attese (manca bubblewrap, il comando bwrap)\n";
    // The noun agrees with the first number: "1 caso su 3 superato".
    resoconto << superati << (superati == 1 ? " caso su " : " casi su ") << contati
              << (superati == 1 ? " superato" : " superati");
    if (informativi > 0)
        resoconto << "; " << informativi << (informativi == 1 ? " informativo non contato" : " informativi non contati");
    resoconto << '\n';
}

void scriviResocontoJson(const Opzioni& opzioni, const std::vector<Risultato>& risultati, std::ostream& resoconto)
{
    using nlohmann::json;
    int contati = 0, superati = 0, informativi = 0;
    json elenco = json::array();
    for (const Risultato& risultato : risultati) {
        const bool contato = !risultato.informativo || opzioni.tutti;
        contati += contato;
        superati += contato && risultato.superato;
        informativi += !contato;
        bool troncato = risultato.troncato;
        json voce = {
            {"nome", risultato.nome},
            {"esito", risultato.esito},
            {"descrizione", risultato.descrizione},
            {"superato", risultato.superato},
            {"informativo", risultato.informativo},
            {"contato", contato},
            {"righe_date", risultato.righeDate},
            {"righe_ingresso", risultato.righeIngresso},
        };
        json risposte = json::array();
        for (const std::string& risposta : risultato.risposte)
            risposte.push_back(mostrato(risposta, troncato));
        voce["risposte"] = risposte;
        if (risultato.conDifferenza) {
            const Differenza& d = risultato.differenza;
            voce["differenza"] = {{"riga", d.riga},
                                  {"colonna", d.colonna},
                                  {"riga_prima", d.conPrima ? json(mostrato(d.prima, troncato)) : json(nullptr)},
                                  {"attesa", finestra(d.attesa, d.colonna, troncato)},
                                  {"ottenuta", finestra(d.ottenuta, d.colonna, troncato)}};
        } else
            voce["differenza"] = nullptr;
        voce["stato"] = risultato.conStato ? json(risultato.stato) : json(nullptr);
        voce["stato_atteso"] = risultato.statoAtteso;
        voce["dettagli"] = risultato.dettagli;
        voce["suggerimenti"] = risultato.suggerimenti;
        voce["note"] = risultato.note;
        voce["errori"] = mostrato(risultato.errori, troncato);
        voce["troncato"] = troncato;
        elenco.push_back(voce);
    }
    const json tutto = {
        {"programma", opzioni.programma},
        {"eseguibile", opzioni.eseguibile},
        {"casi", risultati.size()},
        {"contati", contati},
        {"superati", superati},
        {"falliti", contati - superati},
        {"informativi_non_contati", informativi},
        {"tutti", opzioni.tutti},
        {"superato", superati == contati},
        {"risultati", elenco},
    };
    // Every text is made visible, so it is ASCII but for the blank's ·.
    resoconto << tutto.dump(2) << '\n';
}
