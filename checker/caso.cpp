// caso.cpp - one case: its folder made, the program run on its input, and
// the run judged by how it ended, by its output, its status and its files.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sstream>
#include <string>

#include "cartella.h"
#include "verifica.h"
#include "sistema.h"

namespace fs = std::filesystem;

// One choice for the output, for uguale and for the extra clears, so that these checks agree on
// the platform's rules.
dati::Modo modoDelConfronto()
{
    return suWindows() ? dati::Modo::windows : dati::Modo::significato;
}

// A clear with CLS leaves nothing in a pipe under Wine (on Windows a form
// feed): a clear may be missing from the output only when the program ran
// CLS, successfully, at least as many times as the case clears the screen
// (more is told apart, below).
std::size_t pulizieDelCaso(const dati::Caso& caso)
{
    std::size_t pulizie = 0;
    for (std::size_t i = caso.uscita.find(dati::schermoPulito); i != std::string::npos;
         i = caso.uscita.find(dati::schermoPulito, i + 1))
        pulizie++;
    return pulizie;
}

// A negative count of clears means that it is not known. When the case clears twice and CLS ran
// once, a missing clear cannot be put down to CLS, so the output is compared in the other mode,
// after its carriage returns are removed, since that mode is not the one used on Windows.
dati::Confronto confrontaUscita(const dati::Caso& caso, const Esecuzione& esecuzione)
{
    const dati::Modo modo = modoDelConfronto();
    if (modo == dati::Modo::windows && esecuzione.pulizie >= 0 &&
        static_cast<std::size_t>(esecuzione.pulizie) < pulizieDelCaso(caso))
        return dati::confronta(caso.uscita, dati::senzaCR(esecuzione.uscita), dati::Modo::significato);
    return dati::confronta(caso.uscita, esecuzione.uscita, modo);
}

bool uguale(const std::string& atteso, const std::string& ottenuto)
{
    return dati::confronta(atteso, ottenuto, modoDelConfronto()).uguali;
}

// Cuts the input into lines, each with its newline, or keeps it as one piece where tuttoInsieme.
// An input of 5, newline, 7 gives two pieces, and the 7 gets its newline. An empty input gives no
// piece, not even an Enter.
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
        // Takes the newline into the piece; a last line without one runs to the end. Each piece
        // has at least one byte, so the back() calls below are valid.
        fine = fine == std::string::npos ? ingresso.size() : fine + 1;
        pezzi.push_back(ingresso.substr(inizio, fine - inizio));
        inizio = fine;
    }
    // Each answer ends as a keyboard ends it, the last one too.
    if (pezzi.back().back() != '\n')
        pezzi.back() += '\n';
    return pezzi;
}

// At least 1048576 bytes, so that a short case leaves room for wrong output; an expected output of
// 300000 bytes allows 1200000. The launch and the message on too much output both take it from
// here, so they name the same number.
std::size_t limiteUscita(const dati::Caso& caso)
{
    return std::max<std::size_t>(std::size_t{1} << 20, 4 * caso.uscita.size());
}

// The input is passed apart from the case, which here gives only the output limit. A guasto
// becomes an exception; the other ways a run can end, erroreDellaVerifica among them, are returned
// for the caller to judge.
Esecuzione lancia(const Opzioni& opzioni, const dati::Caso& caso, const std::string& ingresso,
                  const fs::path& cartella)
{
    Lancio lancio;
    // Made absolute from the checker's own current folder, so that a relative path does not depend
    // on the folder set in lancio.cartella.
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

// A file that cannot be read gives an empty text, just as an empty file does; callers cannot tell
// the two apart.
std::string inizioDelFile(const fs::path& percorso, std::size_t quanti)
{
    try {
        return dati::leggiTutto(percorso, quanti);
    } catch (const dati::ErroreDati&) {
        return "";
    }
}

// If the folder cannot be filled, its path is still returned and the reason goes in problema,
// because the caller has to remove it. If it cannot be created there is nothing to remove, and
// this throws.
fs::path preparaCartella(const dati::Caso& caso, std::string& problema)
{
    const std::string base = cartellaTemporanea();
    if (base.empty())
        throw std::runtime_error(std::string("non si crea una cartella temporanea: ") + std::strerror(errno));
    try {
        dati::preparaCartella(caso, base);
    } catch (const dati::ErroreDati& e) {
        problema = e.what();
    }
    return base;
}

// Makes the folder, runs the program, judges the run and removes the folder. A failure of the
// program is recorded in the result; a folder that cannot be prepared and a guasto of the launch
// are exceptions, since they say nothing about the program.
Risultato verificaCaso(const Opzioni& opzioni, const dati::Caso& caso)
{
    Risultato risultato;
    risultato.nome = caso.nome;
    risultato.informativo = caso.libero;
    risultato.nascosto = caso.nascosto;
    risultato.statoAtteso = caso.stato;
    // Cut with the same input and option as in lancia, so that the counts of lines given in
    // esecuzione are valid as counts of these pieces.
    const std::vector<std::string> pezzi = pezziDiIngresso(caso.ingresso, opzioni.tuttoInsieme);
    risultato.righeIngresso = pezzi.size();
    // The first failure sets esito and descrizione, and later ones only add their description to
    // dettagli. The order of the checks below is therefore their order of importance: with a wrong
    // output and a wrong status, the esito is uscita_diversa.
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
        // The folder exists although its contents could not be made, so it is removed before the
        // exception leaves.
        rimuoviCartella(cartella.string());
        throw std::runtime_error(problema);
    }
    const Esecuzione esecuzione = lancia(opzioni, caso, caso.ingresso, cartella);
    // The run failed on the checker's side, so fallisce is not called and the case is not counted
    // against the program.
    if (esecuzione.erroreDellaVerifica) {
        risultato.erroreDellaVerifica = "il caso " + caso.nome + " non si avvia: " + esecuzione.causa;
        rimuoviCartella(cartella.string());
        return risultato;
    }
    risultato.errori = esecuzione.errori;
    // How many lines of input had been given when the byte at dove came.
    auto dateFinA = [&](std::size_t dove) {
        // Walks dateA from its end to the last entry at or before dove, which needs the entries in
        // rising order of position. With (0, 0), (20, 1) and (45, 2), position 30 gives 1. If no
        // entry comes that early, the total stands.
        std::size_t date = esecuzione.date;
        for (auto voce = esecuzione.dateA.rbegin(); voce != esecuzione.dateA.rend(); ++voce)
            if (voce->first <= dove) {
                date = voce->second;
                break;
            }
        return date;
    };
    // The total of the run to begin with; a difference in the output lowers it below to the lines
    // given by that point.
    risultato.righeDate = esecuzione.date;

    using Fine = Esecuzione::Fine;
    // Written through a stream, so a limit of 10 reads 10, with no zeros after it.
    const std::string secondi = [&] {
        std::ostringstream testo;
        testo << opzioni.tempo;
        return testo.str();
    }();
    // One digit after the point: 1.26 is shown as 1.3.
    auto unDecimale = [](double valore) {
        std::ostringstream testo;
        testo.setf(std::ios::fixed);
        testo.precision(1);
        testo << valore;
        return testo.str();
    };
    // Except for uscito, each ending is a failure of its own, and the output is not compared,
    // since it may stop anywhere.
    switch (esecuzione.fine) {
    case Fine::nonAvviato:
        fallisce("non_avviato", "il programma non si avvia: " + esecuzione.causa);
        break;
    case Fine::crash:
        fallisce("crash", "il programma si è interrotto: " + esecuzione.causa);
        // Only the answers the program had been given are passed, so that the last lines show the
        // screen as it was at the crash.
        risultato.ultimeRighe = ultimeRigheSulloSchermo(esecuzione.uscita, risposteDate(pezzi, esecuzione.date), 3);
        suggerisciSulCrash(caso, esecuzione, risultato);
        break;
    case Fine::scaduto:
        // Less than a quarter of the time spent computing is taken as waiting. Over a run of 10 s,
        // 2 s of computing means a program that waits, and 3 s one that loops.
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
        // An endless output is mostly one text over and over, so the part that repeats is shown
        // instead of the whole.
        risultato.dettagli.push_back("il testo che si ripete: " +
                                     mostrato(ripetuto(esecuzione.uscita), risultato.troncato));
        break;
    case Fine::uscito:
        break;
    }

    // A note, not a failure: a program that waits for a key at its console can still pass.
    if (esecuzione.tasti > 0)
        risultato.note.push_back("il programma ha aspettato un tasto sulla sua console, come getch() o PAUSE: "
                                 "verifica ha premuto Invio " +
                                 std::string(esecuzione.tasti == 1 ? "una volta" : std::to_string(esecuzione.tasti) + " volte"));
    const bool terminato = esecuzione.fine == Fine::uscito;
    if (terminato) {
        const dati::Confronto confronto = confrontaUscita(caso, esecuzione);
        // Also only a note: the verdict depends on confronto.uguali.
        if (confronto.anticipato)
            risultato.note.push_back("la pulizia dello schermo o la pausa arrivano prima di testo scritto prima di "
                                     "loro, rimasto nel buffer dell'uscita: in una console l'ordine è giusto; "
                                     "fflush(stdout) prima di system() lo rende giusto ovunque");
        // Clears with CLS beyond the case's, which leave no trace under Wine.
        const std::size_t pulizie = pulizieDelCaso(caso);
        // Clears in excess can leave the outputs equal, so they are counted. The test for >= 0 has
        // to come first: -1 turned into a size_t would be huge and would look like too many
        // clears.
        if (confronto.uguali && modoDelConfronto() == dati::Modo::windows && esecuzione.pulizie >= 0 &&
            static_cast<std::size_t>(esecuzione.pulizie) > pulizie)
            fallisce("uscita_diversa", "lo schermo è pulito con CLS " + std::to_string(esecuzione.pulizie) +
                                           " volte, ma va pulito " +
                                           (pulizie == 1 ? std::string("una volta") : std::to_string(pulizie) + " volte"));
        if (!confronto.uguali) {
            // The expected screen is drawn with all the answers, the obtained one with only those
            // that had been given when the program ended.
            risultato.differenza =
                differenzaSulloSchermo(caso.uscita, confronto.allineato, confronto.atteso, risposteDate(pezzi, pezzi.size()),
                                       risposteDate(pezzi, esecuzione.date), risultato.troncato);
            const Differenza& differenza = risultato.differenza;
            risultato.conDifferenza = true;
            fallisce("uscita_diversa", "uscita diversa alla riga " + std::to_string(differenza.riga) +
                                           ", colonna " + std::to_string(differenza.colonna));
            // Where the output ended early, every line given by its end.
            risultato.righeDate =
                confronto.dove >= esecuzione.uscita.size() ? esecuzione.date : dateFinA(confronto.dove);
            suggerisciSullaDifferenza(caso, esecuzione, confronto, risultato);
        }
        // A pause at the end waits for a key: the program, having taken all
        // its answers, must have waited for more before it ended.
        const std::string& invito = dati::invitoPausa;
        // The size is tested first: with an output shorter than the prompt the unsigned
        // subtraction would wrap around, and compare would throw.
        const bool pausaAllaFine = caso.uscita.size() >= invito.size() &&
                                   caso.uscita.compare(caso.uscita.size() - invito.size(), invito.size(), invito) == 0;
        // Without attesaNota it is not known whether the program waited, and an unknown wait is
        // not a failure.
        if (pausaAllaFine && esecuzione.attesaNota && !esecuzione.attesoAllaFine) {
            fallisce("pausa_non_attesa", "la pausa non ha atteso un tasto: il programma è finito senza aspettarlo");
            risultato.suggerimenti.push_back(
                "scanf lascia nell'ingresso l'a capo che chiude la risposta, e un getchar() subito dopo lo "
                "prende come se fosse il tasto; prima della pausa si scarta il resto della riga, per esempio "
                "con while (getchar() != '\\n');");
        }
        // At a terminal, each answer follows the question that asks for it.
        if (esecuzione.rispostaSenzaDomanda > 0) {
            // The value is the number of the answer line, named in the message; 0 means that no
            // answer was awaited without its question.
            fallisce("risposta_senza_domanda", "il programma ha aspettato la riga di risposta " +
                                                   std::to_string(esecuzione.rispostaSenzaDomanda) +
                                                   " senza mostrare prima la sua domanda");
            risultato.suggerimenti.push_back(
                "un formato come scanf(\"%d\\n\") o scanf(\"%d \") dopo il numero salta l'a capo e aspetta "
                "altro testo: la domanda seguente compare solo dopo la risposta seguente; basta scanf(\"%d\")");
        }
        // A status left free is still counted where opzioni.tutti; otherwise a different one gives
        // only a note.
        if (!caso.statoLibero || opzioni.tutti) {
            if (esecuzione.stato != caso.stato) {
                fallisce("stato_errato", "stato di uscita " + std::to_string(esecuzione.stato) + ", atteso " +
                                             std::to_string(caso.stato));
                suggerisciSulloStato(esecuzione, risultato);
            }
        } else if (esecuzione.stato != caso.stato)
            risultato.note.push_back("stato di uscita " + std::to_string(esecuzione.stato) + " (atteso " +
                                     std::to_string(caso.stato) +
                                     "): l'esercizio lo lascia al programmatore, non è contato");
        // Set only for a program that ended by itself, so that a reader of the result knows when
        // stato has a meaning.
        risultato.conStato = true;
        risultato.stato = esecuzione.stato;
        using Come = dati::FileSbagliato::Come;
        // Has to run before the folder is removed. Each wrong file is reported: after an earlier
        // failure, or an earlier file, it goes to dettagli.
        for (const dati::FileSbagliato& file : dati::controllaCartella(caso, cartella)) {
            switch (file.come) {
            case Come::mancante:
                fallisce("file_diverso", file.nome + " mancante: il programma non l'ha lasciato");
                break;
            case Come::collegamento:
                fallisce("file_diverso", file.nome + " è un collegamento, non il file che il programma doveva scrivere");
                break;
            case Come::illeggibile:
                fallisce("file_diverso", file.nome + " illeggibile: il programma l'ha lasciato, ma non si legge");
                break;
            case Come::diverso:
                fallisce("file_diverso", file.nome + " diverso da quello atteso");
                // Added after fallisce, so the two contents follow the description of their file
                // among the details.
                risultato.dettagli.push_back("atteso:   " + mostrato(file.atteso, risultato.troncato));
                // Read no further than one byte past the expected size.
                risultato.dettagli.push_back("ottenuto: " + mostrato(file.ottenuto, risultato.troncato) +
                                             (file.ottenuto.size() > file.atteso.size() ? "..." : ""));
                break;
            case Come::presente:
                fallisce("file_diverso", file.nome + " non doveva esserci");
                break;
            }
        }
    }
    // Nothing below reads the folder: what was found wrong is already in the result.
    rimuoviCartella(cartella.string());

    if (!risultato.superato) {
        // Only the answers given by the point of failure, so that the user can repeat the run up
        // to there. righeDate is tested against the pieces as well, to stay inside the list.
        for (std::size_t i = 0; i < risultato.righeDate && i < pezzi.size(); i++)
            risultato.risposte.push_back(pezzi[i]);
        // Comes last, when esito, righeDate and the details are settled, and is called for every
        // kind of failure.
        suggerisciSullIngresso(opzioni, caso, pezzi, risultato);
    }
    return risultato;
}
