// sistema_posix.cpp - what the checker asks of a POSIX system besides running
// a program (sistema.h).
#include "sistema.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

std::string cartellaEseguibile()
{
    std::error_code errore;
    std::filesystem::path percorso = std::filesystem::read_symlink("/proc/self/exe", errore);
    if (errore)
        return ".";
    return percorso.parent_path().string();
}

bool suWindows()
{
    return false;
}

bool uscitaSuTerminale()
{
    return isatty(STDOUT_FILENO) == 1;
}

void preparaConsole()
{
    // A program that has ended no longer takes its input: the write fails,
    // it does not end the checker.
    signal(SIGPIPE, SIG_IGN);
    // A standard stream that the checker was started without is taken by
    // nothing of its own: no pipe of a case lands on it.
    for (int flusso = 0; flusso < 3; flusso++)
        if (fcntl(flusso, F_GETFD) < 0 && errno == EBADF)
            open("/dev/null", flusso == 0 ? O_RDONLY : O_WRONLY);
}

std::string baseTemporanea()
{
    const char* base = std::getenv("TMPDIR");
    return base != nullptr && *base != '\0' ? base : "/tmp";
}

void controllaCartellaTemporanea()
{
    const std::string base = baseTemporanea();
    struct stat dati {};
    if (stat(base.c_str(), &dati) != 0)
        throw std::runtime_error("la cartella temporanea " + base + " non esiste (TMPDIR): " + std::strerror(errno));
    if (!S_ISDIR(dati.st_mode))
        throw std::runtime_error("la cartella temporanea " + base + " non è una cartella (TMPDIR)");
    if (access(base.c_str(), W_OK | X_OK) != 0)
        throw std::runtime_error("nella cartella temporanea " + base + " non si scrive (TMPDIR)");
}

std::string cartellaTemporanea()
{
    std::string modello = baseTemporanea() + "/verifica.XXXXXX";
    if (mkdtemp(modello.data()) == nullptr)
        return "";
    return modello;
}

void rimuoviCartella(const std::string& cartella)
{
    // A folder that the program left without permissions is opened again
    // first: the checker removes what it made.
    std::error_code errore;
    std::filesystem::permissions(cartella, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 errore);
    for (auto voce = std::filesystem::recursive_directory_iterator(cartella, errore);
         !errore && voce != std::filesystem::recursive_directory_iterator(); voce.increment(errore)) {
        if (voce->is_directory(errore) && !voce->is_symlink(errore))
            std::filesystem::permissions(voce->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, errore);
    }
    std::filesystem::remove_all(cartella, errore);
}

unsigned processoriLiberi()
{
    cpu_set_t insieme;
    CPU_ZERO(&insieme);
    if (sched_getaffinity(0, sizeof insieme, &insieme) == 0 && CPU_COUNT(&insieme) > 0)
        return static_cast<unsigned>(CPU_COUNT(&insieme));
    return std::max(1u, std::thread::hardware_concurrency());
}
