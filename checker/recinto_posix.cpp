// recinto_posix.cpp - bubblewrap around a case's program (recinto.h).
#include "recinto.h"
#include "partenza.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Tries the entries of PATH in order and gives the first match, or an empty string if there is
// none. An empty entry between two colons stands for the current folder: "/usr/bin::/opt" tries
// /usr/bin, then ".", then /opt.
std::string sulPercorso(const std::string& nome)
{
    const char* percorso = std::getenv("PATH");
    std::istringstream cartelle(percorso != nullptr ? percorso : "");
    for (std::string cartella; std::getline(cartelle, cartella, ':');) {
        const std::string file = (cartella.empty() ? "." : cartella) + "/" + nome;
        if (access(file.c_str(), X_OK) == 0)
            return file;
    }
    return "";
}

// The raw wait status, not the exit code: 0 means that the child ended by itself with code 0,
// while a signal or another code gives a nonzero value. A wait cut short by a signal handler is
// taken up again.
int attendi(pid_t figlio)
{
    int stato = 0;
    while (waitpid(figlio, &stato, 0) < 0 && errno == EINTR) {
    }
    return stato;
}

// The folders out of the program's sight: those asked, the homes, the
// temporary folders (the other cases'), each that exists and is not inside
// another.
std::vector<std::string> daNascondere(const std::vector<std::string>& chieste)
{
    std::vector<std::string> candidate = chieste;
    for (const char* variabile : {"HOME", "TMPDIR"})
        if (const char* valore = std::getenv(variabile); valore != nullptr && *valore != '\0')
            candidate.emplace_back(valore);
    for (const char* fissa : {"/home", "/root", "/tmp", "/var/tmp", "/run/user"})
        candidate.emplace_back(fissa);
    std::vector<fs::path> cartelle;
    for (const std::string& candidata : candidate) {
        std::error_code errore;
        // The real path, links resolved, so that comparing names is enough below; a folder that
        // does not exist gives an error and is dropped. The root is left out because every other
        // folder is inside it.
        const fs::path cartella = fs::canonical(candidata, errore);
        if (!errore && fs::is_directory(cartella, errore) && cartella != "/")
            cartelle.push_back(cartella);
    }
    // Compared by component, not by character: /home/ab is not inside /home/a. A folder counts as
    // inside itself, hence the altra != cartella of the caller.
    auto dentro = [](const fs::path& interna, const fs::path& esterna) {
        auto [fine, _] = std::mismatch(esterna.begin(), esterna.end(), interna.begin(), interna.end());
        return fine == esterna.end();
    };
    std::vector<std::string> scelte;
    // With /home/x and /home both candidates, only /home stays. Equal paths do not cover each
    // other, so the search in scelte is what drops the second one.
    for (const fs::path& cartella : cartelle) {
        const bool coperta = std::any_of(cartelle.begin(), cartelle.end(), [&](const fs::path& altra) {
            return altra != cartella && dentro(cartella, altra);
        });
        if (!coperta && std::find(scelte.begin(), scelte.end(), cartella.string()) == scelte.end())
            scelte.push_back(cartella.string());
    }
    return scelte;
}

// The folders between a hidden folder and percorso, outermost first.
std::vector<std::string> tappeNascoste(const std::string& percorso, const std::vector<std::string>& nascoste)
{
    std::vector<std::string> tappe;
    // Climbs from the parent up to the nearest hidden folder: /home/x/casi/prog with /home hidden
    // gives /home/x, then /home/x/casi. Reaching the root without meeting one gives an empty list,
    // as nothing has to be made again. The match is on the exact text, so both sides must be
    // canonical.
    for (fs::path tappa = fs::path(percorso).parent_path(); tappa.has_relative_path(); tappa = tappa.parent_path()) {
        if (std::find(nascoste.begin(), nascoste.end(), tappa.string()) != nascoste.end()) {
            std::reverse(tappe.begin(), tappe.end());
            return tappe;
        }
        tappe.push_back(tappa.string());
    }
    return {};
}

}

const Recinto& recinto()
{
    // A static local, so the trial runs once, at the first call, and later calls get the same
    // answer.
    static const Recinto trovato = [] {
        Recinto recinto;
        recinto.bwrap = sulPercorso("bwrap");
        if (recinto.bwrap.empty())
            return recinto;
        const int nulla = open("/dev/null", O_RDWR | O_CLOEXEC);
        Partenza prova;
        prova.parole = {recinto.bwrap, "--die-with-parent", "--unshare-pid", "--ro-bind", "/", "/",
                        "--dev",       "/dev",              "--proc",        "/proc",    "true"};
        prova.flussi[0] = prova.flussi[1] = prova.flussi[2] = nulla;
        const PartenzaPronta pronta(prova);
        const Avviato avviato = avvia(pronta);
        close(nulla);
        // A failed start has no child to wait for, so the wait comes second. When the trial fails
        // bwrap keeps its path: only disponibile tells whether it can be used.
        recinto.disponibile = avviato.riuscito() && attendi(avviato.pid) == 0;
        return recinto;
    }();
    return trovato;
}

// bubblewrap applies its mounts in the order of the words: the whole system read-only, empty
// folders over the hidden ones, the steps inside them, and last the program and its folder. Hidden
// folders mounted after those two would cover them again.
std::vector<std::string> nelRecinto(const Recinto& recinto, const std::string& programma,
                                    const std::string& cartella, const std::vector<std::string>& nascoste,
                                    int notizie)
{
    std::error_code errore;
    const std::string file = fs::weakly_canonical(programma, errore).string();
    const std::string suaCartella = fs::weakly_canonical(cartella, errore).string();
    std::vector<std::string> parole = {recinto.bwrap, "--die-with-parent", "--unshare-pid", "--ro-bind", "/", "/",
                                       "--dev", "/dev", "--proc", "/proc", "--json-status-fd",
                                       std::to_string(notizie)};
    // Run by root, bubblewrap would leave the program root's powers, above
    // every permission.
    if (geteuid() == 0)
        parole.insert(parole.end(), {"--cap-drop", "ALL"});
    const std::vector<std::string> tutte = daNascondere(nascoste);
    // --perms holds only for the operation right after it, so it is repeated for each folder.
    for (const std::string& nascosta : tutte)
        parole.insert(parole.end(), {"--perms", "0555", "--tmpfs", nascosta});
    // The folders on the way to the program and to its own folder, made in
    // a hidden one, are not writable either.
    for (const std::string& dove : {file, suaCartella})
        for (const std::string& tappa : tappeNascoste(dove, tutte))
            parole.insert(parole.end(), {"--perms", "0555", "--dir", tappa});
    // bubblewrap's own memory is the program's too: its limit on the address
    // space stays the program's, and bubblewrap needs little.
    parole.insert(parole.end(),
                  {"--ro-bind", file, file, "--bind", suaCartella, suaCartella, "--chdir", suaCartella, "--", file});
    return parole;
}

int eseguibile(const std::string& programma)
{
    if (access(programma.c_str(), X_OK) != 0)
        return errno;
    std::ifstream file(programma, std::ios::binary);
    char inizio[4] = {};
    file.read(inizio, sizeof inizio);
    const std::string testa(inizio, static_cast<std::size_t>(file.gcount()));
    // The literal is split because E is a hexadecimal digit and would be taken into the \x escape.
    // A file shorter than four bytes gives a shorter testa, and an empty one ends as ENOEXEC.
    return testa == "\x7f" "ELF" || testa.compare(0, 2, "#!") == 0 ? 0 : ENOEXEC;
}

