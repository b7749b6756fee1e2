// caso.cpp - one case: its folder made, the program run on its input, and
// the run judged by how it ended, by its output, its status and its files.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "verifica.h"
#include "sistema.h"

namespace fs = std::filesystem;

dati::Modo modoDelConfronto()
{
    return suWindows() ? dati::Modo::windows : dati::Modo::significato;
}

bool uguale(const std::string& atteso, const std::string& ottenuto)
{
    return dati::confronta(atteso, ottenuto, modoDelConfronto()).uguali;
}

std::vector<std::string> pezziDiIngresso(const std::string& ingresso, bool tuttoInsieme)
{
    std::vector<std::string> pezzi;
    if (ingresso.empty())
        return pezzi;
    if (tuttoInsieme)
        return {ingresso.back() == '\n' ? ingresso : ingresso + '\n'};
    std::size_t inizio = 0;
    while (inizio < ingresso.size()) {
        std::size_t fine = ingresso.find('\n', inizio);
        fine = fine == std::string::npos ? ingresso.size() : fine + 1;
        pezzi.push_back(ingresso.substr(inizio, fine - inizio));
        inizio = fine;
    }
    // Each answer ends as a keyboard ends it, the last one too.
    if (pezzi.back().back() != '\n')
        pezzi.back() += '\n';
    return pezzi;
}

std::size_t limiteUscita(const dati::Caso& caso)
{
    return std::max<std::size_t>(std::size_t{1} << 20, 4 * caso.uscita.size());
}

Esecuzione lancia(const Opzioni& opzioni, const dati::Caso& caso, const std::string& ingresso,
                  const fs::path& cartella)
{
    Lancio lancio;
    lancio.eseguibile = fs::absolute(opzioni.eseguibile).string();
    lancio.argomenti = opzioni.argomenti;
    lancio.cartella = cartella.string();
    lancio.pezzi = pezziDiIngresso(ingresso, opzioni.tuttoInsieme);
    lancio.secondi = opzioni.tempo;
    lancio.limiteUscita = limiteUscita(caso);
    lancio.memoria = opzioni.memoria;
    lancio.nascoste = opzioni.nascoste;
    Esecuzione esecuzione = esegui(lancio);
    if (esecuzione.guasto)
        throw std::runtime_error(esecuzione.causa);
    return esecuzione;
}

fs::path preparaCartella(const dati::Caso& caso, std::string& problema)
{
    const std::string base = cartellaTemporanea();
    if (base.empty())
        throw std::runtime_error(std::string("non si crea una cartella temporanea: ") + std::strerror(errno));
    const fs::path cartella = base;
    std::error_code errore;
    for (const auto& [nome, contenuto] : caso.file) {
        std::ofstream file(cartella / nome, std::ios::binary);
        file << contenuto;
        if (!file)
            problema = "non si scrive il file " + nome + " del caso";
    }
    for (const auto& nome : caso.cartelle)
        fs::create_directory(cartella / nome, errore);
    for (const auto& [nome, destinazione] : caso.collegamenti)
        fs::create_symlink(destinazione, cartella / nome, errore);
    return cartella;
}

Risultato verificaCaso(const Opzioni& opzioni, const dati::Caso& caso)
{
    Risultato risultato;
    risultato.nome = caso.nome;
    risultato.informativo = caso.libero;
    risultato.statoAtteso = caso.stato;
    const std::vector<std::string> pezzi = pezziDiIngresso(caso.ingresso, opzioni.tuttoInsieme);
    risultato.righeIngresso = pezzi.size();
    auto fallisce = [&](const std::string& esito, const std::string& descrizione) {
        if (risultato.superato) {
            risultato.superato = false;
            risultato.esito = esito;
            risultato.descrizione = descrizione;
        } else
            risultato.dettagli.push_back(descrizione);
    };

    std::string problema;
    const fs::path cartella = preparaCartella(caso, problema);
    if (!problema.empty()) {
        rimuoviCartella(cartella.string());
        throw std::runtime_error(problema);
    }
    const Esecuzione esecuzione = lancia(opzioni, caso, caso.ingresso, cartella);
    risultato.errori = esecuzione.errori;
    // How many lines of input had been given when the byte at dove came.
    auto dateFinA = [&](std::size_t dove) {
        std::size_t date = esecuzione.date;
        for (auto voce = esecuzione.dateA.rbegin(); voce != esecuzione.dateA.rend(); ++voce)
            if (voce->first <= dove) {
                date = voce->second;
                break;
            }
        return date;
    };
    risultato.righeDate = esecuzione.date;

    using Fine = Esecuzione::Fine;
    const std::string secondi = [&] {
        std::ostringstream testo;
        testo << opzioni.tempo;
        return testo.str();
    }();
    auto unDecimale = [](double valore) {
        std::ostringstream testo;
        testo.setf(std::ios::fixed);
        testo.precision(1);
        testo << valore;
        return testo.str();
    };
    switch (esecuzione.fine) {
    case Fine::nonAvviato:
        fallisce("non_avviato", "il programma non si avvia: " + esecuzione.causa);
        break;
    case Fine::crash:
        fallisce("crash", "il programma si è interrotto: " + esecuzione.causa);
        break;
    case Fine::scaduto:
        if (esecuzione.cpu < esecuzione.durata / 4)
            fallisce("tempo_scaduto", "tempo scaduto dopo " + secondi +
                                          " s: il programma aspetta qualcosa che non arriva, come una "
                                          "risposta o un tasto (ha calcolato per " +
                                          unDecimale(esecuzione.cpu) + " s)");
        else
            fallisce("tempo_scaduto", "tempo scaduto dopo " + secondi +
                                          " s: il programma calcola senza fine, forse in un ciclo che non "
                                          "termina (ha calcolato per " +
                                          unDecimale(esecuzione.cpu) + " s)");
        break;
    case Fine::troppaUscita:
        fallisce("troppa_uscita", "troppa uscita: il programma è stato fermato dopo più di " +
                                      std::to_string(limiteUscita(caso)) + " byte");
        risultato.dettagli.push_back("il testo che si ripete: " +
                                     mostrato(ripetuto(esecuzione.uscita), risultato.troncato));
        break;
    case Fine::uscito:
        break;
    }

    if (esecuzione.tasti > 0)
        risultato.note.push_back("il programma ha aspettato un tasto sulla sua console, come getch() o PAUSE: "
                                 "verifica ha premuto Invio " +
                                 std::string(esecuzione.tasti == 1 ? "una volta" : std::to_string(esecuzione.tasti) + " volte"));
    const bool terminato = esecuzione.fine == Fine::uscito;
    if (terminato) {
        const dati::Confronto confronto = dati::confronta(caso.uscita, esecuzione.uscita, modoDelConfronto());
        if (confronto.anticipato)
            risultato.note.push_back("la pulizia dello schermo o la pausa arrivano prima di testo scritto prima di "
                                     "loro, rimasto nel buffer dell'uscita: in una console l'ordine è giusto; "
                                     "fflush(stdout) prima di system() lo rende giusto ovunque");
        if (!confronto.uguali) {
            Differenza& differenza = risultato.differenza;
            const std::string& atteso = caso.uscita;
            const std::size_t dove = confronto.atteso;
            differenza.riga = 1 + static_cast<std::size_t>(std::count(atteso.begin(), atteso.begin() + dove, '\n'));
            // rfind's npos + 1 is 0: the first line.
            const std::size_t inizioRiga = dove == 0 ? 0 : atteso.rfind('\n', dove - 1) + 1;
            differenza.colonna = dove - inizioRiga + 1;
            differenza.attesa = rigaDi(atteso, dove);
            differenza.ottenuta = rigaDi(confronto.allineato, dove);
            if (inizioRiga > 0) {
                differenza.conPrima = true;
                differenza.prima = rigaDi(atteso, inizioRiga - 1);
            }
            risultato.conDifferenza = true;
            fallisce("uscita_diversa", "uscita diversa alla riga " + std::to_string(differenza.riga) +
                                           ", colonna " + std::to_string(differenza.colonna));
            risultato.righeDate = dateFinA(confronto.dove);
            suggerisciSullaDifferenza(caso, esecuzione, confronto, risultato);
        }
        // A pause at the end waits for a key: the program, having taken all
        // its answers, must have waited for more before it ended.
        const std::string& invito = dati::invitoPausa;
        const bool pausaAllaFine = caso.uscita.size() >= invito.size() &&
                                   caso.uscita.compare(caso.uscita.size() - invito.size(), invito.size(), invito) == 0;
        if (pausaAllaFine && esecuzione.attesaNota && !esecuzione.attesoAllaFine) {
            fallisce("pausa_non_attesa", "la pausa non ha atteso un tasto: il programma è finito senza aspettarlo");
            risultato.suggerimenti.push_back(
                "scanf lascia nell'ingresso l'a capo che chiude la risposta, e un getchar() subito dopo lo "
                "prende come se fosse il tasto; prima della pausa si scarta il resto della riga, per esempio "
                "con while (getchar() != '\\n');");
        }
        // At a terminal, each answer follows the question that asks for it.
        if (esecuzione.rispostaSenzaDomanda > 0) {
            fallisce("risposta_senza_domanda", "il programma ha aspettato la riga di risposta " +
                                                   std::to_string(esecuzione.rispostaSenzaDomanda) +
                                                   " senza mostrare prima la sua domanda");
            risultato.suggerimenti.push_back(
                "un formato come scanf(\"%d\\n\") o scanf(\"%d \") dopo il numero salta l'a capo e aspetta "
                "altro testo: la domanda seguente compare solo dopo la risposta seguente; basta scanf(\"%d\")");
        }
        if (!caso.statoLibero || opzioni.tutti) {
            if (esecuzione.stato != caso.stato)
                fallisce("stato_errato", "stato di uscita " + std::to_string(esecuzione.stato) + ", atteso " +
                                             std::to_string(caso.stato));
        } else if (esecuzione.stato != caso.stato)
            risultato.note.push_back("stato di uscita " + std::to_string(esecuzione.stato) + " (atteso " +
                                     std::to_string(caso.stato) +
                                     "): l'esercizio lo lascia al programmatore, non è contato");
        risultato.conStato = true;
        risultato.stato = esecuzione.stato;
        for (const auto& [nome, contenuto] : caso.attesi) {
            std::error_code errore;
            if (!fs::is_regular_file(cartella / nome, errore)) {
                fallisce("file_diverso", nome + " mancante: il programma non l'ha lasciato");
                continue;
            }
            std::string lasciato;
            try {
                lasciato = dati::leggiTutto(cartella / nome);
            } catch (const dati::ErroreDati&) {
            }
            if (lasciato != contenuto) {
                fallisce("file_diverso", nome + " diverso da quello atteso");
                risultato.dettagli.push_back("atteso:   " + mostrato(contenuto, risultato.troncato));
                risultato.dettagli.push_back("ottenuto: " + mostrato(lasciato, risultato.troncato));
            }
        }
        for (const auto& nome : caso.assenti) {
            std::error_code errore;
            if (fs::exists(fs::symlink_status(cartella / nome, errore)))
                fallisce("file_diverso", nome + " non doveva esserci");
        }
    }
    rimuoviCartella(cartella.string());

    if (!risultato.superato) {
        for (std::size_t i = 0; i < risultato.righeDate && i < pezzi.size(); i++)
            risultato.risposte.push_back(pezzi[i]);
        suggerisciSullIngresso(opzioni, caso, pezzi, risultato);
    }
    return risultato;
}
