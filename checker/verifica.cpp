// verifica - runs a student's own program against every case of one of the
// exercises, as the project's tests hold them, and tells in Italian where
// its dialogue differs.
//
//   verifica <programma> <eseguibile> [opzioni] [-- argomenti]
//   verifica <programma> --classe=<cartella> [--html=<file>] [--csv=<file>] [opzioni]
//   verifica <programma> <soluzione> --registra=<ingressi> --casi-registrati=<file>
//
// The report, in text, is one line per case, "<case>: <verdict>", with the
// details of a failure on lines indented by four blanks, then one line of
// summary. README.md describes it, and the JSON of --formato=json.
//
// This file holds the command line, the choice of the cases and their runs
// side by side; verifica.h names the files of the other jobs.
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "verifica.h"
#include "sistema.h"

namespace fs = std::filesystem;

namespace {

// Goes to standard output when help is asked for and to standard error after a usage error. The
// defaults shown in brackets are only text: the values in force are those Opzioni starts with, and
// the two have to be kept in step.
const char* const uso =
    "uso: verifica <programma> <eseguibile> [opzioni] [-- argomenti]\n"
    "     verifica <programma> --classe=CARTELLA [--html=FILE] [--csv=FILE] [opzioni]\n"
    "     verifica <programma> <soluzione> --registra=INGRESSI --casi-registrati=FILE\n"
    "  --elenco                elenca i casi del programma\n"
    "  --caso=NOME             esegue solo il caso NOME (anche più volte)\n"
    "  --tempo=SECONDI         il tempo di calcolo concesso a ogni caso (10)\n"
    "  --tutti                 conta anche i casi lasciati al programmatore\n"
    "  --formato=testo|json|junit|gradescope\n"
    "                          il formato del resoconto (testo)\n"
    "  --casi=CARTELLA         i casi di CARTELLA/<programma>.casi, al posto di quelli del progetto\n"
    "  --casi-aggiunti=CARTELLA\n"
    "                          i casi di CARTELLA/<programma>.casi, dopo quelli del progetto\n"
    "  --classe=CARTELLA       i programmi di una classe: uno per studente, o una cartella per studente\n"
    "  --html=FILE, --csv=FILE con --classe, la tabella della classe anche come pagina web e come CSV\n"
    "  --registra=INGRESSI     registra i casi dalla soluzione: un caso per riga di INGRESSI\n"
    "  --casi-registrati=FILE  il file dei casi registrati\n"
    "  --colore=auto|sempre|mai\n"
    "  --ingresso=righe|tutto  le risposte una riga alla volta (righe) o tutte insieme\n"
    "  --memoria=MB            la memoria concessa al programma (512; 0: nessun limite)\n"
    "  -h, --help, --aiuto     questo aiuto\n";


// Reads the whole value as a number up to 1000000, with 0 accepted only where zeroAmmesso says so.
// "0.5" passes and "10s" does not.
double numeroPositivo(const std::string& nome, const std::string& valore, bool zeroAmmesso)
{
    char* fine = nullptr;
    const double numero = std::strtod(valore.c_str(), &fine);
    // An empty value needs its own test, because strtod would leave fine on the final zero and
    // give 0. Written as !(numero >= 0), the test refuses NaN too, and the upper limit refuses
    // infinity.
    if (valore.empty() || *fine != '\0' || !(numero >= 0) || (!zeroAmmesso && numero == 0) || numero > 1e6)
        throw ErroreUso(nome + " vuole un numero " + (zeroAmmesso ? "da 0 in su" : "maggiore di 0") +
                        ", non: " + valore);
    return numero;
}

// Fills Opzioni from the command line, then checks the combinations once all the arguments are
// known, so the order of the options does not matter. Errors leave as ErroreUso, which main prints
// with the usage.
Opzioni leggiOpzioni(int argc, char** argv)
{
    Opzioni opzioni;
    std::vector<std::string> posizionali;
    // Gives the value back when it is one of the admitted words, compared exactly, and throws
    // otherwise.
    auto scelta = [](const std::string& nome, const std::string& valore,
                     std::initializer_list<const char*> ammessi) {
        for (const char* ammesso : ammessi)
            if (valore == ammesso)
                return valore;
        throw ErroreUso("valore non ammesso per " + nome + ": " + valore);
    };
    // Builds the table entry of an option that takes a path. The name is copied into the inner
    // function, which outlives this call, while valore stays a reference to the field of opzioni
    // that is to be filled.
    auto percorso = [](const std::string& nome, std::string& valore) {
        return dati::Opzione{nome, true, [nome, &valore](const std::string& dato) {
                                 if (dato.empty())
                                     throw ErroreUso(nome + " vuole il nome di un file o di una cartella");
                                 valore = dato;
                             }};
    };
    // The entries write straight into opzioni by reference, so the table must not be used after
    // opzioni is gone.
    const std::vector<dati::Opzione> tabella = {
        {"--aiuto", false,
         [](const std::string&) {
             std::cout << uso;
             std::exit(0);
         }},
        dati::interruttore("--elenco", opzioni.elenco),
        dati::interruttore("--tutti", opzioni.tutti),
        {"--caso", true, [&](const std::string& valore) { opzioni.soloCasi.push_back(valore); }},
        {"--tempo", true, [&](const std::string& valore) { opzioni.tempo = numeroPositivo("--tempo", valore, false); }},
        {"--formato", true,
         [&](const std::string& valore) {
             const std::string formato = scelta("--formato", valore, {"testo", "json", "junit", "gradescope"});
             opzioni.formato = formato == "json"         ? Formato::json
                               : formato == "junit"      ? Formato::junit
                               : formato == "gradescope" ? Formato::gradescope
                                                         : Formato::testo;
         }},
        percorso("--casi", opzioni.cartellaCasi),
        percorso("--casi-aggiunti", opzioni.casiAggiunti),
        percorso("--classe", opzioni.classe),
        percorso("--html", opzioni.html),
        percorso("--csv", opzioni.csv),
        percorso("--registra", opzioni.registra),
        percorso("--casi-registrati", opzioni.casiRegistrati),
        {"--colore", true,
         [&](const std::string& valore) { opzioni.colore = scelta("--colore", valore, {"auto", "sempre", "mai"}); }},
        {"--ingresso", true,
         [&](const std::string& valore) {
             // Once scelta has refused other words, anything that is not "tutto" is "righe".
             opzioni.tuttoInsieme = scelta("--ingresso", valore, {"righe", "tutto"}) == "tutto";
         }},
        {"--memoria", true,
         [&](const std::string& valore) {
             // Whole megabytes: the conversion drops the fraction, so 1.5 becomes 1.
             opzioni.memoria = static_cast<std::size_t>(numeroPositivo("--memoria", valore, true));
         }},
    };
    for (int i = 1; i < argc; i++) {
        const std::string argomento = argv[i];
        // Help ends the process at once, before the later arguments are looked at. The short -h
        // has to be caught here, since with a single dash it would be taken as a positional
        // argument below.
        if (argomento == "-h" || argomento == "--help" || argomento == "--aiuto") {
            std::cout << uso;
            std::exit(0);
        }
        if (argomento == "--") {
            // Everything after the two dashes belongs to the student's program, even words that
            // look like options of the checker.
            opzioni.argomenti.assign(argv + i + 1, argv + argc);
            break;
        }
        // Only two dashes make an option: a word such as "-x" is counted among the positional
        // arguments.
        if (argomento.compare(0, 2, "--") != 0) {
            posizionali.push_back(argomento);
            continue;
        }
        switch (dati::applica(tabella, argomento)) {
        case dati::Applicata::si:
            break;
        case dati::Applicata::sconosciuta:
            // Without an equals sign the option may be a known one that lacks its value, so the
            // message leaves both possibilities open.
            throw ErroreUso(argomento.find('=') == std::string::npos
                                ? "opzione sconosciuta, o senza il suo valore: " + argomento
                                : "opzione sconosciuta: " + argomento);
        case dati::Applicata::senzaValore:
            throw ErroreUso("opzione sconosciuta, o senza il suo valore: " + argomento);
        case dati::Applicata::conValore:
            throw ErroreUso("l'opzione " + dati::nomeDi(argomento) + " non prende valori");
        }
    }
    const bool classe = !opzioni.classe.empty();
    if ((!opzioni.html.empty() || !opzioni.csv.empty()) && !classe)
        throw ErroreUso("--html e --csv vanno con --classe");
    // The two tests differ exactly when one option is given and the other is not.
    if (opzioni.registra.empty() != opzioni.casiRegistrati.empty())
        throw ErroreUso("--registra e --casi-registrati vanno insieme");
    if (classe && (!opzioni.registra.empty() || opzioni.formato != Formato::testo))
        throw ErroreUso("con --classe il resoconto è in testo, con --html e --csv in più");
    if (!opzioni.cartellaCasi.empty() && !opzioni.casiAggiunti.empty())
        throw ErroreUso("--casi e --casi-aggiunti non vanno insieme: --casi sostituisce i casi del progetto");
    // A class or a list needs only the exercise. A single run needs the program too, and recording
    // needs the solution in the same place. The list also accepts a second argument, so --elenco
    // can be added to a complete command.
    const std::size_t attesi = classe || opzioni.elenco ? 1 : 2;
    if (posizionali.size() != attesi && !(opzioni.elenco && posizionali.size() == 2))
        throw ErroreUso(classe ? "con --classe serve solo il nome dell'esercizio"
                               : "servono il nome dell'esercizio e il programma da verificare");
    // The count checked above guarantees that the first argument exists.
    opzioni.programma = posizionali[0];
    if (posizionali.size() == 2)
        opzioni.eseguibile = posizionali[1];
    return opzioni;
}

// The file of cases of the program: in --casi, or beside the checker, or
// where the package installs them.
fs::path fileDeiCasi(const Opzioni& opzioni)
{
    // Folders in order of preference: the first that holds the file wins. With --casi the usual
    // two are not searched at all.
    std::vector<fs::path> cartelle;
    if (!opzioni.cartellaCasi.empty())
        cartelle.emplace_back(opzioni.cartellaCasi);
    else {
        const fs::path qui = cartellaEseguibile();
        cartelle.push_back(qui / "casi");
        cartelle.push_back(qui / VERIFICA_CASI_INSTALLATI);
    }
    for (const fs::path& cartella : cartelle) {
        const fs::path file = cartella / (opzioni.programma + ".casi");
        if (fs::is_regular_file(file))
            return file;
    }
    // From here on only the error message is prepared, with the exercises that could have been
    // named.
    std::string noti;
    for (const fs::path& cartella : cartelle) {
        // With an error code, a folder that does not exist is an empty list and not an exception.
        std::error_code errore;
        std::vector<std::string> nomi;
        for (const auto& voce : fs::directory_iterator(cartella, errore))
            if (voce.path().extension() == ".casi")
                nomi.push_back(voce.path().stem().string());
        // A directory is read in no fixed order, so the names are sorted to give the same message
        // each time.
        std::sort(nomi.begin(), nomi.end());
        for (const std::string& nome : nomi)
            noti += (noti.empty() ? "" : ", ") + nome;
        // The first folder that has any cases is enough for the list; going on could name an
        // exercise twice.
        if (!noti.empty())
            break;
    }
    throw ErroreUso("nessun caso per l'esercizio " + opzioni.programma + " in " + cartelle.front().string() +
                    (noti.empty() ? "" : "; gli esercizi sono: " + noti));
}

// What was handed in, when it is not a program to run here: a folder, a
// source file, a program for Windows. The hand-in told for what it is.
void controllaConsegna(const std::string& eseguibile)
{
    // With the error code a missing file gives a status that is not a regular file, and the tests
    // below choose the message.
    std::error_code errore;
    const fs::file_status stato = fs::status(eseguibile, errore);
    // A folder is told apart before the test for a regular file, which would report it as missing.
    if (fs::is_directory(stato))
        throw std::runtime_error(eseguibile + " è una cartella: va dato il programma compilato che c'è dentro");
    if (!fs::is_regular_file(stato))
        throw ErroreUso("il programma da verificare non c'è: " + eseguibile);
    const fs::path percorso(eseguibile);
    const std::string estensione = percorso.extension().string();
    // Eight bytes are the length of "#include", so a source is recognised even under another
    // extension. One that opens with a comment is known by its extension alone.
    const std::string inizio = inizioDelFile(percorso, 8);
    // Not a usage error: the line alone, without the usage after it.
    if (estensione == ".c" || estensione == ".cpp" || estensione == ".cc" || estensione == ".cxx" ||
        inizio == "#include") {
        const std::string nome = percorso.filename().string();
        throw std::runtime_error(eseguibile + " è un sorgente: compilalo prima, per esempio con `" +
                                 (estensione == ".c" ? "gcc " : "g++ ") + nome + " -o " + percorso.stem().string() +
                                 (suWindows() ? ".exe" : "") + "`");
    }
    // MZ are the first two bytes of a Windows executable. On Windows the test is skipped, since
    // there it is the program expected.
    if (!suWindows() && inizio.compare(0, 2, "MZ") == 0)
        throw std::runtime_error(eseguibile + " non è un programma per questo sistema: è un programma per Windows "
                                              "(.exe); va compilato qui");
}

// The cases of the program, with the teacher's added ones after them.
std::vector<dati::Caso> leggiTuttiICasi(const Opzioni& opzioni)
{
    try {
        std::vector<dati::Caso> casi = dati::leggiCasi(fileDeiCasi(opzioni));
        if (!opzioni.casiAggiunti.empty()) {
            const fs::path file = fs::path(opzioni.casiAggiunti) / (opzioni.programma + ".casi");
            if (!fs::is_regular_file(file))
                throw ErroreUso("nessun caso per l'esercizio " + opzioni.programma + " in " + opzioni.casiAggiunti);
            for (dati::Caso& caso : dati::leggiCasi(file)) {
                // Names must be unique because --caso chooses by name and the report tells cases
                // apart by it. Since casi grows as the loop goes on, two added cases with the same
                // name are refused too.
                if (std::any_of(casi.begin(), casi.end(), [&](const dati::Caso& altro) { return altro.nome == caso.nome; }))
                    throw ErroreUso(file.string() + ": il caso " + caso.nome +
                                    " ha il nome di un caso del progetto: dagli un altro nome");
                casi.push_back(std::move(caso));
            }
        }
        return casi;
    } catch (const dati::ErroreDati& e) {
        // A fault in the data becomes a runtime_error, so main prints its message without the
        // usage text.
        throw std::runtime_error(e.what());
    }
}

// Returns the exit status: 0 when every counted case passes, 1 otherwise. Failures of the checker
// leave as exceptions. The options are taken by value because the folders to hide are added to
// them here.
int verifica(Opzioni opzioni)
{
    // Recording comes before the cases are read, so it can start for an exercise that has no file
    // of cases yet.
    if (!opzioni.registra.empty()) {
        controllaCartellaTemporanea();
        return registraCasi(opzioni);
    }
    const std::vector<dati::Caso> tutti = leggiTuttiICasi(opzioni);
    // The cases hidden from the programs, and the checker's own folder too,
    // unless the system's programs are there beside it.
    opzioni.nascoste.push_back(fs::absolute(fileDeiCasi(opzioni)).parent_path().string());
    // Made absolute, so the path still names the same folder from another working directory.
    if (!opzioni.casiAggiunti.empty())
        opzioni.nascoste.push_back(fs::absolute(opzioni.casiAggiunti).string());
    const std::string qui = cartellaEseguibile();
    if (qui.compare(0, 5, "/usr/") != 0 && qui.compare(0, 5, "/bin") != 0)
        opzioni.nascoste.push_back(qui);
    // The loop goes over the cases and not over the names asked for, so the order stays that of
    // the file, and a name given twice selects its case once.
    std::vector<dati::Caso> scelti;
    for (const dati::Caso& caso : tutti) {
        if (caso.soloPosix && suWindows())
            continue;
        if (opzioni.soloCasi.empty() ||
            std::find(opzioni.soloCasi.begin(), opzioni.soloCasi.end(), caso.nome) != opzioni.soloCasi.end())
            scelti.push_back(caso);
    }
    // Tested against the chosen cases, so on Windows asking for a POSIX-only case is reported as
    // an unknown name and not silently skipped.
    for (const std::string& nome : opzioni.soloCasi)
        if (std::none_of(scelti.begin(), scelti.end(), [&](const dati::Caso& caso) { return caso.nome == nome; }))
            throw ErroreUso("nessun caso " + nome + " per l'esercizio " + opzioni.programma);
    // The list ends here, before the temporary folder is checked or any program is looked at.
    if (opzioni.elenco) {
        for (const dati::Caso& caso : scelti)
            std::cout << caso.nome << (caso.libero ? " (informativo)" : "") << '\n';
        return 0;
    }
    // Checked once before any case starts, so an unusable TMPDIR gives one message and not a
    // failure for each case.
    controllaCartellaTemporanea();
    if (!opzioni.classe.empty())
        return verificaClasse(opzioni, scelti);
    controllaConsegna(opzioni.eseguibile);

    // Made in full size beforehand: each worker writes only the element of its own index, so no
    // lock is needed and the results stay in the order of the cases, whichever ends first.
    std::vector<Risultato> risultati(scelti.size());
    inParallelo(scelti.size(), [&](std::size_t i) { risultati[i] = verificaCaso(opzioni, scelti[i]); });
    // A failure of the checker in one case gives up the whole report, since a partial one would
    // pass for a verdict. The first in case order is the one told.
    for (const Risultato& risultato : risultati)
        if (!risultato.erroreDellaVerifica.empty())
            throw std::runtime_error(risultato.erroreDellaVerifica);

    // Composed in memory first, so an exception while it is written leaves no half report on
    // standard output.
    std::ostringstream resoconto;
    switch (opzioni.formato) {
    case Formato::testo: scriviResocontoTesto(opzioni, risultati, resoconto); break;
    case Formato::json: scriviResocontoJson(opzioni, risultati, resoconto); break;
    case Formato::junit: scriviJUnit(opzioni, risultati, resoconto); break;
    case Formato::gradescope: scriviGradescope(opzioni, risultati, resoconto); break;
    }
    // The flush brings a failed write, such as a full disk, to light now, while it can still
    // change the exit status.
    std::cout << resoconto.str() << std::flush;
    if (!std::cout)
        throw std::runtime_error("errore di scrittura del resoconto");
    // A failed informative case shows in the results but does not change the exit status, unless
    // --tutti makes it count.
    const bool tuttiSuperati = std::all_of(risultati.begin(), risultati.end(), [&](const Risultato& risultato) {
        return risultato.superato || !contato(opzioni, risultato);
    });
    return tuttiSuperati ? 0 : 1;
}

}

// Calls lavoro once for each index below quanti, from several threads at once, and returns after
// all have ended. What lavoro shares between indices must bear that.
void inParallelo(std::size_t quanti, const std::function<void(std::size_t)>& lavoro)
{
    // No more at once than there are processors free: a case's time is its
    // own computation's. The first failure of the checker's own ends the
    // run, and so does an interruption, which ends every running program.
    std::atomic<std::size_t> prossimo{0};
    std::mutex guasti;
    std::exception_ptr guasto;
    auto lavora = [&] {
        // The interruption is tested first, so no index is taken after it. The atomic increment
        // gives each index to one worker only, and a value of quanti or more ends the loop.
        for (std::size_t i; !interrotto() && (i = prossimo++) < quanti;) {
            try {
                lavoro(i);
            } catch (...) {
                // An exception that left a thread would end the process, so it is caught and kept
                // here. The lock lets only the first one in when several workers fail together.
                std::lock_guard<std::mutex> chiave(guasti);
                if (!guasto)
                    guasto = std::current_exception();
                // No new index is given out from now on, but the cases already running come to
                // their end.
                prossimo = quanti;
            }
        }
    };
    sorvegliaInterruzioni();
    std::vector<std::thread> lavoratori;
    // The calling thread works too, so one thread fewer is started: with 4 processors and 10
    // cases, 3 threads and the caller. With a single case none is started, and with no cases
    // lavora returns at once.
    const std::size_t insieme = std::min<std::size_t>(processoriLiberi(), quanti);
    for (std::size_t i = 1; i < insieme; i++)
        lavoratori.emplace_back(lavora);
    lavora();
    // All threads must be joined before the function goes on: they use its local variables by
    // reference, and after this guasto can be read without the lock.
    for (std::thread& lavoratore : lavoratori)
        lavoratore.join();
    // An interruption comes before a kept failure, which it may itself have caused.
    if (interrotto())
        terminaComeInterrotto();
    // Thrown again in the calling thread, where the handlers of main can reach it.
    if (guasto)
        std::rethrow_exception(guasto);
}

// Whether a result weighs on the verdict: an informative one does so only with --tutti.
bool contato(const Opzioni& opzioni, const Risultato& risultato)
{
    return !risultato.informativo || opzioni.tutti;
}

int main(int argc, char** argv)
{
    // Comes before anything opens a file or a pipe, because on POSIX it fills missing standard
    // streams with /dev/null, and a descriptor opened earlier could take their numbers.
    preparaConsole();
    try {
        // The options are read inside the try as well, so their errors reach the handlers below.
        return verifica(leggiOpzioni(argc, argv));
    } catch (const ErroreUso& e) {
        // Handlers are tried in order, so this one stands before the general one to add the usage
        // text.
        std::cerr << "verifica: " << e.what() << '\n' << uso;
        // Status 2 marks that no verdict was reached, apart from the 0 and 1 that verifica
        // returns.
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "verifica: " << e.what() << '\n';
        return 2;
    }
}
