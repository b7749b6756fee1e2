// verifica - runs a student's own program against every case of one of the
// exercises, as the project's tests hold them, and tells in Italian where
// its dialogue differs.
//
//   verifica <programma> <eseguibile> [opzioni] [-- argomenti]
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

const char* const uso =
    "uso: verifica <programma> <eseguibile> [opzioni] [-- argomenti]\n"
    "  --elenco                elenca i casi del programma\n"
    "  --caso=NOME             esegue solo il caso NOME (anche più volte)\n"
    "  --tempo=SECONDI         il tempo di calcolo concesso a ogni caso (10)\n"
    "  --tutti                 conta anche i casi lasciati al programmatore\n"
    "  --formato=testo|json    il formato del resoconto (testo)\n"
    "  --casi=CARTELLA         i casi di CARTELLA/<programma>.casi\n"
    "  --colore=auto|sempre|mai\n"
    "  --ingresso=righe|tutto  le risposte una riga alla volta (righe) o tutte insieme\n"
    "  --memoria=MB            la memoria concessa al programma (512; 0: nessun limite)\n";


double numeroPositivo(const std::string& nome, const std::string& valore, bool zeroAmmesso)
{
    char* fine = nullptr;
    const double numero = std::strtod(valore.c_str(), &fine);
    if (valore.empty() || *fine != '\0' || !(numero >= 0) || (!zeroAmmesso && numero == 0) || numero > 1e6)
        throw ErroreUso(nome + " vuole un numero " + (zeroAmmesso ? "da 0 in su" : "maggiore di 0") +
                        ", non: " + valore);
    return numero;
}

Opzioni leggiOpzioni(int argc, char** argv)
{
    Opzioni opzioni;
    std::vector<std::string> posizionali;
    for (int i = 1; i < argc; i++) {
        const std::string argomento = argv[i];
        if (argomento == "--") {
            opzioni.argomenti.assign(argv + i + 1, argv + argc);
            break;
        }
        if (argomento.compare(0, 2, "--") != 0) {
            posizionali.push_back(argomento);
            continue;
        }
        const std::size_t uguale = argomento.find('=');
        const std::string nome = argomento.substr(0, uguale);
        const bool conValore = uguale != std::string::npos;
        const std::string valore = conValore ? argomento.substr(uguale + 1) : "";
        auto scelta = [&](std::initializer_list<const char*> ammessi) {
            for (const char* ammesso : ammessi)
                if (valore == ammesso)
                    return valore;
            throw ErroreUso("valore non ammesso per " + nome + ": " + valore);
        };
        const bool interruttore = nome == "--elenco" || nome == "--tutti" || nome == "--aiuto";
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
    std::string noti;
    for (const fs::path& cartella : cartelle) {
        std::error_code errore;
        std::vector<std::string> nomi;
        for (const auto& voce : fs::directory_iterator(cartella, errore))
            if (voce.path().extension() == ".casi")
                nomi.push_back(voce.path().stem().string());
        std::sort(nomi.begin(), nomi.end());
        for (const std::string& nome : nomi)
            noti += (noti.empty() ? "" : ", ") + nome;
        if (!noti.empty())
            break;
    }
    throw ErroreUso("nessun caso per l'esercizio " + opzioni.programma + " in " + cartelle.front().string() +
                    (noti.empty() ? "" : "; gli esercizi sono: " + noti));
}

int verifica(Opzioni opzioni)
{
    std::vector<dati::Caso> tutti;
    try {
        const fs::path file = fileDeiCasi(opzioni);
        tutti = dati::leggiCasi(file);
        // The checker's own folder too, unless the system's programs are
        // there beside it.
        opzioni.nascoste.push_back(fs::absolute(file).parent_path().string());
        const std::string qui = cartellaEseguibile();
        if (qui.compare(0, 5, "/usr/") != 0 && qui.compare(0, 5, "/bin") != 0)
            opzioni.nascoste.push_back(qui);
    } catch (const dati::ErroreDati& e) {
        throw ErroreUso(e.what());
    }
    std::vector<dati::Caso> scelti;
    for (const dati::Caso& caso : tutti) {
        if (caso.soloPosix && suWindows())
            continue;
        if (opzioni.soloCasi.empty() ||
            std::find(opzioni.soloCasi.begin(), opzioni.soloCasi.end(), caso.nome) != opzioni.soloCasi.end())
            scelti.push_back(caso);
    }
    for (const std::string& nome : opzioni.soloCasi)
        if (std::none_of(scelti.begin(), scelti.end(), [&](const dati::Caso& caso) { return caso.nome == nome; }))
            throw ErroreUso("nessun caso " + nome + " per l'esercizio " + opzioni.programma);
    if (opzioni.elenco) {
        for (const dati::Caso& caso : scelti)
            std::cout << caso.nome << (caso.libero ? " (informativo)" : "") << '\n';
        return 0;
    }
    std::error_code errore;
    if (!fs::is_regular_file(opzioni.eseguibile, errore))
        throw ErroreUso("il programma da verificare non c'è: " + opzioni.eseguibile);
    controllaCartellaTemporanea();

    // The cases side by side, each in its own folder, no more at once than
    // there are processors free: a case's time is its own computation's.
    // The first failure of the checker's own ends the run.
    std::vector<Risultato> risultati(scelti.size());
    std::atomic<std::size_t> prossimo{0};
    std::mutex guasti;
    std::exception_ptr guasto;
    auto lavora = [&] {
        for (std::size_t i; !interrotto() && (i = prossimo++) < scelti.size();) {
            try {
                risultati[i] = verificaCaso(opzioni, scelti[i]);
            } catch (...) {
                std::lock_guard<std::mutex> chiave(guasti);
                if (!guasto)
                    guasto = std::current_exception();
                prossimo = scelti.size();
            }
        }
    };
    sorvegliaInterruzioni();
    std::vector<std::thread> lavoratori;
    const std::size_t quanti = std::min<std::size_t>(processoriLiberi(), scelti.size());
    for (std::size_t i = 1; i < quanti; i++)
        lavoratori.emplace_back(lavora);
    lavora();
    for (std::thread& lavoratore : lavoratori)
        lavoratore.join();
    if (interrotto())
        terminaComeInterrotto();
    if (guasto)
        std::rethrow_exception(guasto);

    std::ostringstream resoconto;
    if (opzioni.json)
        scriviResocontoJson(opzioni, risultati, resoconto);
    else
        scriviResocontoTesto(opzioni, risultati, resoconto);
    std::cout << resoconto.str() << std::flush;
    if (!std::cout)
        throw std::runtime_error("errore di scrittura del resoconto");
    const bool tuttiSuperati = std::all_of(risultati.begin(), risultati.end(), [&](const Risultato& risultato) {
        return risultato.superato || (risultato.informativo && !opzioni.tutti);
    });
    return tuttiSuperati ? 0 : 1;
}

}

int main(int argc, char** argv)
{
    preparaConsole();
    try {
        return verifica(leggiOpzioni(argc, argv));
    } catch (const ErroreUso& e) {
        std::cerr << "verifica: " << e.what() << '\n' << uso;
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "verifica: " << e.what() << '\n';
        return 2;
    }
}
