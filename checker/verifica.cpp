// verifica - runs a student's own program against every case of one of the
// exercises, as the project's tests hold them, and tells in Italian where
// its dialogue differs.
//
//   verifica <programma> <eseguibile> [opzioni] [-- argomenti]
//
// The report, in text, is one line per case, "<case>: <verdict>", with the
// details of a failure on lines indented by four blanks, then one line of
// summary. README.md describes it, and the JSON of --formato=json.
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "casi.h"
#include "confronto.h"
#include "processo.h"

namespace fs = std::filesystem;

namespace {

// Printed on standard output for --aiuto and on standard error after a usage error. The values in
// brackets are the defaults set in Opzioni: the two must change together.
const char* const uso =
    "uso: verifica <programma> <eseguibile> [opzioni] [-- argomenti]\n"
    "  --elenco                elenca i casi del programma\n"
    "  --caso=NOME             esegue solo il caso NOME (anche più volte)\n"
    "  --tempo=SECONDI         il tempo concesso a ogni caso (10)\n"
    "  --tutti                 conta anche i casi lasciati al programmatore\n"
    "  --formato=testo|json    il formato del resoconto (testo)\n"
    "  --casi=CARTELLA         i casi di CARTELLA/<programma>.casi\n"
    "  --colore=auto|sempre|mai\n"
    "  --ingresso=righe|tutto  le risposte una riga alla volta (righe) o tutte insieme\n"
    "  --memoria=MB            la memoria concessa al programma (512; 0: nessun limite)\n";

// A usage or data error: its line, and status 2.
struct ErroreUso : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Filled once by leggiOpzioni and then only read, so the worker threads share it without a lock.
struct Opzioni {
    std::string programma;
    std::string eseguibile;
    std::vector<std::string> argomenti;
    bool elenco = false;
    // Empty means every case.
    std::vector<std::string> soloCasi;
    double tempo = 10;
    bool tutti = false;
    bool json = false;
    // Empty means the folders that fileDeiCasi works out from the checker's own.
    std::string cartellaCasi;
    std::string colore = "auto";
    bool tuttoInsieme = false;
    // In megabytes; 0 lifts the limit.
    std::size_t memoria = 512;
};

double numeroPositivo(const std::string& nome, const std::string& valore, bool zeroAmmesso)
{
    char* fine = nullptr;
    const double numero = std::strtod(valore.c_str(), &fine);
    // The pointer must have reached the end, so "10s" is refused. The test is written as not >= 0
    // because NaN fails every comparison and is caught this way. The upper bound shuts out
    // infinity and keeps the later conversions to an integer or a duration in range.
    if (valore.empty() || *fine != '\0' || !(numero >= 0) || (!zeroAmmesso && numero == 0) || numero > 1e6)
        throw ErroreUso(nome + " vuole un numero " + (zeroAmmesso ? "da 0 in su" : "maggiore di 0") +
                        ", non: " + valore);
    return numero;
}

// Options and positional words may come in any order up to a bare "--". Every mistake is thrown as
// ErroreUso, which main turns into a message and status 2.
Opzioni leggiOpzioni(int argc, char** argv)
{
    Opzioni opzioni;
    std::vector<std::string> posizionali;
    for (int i = 1; i < argc; i++) {
        const std::string argomento = argv[i];
        if (argomento == "--") {
            // What follows goes to the student's program untouched, even words that look like
            // options.
            opzioni.argomenti.assign(argv + i + 1, argv + argc);
            break;
        }
        // Only two dashes make an option: "-x" is a positional word.
        if (argomento.compare(0, 2, "--") != 0) {
            posizionali.push_back(argomento);
            continue;
        }
        const std::size_t uguale = argomento.find('=');
        // Without an equals sign uguale is npos, and substr takes the whole word. Only the first
        // sign splits: "--caso=a=b" has the value "a=b".
        const std::string nome = argomento.substr(0, uguale);
        const bool conValore = uguale != std::string::npos;
        const std::string valore = conValore ? argomento.substr(uguale + 1) : "";
        // Gives back the value if it is among those allowed, and throws otherwise, so the callers
        // below can compare the result with one word and take the rest for granted.
        auto scelta = [&](std::initializer_list<const char*> ammessi) {
            for (const char* ammesso : ammessi)
                if (valore == ammesso)
                    return valore;
            throw ErroreUso("valore non ammesso per " + nome + ": " + valore);
        };
        const bool interruttore = nome == "--elenco" || nome == "--tutti" || nome == "--aiuto";
        // One comparison catches two mistakes: a switch with a value, as "--elenco=1", where both
        // are true, and any other option without one, as "--tempo", where both are false.
        if (interruttore == conValore)
            throw ErroreUso(interruttore ? "l'opzione " + nome + " non prende valori"
                                         : "opzione sconosciuta, o senza il suo valore: " + argomento);
        if (nome == "--aiuto") {
            std::cout << uso;
            std::exit(0);
        } else if (nome == "--elenco")
            opzioni.elenco = true;
        else if (nome == "--tutti")
            opzioni.tutti = true;
        else if (nome == "--caso")
            opzioni.soloCasi.push_back(valore);
        else if (nome == "--tempo")
            opzioni.tempo = numeroPositivo(nome, valore, false);
        else if (nome == "--formato")
            opzioni.json = scelta({"testo", "json"}) == "json";
        else if (nome == "--casi")
            opzioni.cartellaCasi = valore;
        else if (nome == "--colore")
            opzioni.colore = scelta({"auto", "sempre", "mai"});
        else if (nome == "--ingresso")
            opzioni.tuttoInsieme = scelta({"righe", "tutto"}) == "tutto";
        else if (nome == "--memoria")
            opzioni.memoria = static_cast<std::size_t>(numeroPositivo(nome, valore, true));
        else
            throw ErroreUso("opzione sconosciuta: " + argomento);
    }
    // The program to check may be left out only when the cases are just to be listed.
    if (posizionali.size() > 2 || posizionali.empty() || (posizionali.size() < 2 && !opzioni.elenco))
        throw ErroreUso("servono il nome dell'esercizio e il programma da verificare");
    opzioni.programma = posizionali[0];
    if (posizionali.size() == 2)
        opzioni.eseguibile = posizionali[1];
    return opzioni;
}

// The file of cases of the program: in --casi, or beside the checker, or
// where the package installs them.
fs::path fileDeiCasi(const Opzioni& opzioni)
{
    // In order of preference: the first folder that holds the file wins. A folder given with
    // --casi is the only one searched.
    std::vector<fs::path> cartelle;
    if (!opzioni.cartellaCasi.empty())
        cartelle.emplace_back(opzioni.cartellaCasi);
    else {
        // Built from where the checker itself lies, so the current folder does not matter.
        const fs::path qui = cartellaEseguibile();
        cartelle.push_back(qui / "casi");
        cartelle.push_back(qui / VERIFICA_CASI_INSTALLATI);
    }
    for (const fs::path& cartella : cartelle) {
        const fs::path file = cartella / (opzioni.programma + ".casi");
        if (fs::is_regular_file(file))
            return file;
    }
    // From here on the file was not found: the names of the exercises that do exist are gathered
    // for the message.
    std::string noti;
    for (const fs::path& cartella : cartelle) {
        std::error_code errore;
        std::vector<std::string> nomi;
        // With the error code a folder that is missing gives an empty listing instead of an
        // exception.
        for (const auto& voce : fs::directory_iterator(cartella, errore))
            if (voce.path().extension() == ".casi")
                nomi.push_back(voce.path().stem().string());
        std::sort(nomi.begin(), nomi.end());
        for (const std::string& nome : nomi)
            noti += (noti.empty() ? "" : ", ") + nome;
        // The first folder with any exercise is enough, and an exercise present in both is not
        // named twice.
        if (!noti.empty())
            break;
    }
    throw ErroreUso("nessun caso per l'esercizio " + opzioni.programma + " in " + cartelle.front().string() +
                    (noti.empty() ? "" : "; gli esercizi sono: " + noti));
}

// Bytes made visible: a blank as ·, a tab as \t, a CR as \r, a newline as
// \n, a backslash as \\, every other byte outside printable ASCII as \xHH.
std::string visibile(const std::string& testo)
{
    std::string risultato;
    for (char c : testo) {
        // A char may be signed: a byte such as 0x92 would then be negative, and shifting it would
        // not give a valid index into the digits.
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
            // The high half of the byte, then the low: 0x92 gives the digits 9 and 2.
            const char* cifre = "0123456789abcdef";
            risultato += "\\x";
            risultato += cifre[byte >> 4];
            risultato += cifre[byte & 15];
        } else
            risultato += c;
    }
    return risultato;
}

// A text cut to its first bytes, made visible; troncato tells if it was cut.
const std::size_t massimoMostrato = 200;
std::string mostrato(const std::string& testo, bool& troncato)
{
    // troncato is set when something is cut and not cleared otherwise, so one flag can be passed
    // through many calls and tell whether any of them cut.
    if (testo.size() <= massimoMostrato)
        return visibile(testo);
    troncato = true;
    // The cut comes before the bytes are made visible, so no escape is split. The limit counts
    // bytes of the text: what is shown can be longer.
    return visibile(testo.substr(0, massimoMostrato)) + "...";
}

// A long line shown from a little before its difference at colonna.
std::string finestra(const std::string& riga, std::size_t colonna, bool& troncato)
{
    const std::size_t prima = 60;
    // colonna counts from 1. Up to column 80 the line is shown from its start, since skipping a
    // few bytes would gain nothing.
    if (colonna <= prima + 20)
        return mostrato(riga, troncato);
    troncato = true;
    // For column 100 the text starts at index 39, so 60 bytes of context come before the one that
    // differs.
    return "..." + mostrato(riga.substr(colonna - 1 - prima), troncato);
}

// The line of text that holds byte dove, with its newline.
std::string rigaDi(const std::string& testo, std::size_t dove)
{
    // Searching back from dove - 1 makes a newline belong to the line it ends. In "ab\ncd\n" byte
    // 4 gives "cd\n". At the end of a text that closes with a newline the result is empty, which
    // the reports read as output that ends there.
    const std::size_t inizio = dove == 0 ? 0 : testo.rfind('\n', dove - 1) + 1;
    const std::size_t fine = testo.find('\n', inizio);
    return testo.substr(inizio, fine == std::string::npos ? std::string::npos : fine - inizio + 1);
}

// riga and colonna count from 1, in bytes, within the expected output. prima has a meaning only
// with conPrima, and an empty attesa or ottenuta says that the text ends at that point.
struct Differenza {
    std::size_t riga = 0;
    std::size_t colonna = 0;
    std::string prima;
    bool conPrima = false;
    std::string attesa;
    std::string ottenuta;
};

// All that the two reports need about one case, written by verificaCaso alone. esito is the fixed
// word for the JSON, descrizione the sentence for people.
struct Risultato {
    std::string nome;
    std::string esito = "superato";
    std::string descrizione = "superato";
    bool superato = true;
    // Such a case counts in the totals and in the exit status only with --tutti.
    bool informativo = false;
    std::vector<std::string> dettagli;
    std::vector<std::string> suggerimenti;
    std::vector<std::string> note;
    bool conDifferenza = false;
    Differenza differenza;
    std::size_t righeDate = 0;
    std::size_t righeIngresso = 0;
    std::vector<std::string> risposte;
    // Set only when the program ended by itself; otherwise the JSON gives null for the status.
    bool conStato = false;
    long stato = 0;
    int statoAtteso = 0;
    std::string errori;
    // Tells of cuts made while the details were composed. scriviJson starts from it and adds its
    // own.
    bool troncato = false;
};

// The pieces joined together are the input again, byte for byte. esegui gives them one by one, and
// their number is the total in the report's count of answers.
std::vector<std::string> pezziDiIngresso(const std::string& ingresso, bool tuttoInsieme)
{
    std::vector<std::string> pezzi;
    // No pieces at all: the program finds its input closed from the start.
    if (ingresso.empty())
        return pezzi;
    if (tuttoInsieme)
        return {ingresso};
    std::size_t inizio = 0;
    while (inizio < ingresso.size()) {
        std::size_t fine = ingresso.find('\n', inizio);
        // A last line without a newline is a piece too: "3\n4" gives "3\n" and "4".
        fine = fine == std::string::npos ? ingresso.size() : fine + 1;
        pezzi.push_back(ingresso.substr(inizio, fine - inizio));
        inizio = fine;
    }
    return pezzi;
}

// Counts words parted by blanks: "3 4" holds several answers, "34" one.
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
    // A comma counts only between two digits: "3,5" does, "a, b" does not. The bound is written i
    // + 1 < size because size() - 1 would wrap round on an empty text.
    for (std::size_t i = 1; i + 1 < testo.size(); i++)
        if (testo[i] == ',' && std::isdigit(static_cast<unsigned char>(testo[i - 1])) &&
            std::isdigit(static_cast<unsigned char>(testo[i + 1])))
            return true;
    return false;
}

// Blanks are held back until the next character shows whether they end the line: "a \n b " becomes
// "a\n b". Those at the very end are dropped with the local string. A CR counts as text, so blanks
// before it stay.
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

// A Windows program's output is read as a Windows console shows it.
const dati::Modo modo = suWindows() ? dati::Modo::windows : dati::Modo::significato;

bool uguale(const std::string& atteso, const std::string& ottenuto)
{
    return dati::confronta(atteso, ottenuto, modo).uguali;
}

// The text that repeats at the end of a flood of output, from the start of
// a line where it holds one.
std::string ripetuto(const std::string& uscita)
{
    const std::size_t n = uscita.size();
    // The shortest period whose last three copies are equal. Trying the short ones first keeps a
    // repeated line from being shown as two or three of them; the limit of 1000 bounds the work.
    for (std::size_t periodo = 1; periodo <= 1000 && 3 * periodo <= n; periodo++) {
        if (uscita.compare(n - periodo, periodo, uscita, n - 2 * periodo, periodo) != 0 ||
            uscita.compare(n - periodo, periodo, uscita, n - 3 * periodo, periodo) != 0)
            continue;
        std::size_t inizio = n - 3 * periodo;
        // Goes back as far as the repetition holds, to the place where it first began.
        while (inizio > 0 && uscita[inizio - 1] == uscita[inizio - 1 + periodo])
            inizio--;
        std::string unita = uscita.substr(inizio, periodo);
        // Turns the unit so that it begins after a newline. For "x\nab\nab\nab\n" the period is 3
        // and the walk back stops at the first newline: the unit "\nab" becomes "ab\n".
        const std::size_t aCapo = unita.rfind('\n');
        if (aCapo != std::string::npos)
            unita = unita.substr(aCapo + 1) + unita.substr(0, aCapo + 1);
        return unita;
    }
    // Nothing repeats within the limit: the last line stands for the flood.
    return rigaDi(uscita, n == 0 ? 0 : n - 1);
}

// Output and standard error together, beyond which a program is stopped.
std::size_t limiteUscita(const dati::Caso& caso)
{
    // At least 1048576 bytes, or four times the expected output when that is more. lancia sets the
    // limit and verificaCaso names it in its message from this same function, so they agree.
    return std::max<std::size_t>(std::size_t{1} << 20, 4 * caso.uscita.size());
}

Esecuzione lancia(const Opzioni& opzioni, const dati::Caso& caso, const std::string& ingresso,
                  const fs::path& cartella)
{
    Lancio lancio;
    // Made absolute because the program runs in the case's folder, where a relative path would
    // point elsewhere.
    lancio.eseguibile = fs::absolute(opzioni.eseguibile).string();
    lancio.argomenti = opzioni.argomenti;
    lancio.cartella = cartella.string();
    // Cut by the same rule as in verificaCaso, so the number of pieces given can be used as an
    // index there.
    lancio.pezzi = pezziDiIngresso(ingresso, opzioni.tuttoInsieme);
    lancio.secondi = opzioni.tempo;
    lancio.limiteUscita = limiteUscita(caso);
    lancio.memoria = opzioni.memoria;
    return esegui(lancio);
}

// A fresh working folder with the case's files; empty if it cannot be made.
fs::path preparaCartella(const dati::Caso& caso, std::string& problema)
{
    const std::string base = cartellaTemporanea();
    if (base.empty()) {
        problema = "non si crea una cartella temporanea";
        return {};
    }
    const fs::path cartella = base;
    std::error_code errore;
    // Binary, or Windows would write each newline as CR LF and change the case's data.
    for (const auto& [nome, contenuto] : caso.file) {
        std::ofstream file(cartella / nome, std::ios::binary);
        file << contenuto;
        if (!file)
            problema = "non si scrive il file " + nome + " del caso";
    }
    for (const auto& nome : caso.cartelle)
        fs::create_directory(cartella / nome, errore);
    // The target comes first, then the link. Errors with folders and links go into errore and do
    // not set problema.
    for (const auto& [nome, destinazione] : caso.collegamenti)
        fs::create_symlink(destinazione, cartella / nome, errore);
    return cartella;
}

// Runs the case in a folder of its own, judges how the run ended and, if the program exited by
// itself, its output, status and files, in that order. Only a failed case gets the advice at the
// end, which may take a second run.
Risultato verificaCaso(const Opzioni& opzioni, const dati::Caso& caso)
{
    Risultato risultato;
    risultato.nome = caso.nome;
    risultato.informativo = caso.libero;
    risultato.statoAtteso = caso.stato;
    const std::vector<std::string> pezzi = pezziDiIngresso(caso.ingresso, opzioni.tuttoInsieme);
    risultato.righeIngresso = pezzi.size();
    // The first failure gives the verdict and the later ones become details, so the order of the
    // checks below decides what the student reads first.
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
    if (cartella.empty() || !problema.empty()) {
        fallisce("non_avviato", problema);
        return risultato;
    }
    const Esecuzione esecuzione = lancia(opzioni, caso, caso.ingresso, cartella);
    risultato.errori = esecuzione.errori;
    // How many lines of input had been given when the byte at dove came.
    auto dateFinA = [&](std::size_t dove) {
        std::size_t date = esecuzione.date;
        // Searched from the end for the last block that began at or before the byte. With the
        // pairs (0, 0) and (40, 2), byte 45 gives 2 and byte 39 gives 0. With no output at all the
        // total stays.
        for (auto voce = esecuzione.dateA.rbegin(); voce != esecuzione.dateA.rend(); ++voce)
            if (voce->first <= dove) {
                date = voce->second;
                break;
            }
        return date;
    };
    // The lines given by the time of the last output. A difference found further down replaces it
    // with an earlier point.
    risultato.righeDate = dateFinA(esecuzione.uscita.size());

    using Fine = Esecuzione::Fine;
    // A stream writes 10 as "10", where std::to_string would give "10.000000".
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
        // Processor time tells waiting from looping. Of 10 s, less than 2.5 s of computing counts
        // as waiting for something.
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
    // Output, status and files are judged only after a normal exit. A run cut short would differ
    // in them anyway and bury the real cause.
    const bool terminato = esecuzione.fine == Fine::uscito;
    if (terminato) {
        const dati::Confronto confronto = dati::confronta(caso.uscita, esecuzione.uscita, modo);
        if (confronto.anticipato)
            risultato.note.push_back("la pulizia dello schermo o la pausa arrivano prima di testo scritto prima di "
                                     "loro, rimasto nel buffer dell'uscita: in una console l'ordine è giusto; "
                                     "fflush(stdout) prima di system() lo rende giusto ovunque");
        if (!confronto.uguali) {
            Differenza& differenza = risultato.differenza;
            const std::string& atteso = caso.uscita;
            const std::size_t dove = confronto.atteso;
            // The newlines before the difference, plus one. With "ab\ncd\n" expected and dove at
            // 4, the line is 2 and the column 4 - 3 + 1 = 2.
            differenza.riga = 1 + static_cast<std::size_t>(std::count(atteso.begin(), atteso.begin() + dove, '\n'));
            // rfind's npos + 1 is 0: the first line.
            const std::size_t inizioRiga = dove == 0 ? 0 : atteso.rfind('\n', dove - 1) + 1;
            differenza.colonna = dove - inizioRiga + 1;
            differenza.attesa = rigaDi(atteso, dove);
            // allineato is read at the offset found in the expected text, unlike ottenuto, which
            // goes with confronto.dove.
            differenza.ottenuta = rigaDi(confronto.allineato, dove);
            // The byte before the start of this line is the newline of the one above, so rigaDi
            // gives that whole line.
            if (inizioRiga > 0) {
                differenza.conPrima = true;
                differenza.prima = rigaDi(atteso, inizioRiga - 1);
            }
            risultato.conDifferenza = true;
            fallisce("uscita_diversa", "uscita diversa alla riga " + std::to_string(differenza.riga) +
                                           ", colonna " + std::to_string(differenza.colonna));
            // Counts up to the byte that differs, so the report lists the answers given before the
            // dialogue went wrong and not those of the rest of the run.
            const std::size_t date = dateFinA(confronto.dove);
            risultato.righeDate = date;

            // The causes that students commonly meet.
            if (modo != dati::Modo::windows && uguale(atteso, dati::senzaCR(esecuzione.uscita)))
                risultato.suggerimenti.push_back(
                    "cambiano solo i fine riga: il programma va a capo con \\r\\n (CR LF), dove è atteso il "
                    "solo \\n");
            else if (uguale(senzaSpaziInFondo(atteso), senzaSpaziInFondo(confronto.ottenuto)))
                risultato.suggerimenti.push_back(
                    "cambiano solo gli spazi in fondo alle righe: ogni messaggio finisce come quello atteso, "
                    "spazi compresi");
            // The size is tested first, since the difference may lie at the end of the expected
            // output, where there is no byte to read.
            if (dove < atteso.size() && atteso[dove] == '\x92' &&
                confronto.ottenuto.compare(confronto.dove, 3, "\xe2\x80\x99") == 0)
                risultato.suggerimenti.push_back(
                    "il programma scrive ’ in UTF-8 (i tre byte \\xe2\\x80\\x99), dove è atteso il solo byte "
                    "\\x92 della codifica Windows-1252: nella stringa si scrive \\x92");
        }
        // A status left to the programmer fails the case only with --tutti; without it a different
        // one becomes a note.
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
            // A file that cannot be read leaves lasciato empty and is compared as such, so the
            // other checks go on.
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
            // The link itself is looked at, not its target, so a link that leads nowhere still
            // counts as present.
            if (fs::exists(fs::symlink_status(cartella / nome, errore)))
                fallisce("file_diverso", nome + " non doveva esserci");
        }
    }
    std::error_code errore;
    // Only now, as the checks above read the files left there. The error code keeps a file still
    // in use from turning into an exception that would end the thread.
    fs::remove_all(cartella, errore);

    if (!risultato.superato) {
        // Bounded by both numbers, so the index stays inside pezzi whatever the count says.
        for (std::size_t i = 0; i < risultato.righeDate && i < pezzi.size(); i++)
            risultato.risposte.push_back(pezzi[i]);
        if (conVirgola(caso.ingresso))
            risultato.suggerimenti.push_back(
                "una risposta ha la virgola in un numero reale: la lettura di un reale (%f) si ferma alla "
                "virgola, che resta da leggere");
        // Several answers on one line: a program that reads a line per
        // answer takes them as one. Run again, one answer a line, to know.
        const bool suUnaRiga = std::any_of(pezzi.begin(), pezzi.end(), piuRisposte);
        // Only the failures that a misread answer can bring about. A crash or a missing file does
        // not lead to a second run.
        if (suUnaRiga && (risultato.esito == "uscita_diversa" || risultato.esito == "stato_errato" ||
                          risultato.esito == "tempo_scaduto" || risultato.esito == "troppa_uscita")) {
            std::istringstream parole(caso.ingresso);
            std::string parola;
            std::string unaPerRiga;
            // "3 4\n5" becomes "3\n4\n5\n": the same answers in the same order.
            while (parole >> parola)
                unaPerRiga += parola + '\n';
            std::string problemaAncora;
            // A new folder, because the first run may have changed the case's files.
            const fs::path altra = preparaCartella(caso, problemaAncora);
            if (!altra.empty()) {
                const Esecuzione ancora = lancia(opzioni, caso, unaPerRiga, altra);
                // The same rule as for the first run, so the advice appears only where the program
                // would have passed.
                const bool statoGiusto = ancora.stato == caso.stato || (caso.statoLibero && !opzioni.tutti);
                if (ancora.fine == Fine::uscito && uguale(caso.uscita, ancora.uscita) && statoGiusto)
                    risultato.suggerimenti.push_back(
                        "più risposte su una riga sono lette come una sola: il programma legge una riga per "
                        "risposta (fgets, gets, getline), e con una risposta per riga passa; una lettura come "
                        "scanf(\"%d\") prende le risposte una alla volta");
                fs::remove_all(altra, errore);
            }
        }
    }
    return risultato;
}

bool coloreAttivo(const Opzioni& opzioni)
{
    // A choice made on the command line wins over both NO_COLOR and the kind of output.
    if (opzioni.colore != "auto")
        return opzioni.colore == "sempre";
    const char* noColor = std::getenv("NO_COLOR");
    // NO_COLOR counts only when it is not empty.
    return (noColor == nullptr || *noColor == '\0') && uscitaSuTerminale();
}

void scriviTesto(const Opzioni& opzioni, const std::vector<Risultato>& risultati, std::ostream& resoconto)
{
    const bool colore = coloreAttivo(opzioni);
    // Without colour the text comes back unchanged, so the callers need not ask.
    auto tinta = [&](const std::string& testo, const char* codice) {
        return colore ? std::string("\x1b[") + codice + "m" + testo + "\x1b[0m" : testo;
    };
    int contati = 0, superati = 0, informativi = 0;
    for (const Risultato& risultato : risultati) {
        // The totals use this rule here, in scriviJson and for the exit status in verifica: a
        // change belongs in all three.
        const bool contato = !risultato.informativo || opzioni.tutti;
        contati += contato;
        superati += contato && risultato.superato;
        informativi += !contato;
        // Green for a pass, red for a failure that counts, yellow for one that does not.
        const char* codice = risultato.superato ? "32" : contato ? "31" : "33";
        resoconto << risultato.nome << ": " << tinta(risultato.descrizione, codice)
                  << (risultato.informativo ? " (informativo)" : "") << '\n';
        // mostrato and finestra want this flag, but the text report does not use it: there the
        // dots show the cut.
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
            // Both lines are windowed on the same column, so the difference falls at a like place
            // in each.
            resoconto << etichetta(etichette[1])
                      << (d.attesa.empty() ? "(l'uscita attesa finisce qui)" : finestra(d.attesa, d.colonna, troncato))
                      << '\n';
            resoconto << etichetta(etichette[2])
                      << (d.ottenuta.empty() ? "(l'uscita finisce qui)" : finestra(d.ottenuta, d.colonna, troncato))
                      << '\n';
        }
        for (const std::string& dettaglio : risultato.dettagli)
            resoconto << "    " << dettaglio << '\n';
        // Left out for a case without input, where there is nothing to list.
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
    // The noun agrees with the first number: "1 caso su 3 superato".
    resoconto << superati << (superati == 1 ? " caso su " : " casi su ") << contati
              << (superati == 1 ? " superato" : " superati");
    if (informativi > 0)
        resoconto << "; " << informativi << (informativi == 1 ? " informativo non contato" : " informativi non contati");
    resoconto << '\n';
}

void scriviJson(const Opzioni& opzioni, const std::vector<Risultato>& risultati, std::ostream& resoconto)
{
    using nlohmann::json;
    int contati = 0, superati = 0, informativi = 0;
    json elenco = json::array();
    for (const Risultato& risultato : risultati) {
        const bool contato = !risultato.informativo || opzioni.tutti;
        contati += contato;
        superati += contato && risultato.superato;
        informativi += !contato;
        // Starts from the cuts made in verificaCaso and is passed to each call below. It goes into
        // the object last, after every text has had its chance to set it.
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
        // The cuts in these were made in verificaCaso, so they are copied as they are.
        voce["dettagli"] = risultato.dettagli;
        voce["suggerimenti"] = risultato.suggerimenti;
        voce["note"] = risultato.note;
        voce["errori"] = mostrato(risultato.errori, troncato);
        voce["troncato"] = troncato;
        elenco.push_back(voce);
    }
    // "casi" is the number of cases run, the sum of those counted and those not; "falliti"
    // concerns the counted ones alone.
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

// Returns 0 if every case that counts has passed and 1 if not. Whatever keeps the check from being
// made is thrown, and main gives 2 for it.
int verifica(const Opzioni& opzioni)
{
    std::vector<dati::Caso> tutti;
    try {
        tutti = dati::leggiCasi(fileDeiCasi(opzioni));
    } catch (const dati::ErroreDati& e) {
        // A fault in the file of cases is reported like a usage error, so main needs no handler of
        // its own for it.
        throw ErroreUso(e.what());
    }
    std::vector<dati::Caso> scelti;
    for (const dati::Caso& caso : tutti) {
        // Dropped before the names are checked, so asking for such a case by name on Windows says
        // that there is none.
        if (caso.soloPosix && suWindows())
            continue;
        // The order is that of the file, not of the options, and a name given twice runs once.
        if (opzioni.soloCasi.empty() ||
            std::find(opzioni.soloCasi.begin(), opzioni.soloCasi.end(), caso.nome) != opzioni.soloCasi.end())
            scelti.push_back(caso);
    }
    for (const std::string& nome : opzioni.soloCasi)
        if (std::none_of(scelti.begin(), scelti.end(), [&](const dati::Caso& caso) { return caso.nome == nome; }))
            throw ErroreUso("nessun caso " + nome + " per l'esercizio " + opzioni.programma);
    // Listing comes before the test of the program, which need not exist or even be named.
    if (opzioni.elenco) {
        for (const dati::Caso& caso : scelti)
            std::cout << caso.nome << (caso.libero ? " (informativo)" : "") << '\n';
        return 0;
    }
    std::error_code errore;
    if (!fs::is_regular_file(opzioni.eseguibile, errore))
        throw ErroreUso("il programma da verificare non c'è: " + opzioni.eseguibile);

    // The cases side by side, each in its own folder, up to the processors.
    std::vector<Risultato> risultati(scelti.size());
    // The next case to take. The increment is atomic and gives back the old value, so each index
    // goes to one thread only.
    std::atomic<std::size_t> prossimo{0};
    auto lavora = [&] {
        // Each thread writes only its own elements of a vector already at full size, so no lock is
        // needed, and the report keeps the order of the cases whichever ends first.
        for (std::size_t i; (i = prossimo++) < scelti.size();)
            risultati[i] = verificaCaso(opzioni, scelti[i]);
    };
    std::vector<std::thread> lavoratori;
    // hardware_concurrency may answer 0 when it cannot tell: one is then the least.
    const std::size_t processori = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t quanti = std::min<std::size_t>(processori, scelti.size());
    // From 1, because this thread works too: with 8 processors and 3 cases, two threads are
    // started. With no cases none is, and lavora returns at once.
    for (std::size_t i = 1; i < quanti; i++)
        lavoratori.emplace_back(lavora);
    lavora();
    // The results may be read only after every thread has ended. A std::thread destroyed while
    // still joinable would also end the whole program.
    for (std::thread& lavoratore : lavoratori)
        lavoratore.join();

    std::ostringstream resoconto;
    if (opzioni.json)
        scriviJson(opzioni, risultati, resoconto);
    else
        scriviTesto(opzioni, risultati, resoconto);
    // The report is composed first and sent in one go. The flush comes before the test, so that a
    // full disk or a closed pipe shows in the stream's state.
    std::cout << resoconto.str() << std::flush;
    if (!std::cout)
        throw std::runtime_error("errore di scrittura del resoconto");
    const bool tuttiSuperati = std::all_of(risultati.begin(), risultati.end(), [&](const Risultato& risultato) {
        // A failed informative case does not spoil the exit status unless --tutti counts it.
        return risultato.superato || (risultato.informativo && !opzioni.tutti);
    });
    return tuttiSuperati ? 0 : 1;
}

}

int main(int argc, char** argv)
{
    // Before any program is started, since a process takes over the error mode of the one that
    // creates it.
    preparaConsole();
    try {
        return verifica(leggiOpzioni(argc, argv));
    } catch (const ErroreUso& e) {
        std::cerr << "verifica: " << e.what() << '\n' << uso;
        return 2;
    } catch (const std::exception& e) {
        // Other failures, such as a report that could not be written, give the same status but
        // without the usage text, which would not help.
        std::cerr << "verifica: " << e.what() << '\n';
        return 2;
    }
}
