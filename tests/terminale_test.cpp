// Programs run under a real pseudo-terminal, as a user at a console sees them.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>

#include <poll.h>
#include <pty.h>
#include <sys/types.h>
#include <termios.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The parent's side of the pseudo-terminal and the child's pid. Nothing is released automatically:
// a test ends with chiudi, or with close alone once the child has been reaped.
struct Terminale {
    int principale = -1;
    pid_t figlio = -1;
};

// forkpty returns in both processes: the child replaces itself with the program, the parent gets
// the terminal. A failed fork leaves figlio at -1, so callers check it first.
Terminale avvia(const char* nome)
{
    Terminale terminale;
    std::string programma = std::string(CARTELLA_PROGRAMMI) + "/" + nome;
    terminale.figlio = forkpty(&terminale.principale, nullptr, nullptr, nullptr);
    if (terminale.figlio == 0) {
        execl(programma.c_str(), programma.c_str(), static_cast<char*>(nullptr));
        // Reached only if execl fails; _exit skips the exit handlers and stdio buffers inherited
        // from the test process.
        _exit(127);
    }
    return terminale;
}

// What the program writes until testo appears, or until the time is up.
std::string attendi(const Terminale& terminale, const std::string& testo, int millisecondi)
{
    std::string visto;
    auto scadenza = std::chrono::steady_clock::now() + std::chrono::milliseconds(millisecondi);
    // The search covers all the text gathered so far, so a prompt split between two reads is still
    // found.
    while (visto.find(testo) == std::string::npos) {
        // Recomputed at each turn, so that output arriving in pieces cannot extend the total wait.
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
    // figlio must be a positive pid not yet reaped: kill with -1 would signal every process it may
    // reach.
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
    // The terminal turns each newline written into CR LF.
    EXPECT_NE(visto.find("###\r\nGIOCATORE 1 => Inserisci colonna (0-6): "), std::string::npos) << visto;
}


// Waits for the program to end, reading what it writes meanwhile; the exit
// status as waitpid gives it, or -1 when the time is up.
int attendiFine(const Terminale& terminale, std::string& visto, int millisecondi)
{
    auto scadenza = std::chrono::steady_clock::now() + std::chrono::milliseconds(millisecondi);
    for (;;) {
        int stato = 0;
        // WNOHANG gives 0 while the child runs. A match also reaps it, so chiudi must not follow.
        if (waitpid(terminale.figlio, &stato, WNOHANG) == terminale.figlio)
            return stato;
        if (std::chrono::steady_clock::now() >= scadenza)
            return -1;
        pollfd attesa = {terminale.principale, POLLIN, 0};
        // Short waits of 20 ms let the loop notice the exit of a silent program.
        if (poll(&attesa, 1, 20) > 0) {
            char blocco[256];
            ssize_t letti = read(terminale.principale, blocco, sizeof blocco);
            if (letti > 0)
                visto.append(blocco, static_cast<std::size_t>(letti));
        }
    }
}

tcflag_t modoRiga(const Terminale& terminale)
{
    termios impostazioni{};
    EXPECT_EQ(tcgetattr(terminale.principale, &impostazioni), 0);
    return impostazioni.c_lflag & (ECHO | ICANON);
}

TEST(GraficoVendite, PauseWaitsForOneKeyWithoutEnterAndRestoresTheTerminal)
{
    Terminale terminale = avvia("grafico_vendite");
    ASSERT_GT(terminale.figlio, 0);
    std::string visto = attendi(terminale, "Vendite di 1 mese fa: ", 5000);
    ASSERT_NE(visto.find("Vendite di 1 mese fa: "), std::string::npos) << visto;
    tcflag_t prima = modoRiga(terminale);
    EXPECT_EQ(prima, ECHO | ICANON);

    const char cifre[] = "1\n2\n3\n4\n5\n6\n";
    // The size less one leaves out the terminating null: 12 bytes, six digits and six newlines.
    ASSERT_EQ(write(terminale.principale, cifre, sizeof cifre - 1), static_cast<ssize_t>(sizeof cifre - 1));
    visto = attendi(terminale, "Premere un tasto per continuare . . . ", 5000);
    ASSERT_NE(visto.find("1 mese fa: *\r\nPremere un tasto per continuare . . . "), std::string::npos) << visto;

    // Nothing typed: the program must still be waiting, silent.
    std::string durante = attendi(terminale, "\n", 300);
    EXPECT_EQ(durante, "");
    int stato = 0;
    ASSERT_EQ(waitpid(terminale.figlio, &stato, WNOHANG), 0) << "the program did not wait for a key";

    // One key, no Enter, ends it; the key is not echoed.
    ASSERT_EQ(write(terminale.principale, "x", 1), 1);
    std::string dopo;
    stato = attendiFine(terminale, dopo, 5000);
    // After a timeout the child still runs, and the assertion below would leave the test without
    // stopping it.
    if (stato == -1)
        chiudi(terminale);
    ASSERT_NE(stato, -1) << "the program did not end after one key";
    EXPECT_TRUE(WIFEXITED(stato));
    EXPECT_EQ(WEXITSTATUS(stato), 0);
    // An echoed key would show here as an x.
    EXPECT_EQ(dopo, "\r\n");
    EXPECT_EQ(modoRiga(terminale), prima);
    close(terminale.principale);
}

}
