// imprevisti - one program met by what seldom happens to it, and how it ends.
//
//   imprevisti --programma=PATH [--emulatore=PATH] --caso=CASE [options of a case]
//              [--errori=TEXT] [--inizio-errori=TEXT] [--limite-file=BYTES]
//              [--attesa-uscita=TEXT]
//
// The options of a case are the case model's (casi/casi.h): here its input,
// its output, its status and the files it expects. TEXT may hold the escapes
// \n \t \r \\ and \xHH. The cases:
//   presa_interrotta  standard input is a connected TCP socket: its other end
//                     sends --ingresso, waits until the program waits for
//                     more (or, with --attesa-uscita, as under Wine, where
//                     the program's sleep cannot be seen, until standard
//                     output holds that TEXT), and resets the connection
//   uscita_limitata   standard input a file of --ingresso, standard output a
//                     file, the size of a file limited to --limite-file bytes
//                     and SIGXFSZ ignored: standard output holds the start of
//                     what the program writes with no limit, and less of it
//   file_illeggibile  in a folder of its own, where numeri.txt exists and
//                     can be written but not read, the program runs with
//                     standard input a file of --ingresso; as root, it runs as
//                     the user nobody, for whom the rights of the file hold;
//                     afterwards the folder holds what --atteso says
// The run must end with status --stato and standard output --uscita (where
// given); standard error must be --errori (empty by default), or, with
// --inizio-errori, one line that begins with it (the cause's words are the
// system's own).
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include "avvio.h"
#include "cartella.h"
#include "casi.h"
#include "strumenti.h"

namespace fs = std::filesystem;

namespace {

struct Opzioni {
    std::string programma;
    std::string emulatore; // runs "emulatore programma", as under Wine
    // Which of the tool's cases runs.
    std::string caso;
    // What it expects: the input, the output, the status and the files.
    dati::Caso atteso;
    std::string errori;
    bool soloInizio = false;
    std::string attesaUscita;
    int limiteFile = 0;
};

struct Cartella {
    fs::path percorso;

    Cartella()
    {
        char modello[] = "/tmp/imprevisti.XXXXXX";
        if (mkdtemp(modello) == nullptr)
            errore("cannot make a temporary directory");
        percorso = modello;
    }
    ~Cartella()
    {
        std::error_code ignorato;
        fs::remove_all(percorso, ignorato);
    }
};

int fallimenti = 0;

void verifica(bool condizione, const std::string& cosa)
{
    if (condizione)
        return;
    std::cout << "FAILED: " << cosa << '\n';
    fallimenti++;
}

void verificaTesto(const std::string& visto, const std::string& atteso, const std::string& cosa)
{
    verifica(visto == atteso, cosa + " is\n  " + visibile(visto, 3000, false) + "\nexpected\n  " +
                                  visibile(atteso, 3000, false));
}

// Standard output and standard error of a run, from their files.
struct Esito {
    Fine fine;
    std::string uscita;
    std::string errori;
};

// The run, with durante done while it runs.
Esito esegui(Avvio avvio, const Cartella& cartella, const std::function<void(Processo&)>& durante = {})
{
    avvio.uscita = suFile((cartella.percorso / "uscita").string());
    avvio.errori = suFile((cartella.percorso / "errori").string());
    Esito esito;
    {
        Processo processo(avvio);
        if (durante)
            durante(processo);
        esito.fine = processo.attendiFine();
    }
    esito.uscita = leggiTutto(cartella.percorso / "uscita");
    esito.errori = leggiTutto(cartella.percorso / "errori");
    return esito;
}

void verificaFine(const Opzioni& opzioni, const Esito& esito)
{
    const dati::Caso& atteso = opzioni.atteso;
    verifica(esito.fine.conStato(atteso.stato),
             "the program " + esito.fine.descrivi() + ", expected exit status " + std::to_string(atteso.stato));
    if (atteso.conUscita)
        verificaTesto(esito.uscita, atteso.uscita, "standard output");
    if (!opzioni.soloInizio) {
        verificaTesto(esito.errori, opzioni.errori, "standard error");
        return;
    }
    const bool unaRiga = !esito.errori.empty() && esito.errori.find('\n') == esito.errori.size() - 1;
    verifica(unaRiga && esito.errori.compare(0, opzioni.errori.size(), opzioni.errori) == 0,
             "standard error is\n  " + visibile(esito.errori, 3000, false) + "\nexpected one line that begins\n  " +
                 visibile(opzioni.errori, 3000, false));
}

// The program's standard input is the tool's own, made a socket connected
// over the loopback to the end the tool keeps.
int presaPerIngresso()
{
    const int ascolto = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in indirizzo{};
    indirizzo.sin_family = AF_INET;
    indirizzo.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t lunghezza = sizeof indirizzo;
    auto generico = reinterpret_cast<sockaddr*>(&indirizzo);
    if (ascolto < 0 || bind(ascolto, generico, sizeof indirizzo) != 0 || listen(ascolto, 1) != 0 ||
        getsockname(ascolto, generico, &lunghezza) != 0)
        errore(std::string("cannot listen on the loopback: ") + std::strerror(errno));
    const int programma = socket(AF_INET, SOCK_STREAM, 0);
    if (programma < 0 || connect(programma, generico, sizeof indirizzo) != 0)
        errore(std::string("cannot connect on the loopback: ") + std::strerror(errno));
    const int nostro = accept4(ascolto, nullptr, nullptr, SOCK_CLOEXEC);
    if (nostro < 0 || dup2(programma, STDIN_FILENO) < 0)
        errore(std::string("cannot accept on the loopback: ") + std::strerror(errno));
    close(programma);
    close(ascolto);
    return nostro;
}

int presaInterrotta(const Opzioni& opzioni, const Avvio& avvio)
{
    Cartella cartella;
    const int presa = presaPerIngresso();
    const Esito esito = esegui(avvio, cartella, [&](Processo& processo) {
        close(STDIN_FILENO);
        const std::string& ingresso = opzioni.atteso.ingresso;
        if (send(presa, ingresso.data(), ingresso.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(ingresso.size()))
            errore("cannot send the answers");
        if (opzioni.attesaUscita.empty()) {
            verifica(processo.attendiSonno(), "the program did not wait for more input");
        } else {
            const fs::path uscita = cartella.percorso / "uscita";
            verifica(processo.attendiChe([&] {
                         return leggiTutto(uscita).find(opzioni.attesaUscita) != std::string::npos;
                     }),
                     "standard output did not come to hold --attesa-uscita");
            // A moment for the program to reach its read.
            usleep(300000);
        }
        // A linger of no time: the close resets the connection.
        linger subito = {1, 0};
        setsockopt(presa, SOL_SOCKET, SO_LINGER, &subito, sizeof subito);
        close(presa);
    });
    verificaFine(opzioni, esito);
    return fallimenti == 0 ? 0 : 1;
}

int uscitaLimitata(const Opzioni& opzioni, Avvio avvio)
{
    Cartella cartella;
    scriviTutto(cartella.percorso / "ingresso", opzioni.atteso.ingresso);
    avvio.ingresso = suFile((cartella.percorso / "ingresso").string());
    const Esito libero = esegui(avvio, cartella);
    avvio.file = static_cast<rlim_t>(opzioni.limiteFile);
    avvio.ignorati = {SIGXFSZ};
    const Esito limitato = esegui(avvio, cartella);
    verificaFine(opzioni, limitato);
    verifica(limitato.uscita.size() < libero.uscita.size() && libero.uscita.compare(0, limitato.uscita.size(),
                                                                                      limitato.uscita) == 0,
             "standard output, " + std::to_string(limitato.uscita.size()) + " bytes, is not the start of the " +
                 std::to_string(libero.uscita.size()) + " bytes written with no limit");
    return fallimenti == 0 ? 0 : 1;
}

int fileIlleggibile(const Opzioni& opzioni, Avvio avvio)
{
    Cartella cartella;
    const fs::path numeri = cartella.percorso / "numeri.txt";
    scriviTutto(numeri, "");
    scriviTutto(cartella.percorso / "ingresso", opzioni.atteso.ingresso);
    avvio.ingresso = suFile((cartella.percorso / "ingresso").string());
    avvio.cartella = cartella.percorso.string();
    if (geteuid() == 0) {
        // Root reads any file: the program runs as nobody, from a copy that
        // nobody can run wherever the build lies, in a folder it may use.
        const fs::path copia = cartella.percorso / fs::path(avvio.programma).filename();
        fs::copy_file(avvio.programma, copia);
        fs::permissions(copia, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                   fs::perms::others_read | fs::perms::others_exec);
        fs::permissions(cartella.percorso, fs::perms::all);
        fs::permissions(numeri, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write);
        avvio.programma = copia.string();
        avvio.emulatore = "setpriv";
        avvio.tramite = {"--reuid=65534", "--regid=65534", "--clear-groups", "--"};
    } else {
        fs::permissions(numeri, fs::perms::owner_write);
    }
    // The streams' files stay the tool's: the program only writes to them.
    const Esito esito = esegui(avvio, cartella);
    verificaFine(opzioni, esito);
    fs::permissions(numeri, fs::perms::owner_read | fs::perms::owner_write);
    // The tool's own files lie beside numeri.txt: only what the case expects is checked.
    for (const dati::FileSbagliato& file : dati::controllaCartella(opzioni.atteso, cartella.percorso))
        verificaTesto(file.ottenuto, file.atteso, file.nome);
    return fallimenti == 0 ? 0 : 1;
}

}

int main(int argc, char** argv)
{
    Opzioni opzioni;
    const std::vector<Opzione> tabella = {
        testo("--programma", opzioni.programma),
        testo("--emulatore", opzioni.emulatore),
        testo("--caso", opzioni.caso),
        decodificato("--errori", opzioni.errori),
        decodificato("--attesa-uscita", opzioni.attesaUscita),
        conValore("--inizio-errori", [&](const std::string& testo) {
            opzioni.errori = decodifica(testo);
            opzioni.soloInizio = true;
        }),
        intero("--limite-file", opzioni.limiteFile),
    };
    leggiOpzioni(argc, argv, tabella, &opzioni.atteso);
    if (opzioni.atteso.stato < 0)
        errore("--stato is required");
    if (opzioni.programma.empty() || opzioni.caso.empty())
        errore("--programma and --caso are required");
    Avvio avvio;
    avvio.programma = opzioni.programma;
    avvio.emulatore = opzioni.emulatore;
    avvio.limite = std::chrono::seconds(20);
    int esito;
    if (opzioni.caso == "presa_interrotta")
        esito = presaInterrotta(opzioni, avvio);
    else if (opzioni.caso == "uscita_limitata")
        esito = uscitaLimitata(opzioni, avvio);
    else if (opzioni.caso == "file_illeggibile")
        esito = fileIlleggibile(opzioni, avvio);
    else
        errore("unknown case " + opzioni.caso);
    if (esito == 0)
        std::cout << opzioni.caso << ": passed\n";
    return esito;
}
