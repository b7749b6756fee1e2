// Programs run under a real pseudo-terminal, as a user at a console sees them.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Terminale {
    int principale = -1;
    pid_t figlio = -1;
};

Terminale avvia(const char* nome)
{
    Terminale terminale;
    std::string programma = std::string(CARTELLA_PROGRAMMI) + "/" + nome;
    terminale.figlio = forkpty(&terminale.principale, nullptr, nullptr, nullptr);
    if (terminale.figlio == 0) {
        execl(programma.c_str(), programma.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return terminale;
}

// What the program writes until testo appears, or until the time is up.
std::string attendi(const Terminale& terminale, const std::string& testo, int millisecondi)
{
    std::string visto;
    auto scadenza = std::chrono::steady_clock::now() + std::chrono::milliseconds(millisecondi);
    while (visto.find(testo) == std::string::npos) {
        auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(scadenza - std::chrono::steady_clock::now());
        if (resta.count() <= 0)
            break;
        pollfd attesa = {terminale.principale, POLLIN, 0};
        if (poll(&attesa, 1, static_cast<int>(resta.count())) <= 0)
            break;
        char blocco[256];
        ssize_t letti = read(terminale.principale, blocco, sizeof blocco);
        if (letti <= 0)
            break;
        visto.append(blocco, static_cast<std::size_t>(letti));
    }
    return visto;
}

void chiudi(Terminale& terminale)
{
    kill(terminale.figlio, SIGKILL);
    waitpid(terminale.figlio, nullptr, 0);
    close(terminale.principale);
}

TEST(QuattroInFila, FirstPromptIsOnTheScreenBeforeAnythingIsTyped)
{
    Terminale terminale = avvia("quattro_in_fila");
    ASSERT_GT(terminale.figlio, 0);
    std::string visto = attendi(terminale, "GIOCATORE 1 => Inserisci colonna (0-6): ", 5000);
    chiudi(terminale);
    EXPECT_NE(visto.find("###\r\nGIOCATORE 1 => Inserisci colonna (0-6): "), std::string::npos) << visto;
}

}
