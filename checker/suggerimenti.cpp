// suggerimenti.cpp - the hints of a failed case: the causes that students
// commonly meet, each told where the output or the input shows it.
#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>

#include "verifica.h"

namespace fs = std::filesystem;

namespace {

bool piuRisposte(const std::string& riga)
{
    std::istringstream parole(riga);
    std::string parola;
    int quante = 0;
    while (parole >> parola)
        quante++;
    return quante > 1;
}

bool conVirgola(const std::string& testo)
{
    for (std::size_t i = 1; i + 1 < testo.size(); i++)
        if (testo[i] == ',' && std::isdigit(static_cast<unsigned char>(testo[i - 1])) &&
            std::isdigit(static_cast<unsigned char>(testo[i + 1])))
            return true;
    return false;
}

std::string senzaSpaziInFondo(const std::string& testo)
{
    std::string risultato;
    std::string spazi;
    for (char c : testo) {
        if (c == ' ' || c == '\t')
            spazi += c;
        else {
            if (c != '\n')
                risultato += spazi;
            spazi.clear();
            risultato += c;
        }
    }
    return risultato;
}

}

// The text that repeats at the end of a flood of output, from the start of
// a line where it holds one.
std::string ripetuto(const std::string& uscita)
{
    const std::size_t n = uscita.size();
    for (std::size_t periodo = 1; periodo <= 1000 && 3 * periodo <= n; periodo++) {
        if (uscita.compare(n - periodo, periodo, uscita, n - 2 * periodo, periodo) != 0 ||
            uscita.compare(n - periodo, periodo, uscita, n - 3 * periodo, periodo) != 0)
            continue;
        std::size_t inizio = n - 3 * periodo;
        while (inizio > 0 && uscita[inizio - 1] == uscita[inizio - 1 + periodo])
            inizio--;
        std::string unita = uscita.substr(inizio, periodo);
        const std::size_t aCapo = unita.rfind('\n');
        if (aCapo != std::string::npos)
            unita = unita.substr(aCapo + 1) + unita.substr(0, aCapo + 1);
        return unita;
    }
    return rigaDi(uscita, n == 0 ? 0 : n - 1);
}

void suggerisciSullaDifferenza(const dati::Caso& caso, const Esecuzione& esecuzione,
                               const dati::Confronto& confronto, Risultato& risultato)
{
    const std::string& atteso = caso.uscita;
    const std::size_t dove = confronto.atteso;
    if (modoDelConfronto() != dati::Modo::windows && uguale(atteso, dati::senzaCR(esecuzione.uscita)))
        risultato.suggerimenti.push_back(
            "cambiano solo i fine riga: il programma va a capo con \\r\\n (CR LF), dove è atteso il "
            "solo \\n");
    else if (uguale(senzaSpaziInFondo(atteso), senzaSpaziInFondo(confronto.ottenuto)))
        risultato.suggerimenti.push_back(
            "cambiano solo gli spazi in fondo alle righe: ogni messaggio finisce come quello atteso, "
            "spazi compresi");
    if (dove < atteso.size() && atteso[dove] == '\x92' &&
        confronto.ottenuto.compare(confronto.dove, 3, "\xe2\x80\x99") == 0)
        risultato.suggerimenti.push_back(
            "il programma scrive ’ in UTF-8 (i tre byte \\xe2\\x80\\x99), dove è atteso il solo byte "
            "\\x92 della codifica Windows-1252: nella stringa si scrive \\x92");
}

void suggerisciSullIngresso(const Opzioni& opzioni, const dati::Caso& caso, const std::vector<std::string>& pezzi,
                            Risultato& risultato)
{
    if (conVirgola(caso.ingresso))
        risultato.suggerimenti.push_back(
            "una risposta ha la virgola in un numero reale: la lettura di un reale (%f) si ferma alla "
            "virgola, che resta da leggere");
    // Several answers on one line: a program that reads a line per
    // answer takes them as one. Run again, one answer a line, to know.
    const bool suUnaRiga = std::any_of(pezzi.begin(), pezzi.end(), piuRisposte);
    if (suUnaRiga && (risultato.esito == "uscita_diversa" || risultato.esito == "stato_errato" ||
                      risultato.esito == "tempo_scaduto" || risultato.esito == "troppa_uscita")) {
        std::istringstream parole(caso.ingresso);
        std::string parola;
        std::string unaPerRiga;
        while (parole >> parola)
            unaPerRiga += parola + '\n';
        std::string problemaAncora;
        const fs::path altra = preparaCartella(caso, problemaAncora);
        if (!altra.empty()) {
            const Esecuzione ancora = lancia(opzioni, caso, unaPerRiga, altra);
            const bool statoGiusto = ancora.stato == caso.stato || (caso.statoLibero && !opzioni.tutti);
            if (ancora.fine == Esecuzione::Fine::uscito && confrontaUscita(caso, ancora).uguali && statoGiusto)
                risultato.suggerimenti.push_back(
                    "più risposte su una riga sono lette come una sola: il programma legge una riga per "
                    "risposta (fgets, gets, getline), e con una risposta per riga passa; una lettura come "
                    "scanf(\"%d\") prende le risposte una alla volta");
            std::error_code errore;
            fs::remove_all(altra, errore);
        }
    }
}
