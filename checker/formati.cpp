// formati.cpp - the report in the formats that graders import: JUnit's XML,
// which continuous integration servers read, and the results.json of the
// Gradescope autograder. Each case is one test; a case left to the
// implementer is a skipped test in JUnit and a test worth 0 points in
// Gradescope, so that it is shown and never counted.
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "verifica.h"
#include "testo.h"

namespace {

// Text as XML holds it, in an attribute or between tags. A byte that XML
// 1.0 cannot hold at all (the controls but tab, newline and CR) is written
// as the report writes an invisible byte.
std::string perXml(const std::string& testo)
{
    std::string risultato;
    for (char c : testo) {
        const unsigned char byte = static_cast<unsigned char>(c);
        switch (c) {
        case '&': risultato += "&amp;"; break;
        case '<': risultato += "&lt;"; break;
        case '>': risultato += "&gt;"; break;
        case '"': risultato += "&quot;"; break;
        case '\'': risultato += "&apos;"; break;
        default:
            if (byte < 0x20 && c != '\t' && c != '\n' && c != '\r')
                risultato += dati::visibile(std::string(1, c));
            else
                risultato += c;
        }
    }
    return risultato;
}

}

std::string dettagliDi(const Opzioni& opzioni, const Risultato& risultato)
{
    // The text report of this case alone, without colours: its indented
    // lines are the details.
    Opzioni senzaColore = opzioni;
    senzaColore.colore = "mai";
    std::ostringstream testo;
    scriviResocontoTesto(senzaColore, {risultato}, testo);
    std::istringstream righe(testo.str());
    std::string dettagli;
    for (std::string riga; std::getline(righe, riga);)
        if (riga.compare(0, 4, "    ") == 0)
            dettagli += riga.substr(4) + '\n';
    return dettagli;
}

void scriviJUnit(const Opzioni& opzioni, const std::vector<Risultato>& risultati, std::ostream& resoconto)
{
    int falliti = 0, saltati = 0;
    for (const Risultato& risultato : risultati) {
        if (!contato(opzioni, risultato))
            saltati++;
        else if (!risultato.superato)
            falliti++;
    }
    const std::string suite = perXml(opzioni.programma);
    resoconto << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              << "<testsuites name=\"verifica\" tests=\"" << risultati.size() << "\" failures=\"" << falliti
              << "\" skipped=\"" << saltati << "\">\n"
              << "  <testsuite name=\"" << suite << "\" tests=\"" << risultati.size() << "\" failures=\""
              << falliti << "\" errors=\"0\" skipped=\"" << saltati << "\">\n";
    for (const Risultato& risultato : risultati) {
        resoconto << "    <testcase classname=\"" << suite << "\" name=\"" << perXml(risultato.nome) << "\"";
        if (risultato.superato && contato(opzioni, risultato)) {
            resoconto << "/>\n";
            continue;
        }
        resoconto << ">\n";
        const std::string dettagli = perXml(dettagliDi(opzioni, risultato));
        if (!contato(opzioni, risultato))
            resoconto << "      <skipped message=\"informativo: "
                      << perXml(risultato.descrizione)
                      << "; l'esercizio lascia questo comportamento al programmatore\"/>\n";
        else
            resoconto << "      <failure type=\"" << perXml(risultato.esito) << "\" message=\""
                      << perXml(risultato.descrizione) << "\">" << dettagli << "</failure>\n";
        if (!dettagli.empty() && !contato(opzioni, risultato))
            resoconto << "      <system-out>" << dettagli << "</system-out>\n";
        resoconto << "    </testcase>\n";
    }
    resoconto << "  </testsuite>\n</testsuites>\n";
}

void scriviGradescope(const Opzioni& opzioni, const std::vector<Risultato>& risultati, std::ostream& resoconto)
{
    using nlohmann::json;
    json prove = json::array();
    int punti = 0, massimo = 0;
    for (const Risultato& risultato : risultati) {
        const bool conta = contato(opzioni, risultato);
        const int valore = conta ? 1 : 0;
        const int ottenuto = conta && risultato.superato ? 1 : 0;
        massimo += valore;
        punti += ottenuto;
        std::string uscita = risultato.superato ? risultato.descrizione : risultato.descrizione + "\n" + dettagliDi(opzioni, risultato);
        if (!conta)
            uscita = "informativo, non contato: l'esercizio lascia questo comportamento al programmatore\n" + uscita;
        prove.push_back({
            {"name", risultato.nome},
            {"score", ottenuto},
            {"max_score", valore},
            {"output", uscita},
            // A hidden case is shown once the grades are published.
            {"visibility", risultato.nascosto ? "after_published" : "visible"},
        });
    }
    std::ostringstream sintesi;
    sintesi << punti << (punti == 1 ? " caso su " : " casi su ") << massimo << (punti == 1 ? " superato" : " superati");
    const json tutto = {
        {"score", punti},
        {"max_score", massimo},
        {"output", sintesi.str()},
        {"tests", prove},
    };
    // A byte that is not UTF-8 (a name, a program's output) is replaced,
    // never the cause of a lost report.
    resoconto << tutto.dump(2, ' ', false, json::error_handler_t::replace) << '\n';
}
