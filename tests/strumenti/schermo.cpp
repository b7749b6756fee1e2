// schermo - runs a program on a pseudo-terminal of 25 rows by 80 columns and
// reads what it writes as the terminal shows it: a screen of rows, kept by
// following the cursor movements and erasures among the text. The answers are
// typed one at a time, each once its question stands before the cursor, with
// Enter after it. When the pause's invitation then shows, the rows above it
// must be the rows given and the rows below it empty; a moment later the
// program must still be waiting, with the screen unchanged, and one key
// without Enter must end it, with the status given.
//
//   schermo --programma=PATH [--emulatore=PATH]
//           [--domanda=TEXT --risposta=TEXT]... [--riga=TEXT]... --stato=N
//           [--crudo] [--limite=SECONDS] [--attesa=MILLISECONDS]
//           [--finestra | --da-cmd | --pagina=CODE_PAGE]
//
// A program built for Windows and started under Wine from a terminal gets a
// console that Wine draws on that terminal with escape sequences of its own:
// the bytes it writes vary, the screen they draw does not. That console takes
// the keys one by one, echoing them itself, once it has set the terminal to
// raw mode, which may come after the first question shows: with --crudo each
// answer also waits for that mode, since keys typed before it would reach the
// console already edited into lines by the terminal.
//
// Rows are compared without their trailing blanks. The pause's invitation is
// the command processor's, in whatever language: a row of text that ends in
// "." and one blank, after which the cursor waits.
//
// Started by Wine on its own, a program is alone in its console, as one
// started with a double click is: with --finestra, after the pause's key it
// must invite to press a key before its window closes, wait, and end at one
// more key. With --da-cmd it is started by the command processor, which
// shares its console: the pause's key must end it, with no such invitation.
// With --pagina the command processor sets that code page with chcp, starts
// the program, which must end by itself with the status given once the
// answers are typed, and then runs chcp again: the last row of the screen
// must name the same code page.
#include <algorithm>
#include <chrono>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include "avvio.h"
#include "strumenti.h"

namespace {

const int righe = 25;
const int colonne = 80;

// The screen of a terminal that understands the common ANSI sequences for the
// cursor and for erasing; colours and modes change nothing on it. Each byte
// of text takes one cell.
class Schermo {
public:
    Schermo() : celle(righe, std::string(colonne, ' ')) {}

    void ricevi(const std::string& byte)
    {
        pendente += byte;
        std::size_t i = 0;
        while (i < pendente.size()) {
            std::size_t dopo = interpreta(i);
            if (dopo == i)
                break; // a sequence not yet complete
            i = dopo;
        }
        pendente.erase(0, i);
    }

    // The row without its trailing blanks.
    std::string riga(int r) const
    {
        std::string testo = celle[static_cast<std::size_t>(r)];
        testo.erase(testo.find_last_not_of(' ') + 1);
        return testo;
    }

    std::string primaDelCursore() const
    {
        return celle[static_cast<std::size_t>(r)].substr(0, static_cast<std::size_t>(std::min(c, colonne)));
    }

    int rigaCursore() const { return r; }
    int colonnaCursore() const { return c; }
    bool operator==(const Schermo& altro) const { return celle == altro.celle && r == altro.r && c == altro.c; }
    bool operator!=(const Schermo& altro) const { return !(*this == altro); }

    std::string mostra() const
    {
        std::string testo;
        for (int i = 0; i < righe; i++)
            testo += "|" + celle[static_cast<std::size_t>(i)] + "|\n";
        testo += "cursor on row " + std::to_string(r + 1) + ", column " + std::to_string(c + 1) + "\n";
        if (!ignote.empty())
            testo += "sequences not understood: " + ignote + "\n";
        return testo;
    }

private:
    std::vector<std::string> celle;
    int r = 0;
    int c = 0; // colonne: past the last column, the next character goes to the next row
    std::string pendente;
    std::string ignote;

    static int limita(int valore, int massimo) { return valore < 0 ? 0 : valore > massimo ? massimo : valore; }

    void cancella(int riga, int da, int a)
    {
        for (int i = limita(da, colonne); i < limita(a, colonne); i++)
            celle[static_cast<std::size_t>(riga)][static_cast<std::size_t>(i)] = ' ';
    }

    void aCapo()
    {
        if (r < righe - 1) {
            r++;
            return;
        }
        celle.erase(celle.begin());
        celle.emplace_back(colonne, ' ');
    }

    void carattere(char ch)
    {
        if (c >= colonne) {
            c = 0;
            aCapo();
        }
        celle[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = ch;
        c++;
    }

    void sequenza(const std::string& parametri, char finale)
    {
        std::vector<int> numeri;
        bool privata = !parametri.empty() && (parametri[0] < '0' || parametri[0] > ';');
        std::size_t i = privata ? 1 : 0;
        while (i <= parametri.size()) {
            std::size_t fine = parametri.find(';', i);
            if (fine == std::string::npos)
                fine = parametri.size();
            numeri.push_back(std::atoi(parametri.substr(i, fine - i).c_str()));
            i = fine + 1;
        }
        int n = numeri[0] > 0 ? numeri[0] : 1;
        int secondo = numeri.size() > 1 && numeri[1] > 0 ? numeri[1] : 1;
        if (finale == 'm' || finale == 'h' || finale == 'l')
            return;
        if (privata) {
            ignote += "ESC[" + parametri + finale + " ";
            return;
        }
        c = std::min(c, colonne - 1);
        switch (finale) {
        case 'A': r = limita(r - n, righe - 1); break;
        case 'B': r = limita(r + n, righe - 1); break;
        case 'C': c = limita(c + n, colonne - 1); break;
        case 'D': c = limita(c - n, colonne - 1); break;
        case 'E': r = limita(r + n, righe - 1), c = 0; break;
        case 'F': r = limita(r - n, righe - 1), c = 0; break;
        case 'G': c = limita(n - 1, colonne - 1); break;
        case 'd': r = limita(n - 1, righe - 1); break;
        case 'H':
        case 'f': r = limita(n - 1, righe - 1), c = limita(secondo - 1, colonne - 1); break;
        case 'X': cancella(r, c, c + n); break;
        case 'K':
            if (numeri[0] == 0)
                cancella(r, c, colonne);
            else if (numeri[0] == 1)
                cancella(r, 0, c + 1);
            else
                cancella(r, 0, colonne);
            break;
        case 'J':
            if (numeri[0] == 0) {
                cancella(r, c, colonne);
                for (int riga = r + 1; riga < righe; riga++)
                    cancella(riga, 0, colonne);
            } else if (numeri[0] == 1) {
                for (int riga = 0; riga < r; riga++)
                    cancella(riga, 0, colonne);
                cancella(r, 0, c + 1);
            } else {
                for (int riga = 0; riga < righe; riga++)
                    cancella(riga, 0, colonne);
            }
            break;
        default: ignote += "ESC[" + parametri + finale + " ";
        }
    }

    // Interprets what starts at i; returns where the next thing starts, or i
    // itself when the bytes end in the middle of a sequence.
    std::size_t interpreta(std::size_t i)
    {
        char ch = pendente[i];
        if (ch != '\x1b') {
            if (ch == '\r')
                c = 0;
            else if (ch == '\n')
                aCapo();
            else if (ch == '\b')
                c = std::max(std::min(c, colonne - 1) - 1, 0);
            else if (ch == '\t')
                c = std::min((c / 8 + 1) * 8, colonne - 1);
            else if (static_cast<unsigned char>(ch) >= 0x20 && ch != '\x7f')
                carattere(ch);
            return i + 1;
        }
        if (i + 1 >= pendente.size())
            return i;
        char tipo = pendente[i + 1];
        if (tipo == '[') {
            std::size_t fine = i + 2;
            while (fine < pendente.size() && (pendente[fine] < 0x40 || pendente[fine] > 0x7e))
                fine++;
            if (fine == pendente.size())
                return i;
            sequenza(pendente.substr(i + 2, fine - i - 2), pendente[fine]);
            return fine + 1;
        }
        if (tipo == ']') {
            // A window title, ended by BEL or by ESC backslash.
            for (std::size_t fine = i + 2; fine < pendente.size(); fine++) {
                if (pendente[fine] == '\a')
                    return fine + 1;
                if (pendente[fine] == '\x1b' && fine + 1 < pendente.size() && pendente[fine + 1] == '\\')
                    return fine + 2;
            }
            return i;
        }
        if (tipo == '(' || tipo == ')')
            return i + 3 <= pendente.size() ? i + 3 : i;
        if (tipo != '=' && tipo != '>')
            ignote += std::string("ESC") + tipo + " ";
        return i + 2;
    }
};

struct Prova {
    std::string programma;
    std::string emulatore;
    std::vector<std::pair<std::string, std::string>> dialogo;
    std::vector<std::string> attese;
    int stato = -1;
    int limite = 60;
    int attesa = 1000;
    bool crudo = false;
    bool finestra = false;
    bool daCmd = false;
    std::string pagina;
};

// What a program alone in its console writes before its window closes.
const std::string invitoFinestra = "Premere un tasto per chiudere la finestra . . . ";

Prova leggiArgomenti(int argc, char** argv)
{
    Prova prova;
    std::string domanda;
    bool domandaAperta = false;
    leggiOpzioni(argc, argv, {
        testo("--programma", prova.programma),
        testo("--emulatore", prova.emulatore),
        conValore("--domanda",
                  [&](const std::string& valore) {
                      if (domandaAperta)
                          errore("--domanda " + domanda + " has no --risposta");
                      domanda = valore, domandaAperta = true;
                  }),
        conValore("--risposta",
                  [&](const std::string& valore) {
                      if (!domandaAperta)
                          errore("--risposta=" + valore + " has no --domanda before it");
                      prova.dialogo.emplace_back(domanda, valore), domandaAperta = false;
                  }),
        conValore("--riga", [&](const std::string& valore) { prova.attese.push_back(valore); }),
        intero("--stato", prova.stato),
        intero("--limite", prova.limite),
        intero("--attesa", prova.attesa),
        interruttore("--crudo", prova.crudo),
        interruttore("--finestra", prova.finestra),
        interruttore("--da-cmd", prova.daCmd),
        testo("--pagina", prova.pagina),
    });
    if (prova.programma.empty() || prova.stato < 0 || domandaAperta)
        errore("--programma and --stato are required, and each --domanda needs its --risposta");
    if (static_cast<int>(prova.attese.size()) >= righe)
        errore("more rows than the screen holds");
    return prova;
}

Avvio suTerminale(const Prova& prova)
{
    Avvio avvio;
    avvio.programma = prova.programma;
    avvio.emulatore = prova.emulatore;
    if (prova.daCmd)
        avvio.tramite = {"cmd", "/c"};
    if (!prova.pagina.empty()) {
        avvio.tramite = {"cmd", "/c", "chcp", prova.pagina, "&"};
        avvio.dopo = {"&", "chcp"};
    }
    avvio.terminale.presente = true;
    avvio.terminale.righe = righe;
    avvio.terminale.colonne = colonne;
    // Each wait below has the time limit of its own.
    avvio.limite = std::chrono::hours(1);
    return avvio;
}

// The program on the terminal; at the end it is killed, with Wine's own
// processes in its session.
class Terminale {
public:
    explicit Terminale(const Prova& prova) : processo(suTerminale(prova)) {}

    // Reads what the program writes until vero(schermo) holds, the program
    // ends or the time is up; tells whether vero held.
    template <typename Condizione>
    bool attendi(int millisecondi, Condizione vero)
    {
        auto scadenza = std::chrono::steady_clock::now() + std::chrono::milliseconds(millisecondi);
        for (;;) {
            if (vero(schermo))
                return true;
            auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(scadenza - std::chrono::steady_clock::now());
            const bool finito = processo.finito();
            if (resta.count() <= 0 || (finito && !leggi(0)))
                return vero(schermo);
            leggi(static_cast<int>(std::min<long long>(resta.count(), 20)));
        }
    }

    // No echo and no lines: the keys reach the program one by one.
    bool crudo() const
    {
        termios modo{};
        return tcgetattr(processo.principale(), &modo) == 0 && !(modo.c_lflag & (ECHO | ICANON));
    }

    bool scrivi(const std::string& testo)
    {
        return write(processo.principale(), testo.data(), testo.size()) == static_cast<ssize_t>(testo.size());
    }

    bool finito() { return processo.finito(); }
    const Fine& fine() const { return processo.fine(); }

    Schermo schermo;
    std::string grezzo; // every byte received, for the report

private:
    Processo processo;

    // Takes what the terminal holds within millisecondi; false when nothing came.
    bool leggi(int millisecondi)
    {
        pollfd attesa = {processo.principale(), POLLIN, 0};
        if (poll(&attesa, 1, millisecondi) <= 0)
            return false;
        if (!(attesa.revents & POLLIN)) {
            // The terminal hung up: the program is ending.
            usleep(static_cast<useconds_t>(millisecondi) * 1000);
            return false;
        }
        char blocco[4096];
        ssize_t letti = read(processo.principale(), blocco, sizeof blocco);
        if (letti <= 0)
            return false; // EIO once the program and its console are gone
        std::string testo(blocco, static_cast<std::size_t>(letti));
        grezzo += testo;
        schermo.ricevi(testo);
        return true;
    }
};

// The command processor's invitation alone on the cursor's row, the cursor
// one blank after it.
bool invitoAlCursore(const Schermo& schermo)
{
    std::string riga = schermo.riga(schermo.rigaCursore());
    return riga.size() > 1 && riga.back() == '.' && riga[0] != ' ' &&
           schermo.colonnaCursore() == static_cast<int>(riga.size()) + 1;
}

bool schermoAtteso(const Schermo& schermo, const std::vector<std::string>& attese)
{
    if (!invitoAlCursore(schermo) || schermo.rigaCursore() != static_cast<int>(attese.size()))
        return false;
    for (int i = 0; i < righe; i++) {
        if (i < schermo.rigaCursore()) {
            std::string attesa = attese[static_cast<std::size_t>(i)];
            attesa.erase(attesa.find_last_not_of(' ') + 1);
            if (schermo.riga(i) != attesa)
                return false;
        } else if (i > schermo.rigaCursore() && !schermo.riga(i).empty())
            return false;
    }
    return true;
}

int fallita(const Terminale& terminale, const std::string& perche)
{
    std::cout << perche << "\n--- the screen\n" << terminale.schermo.mostra() << "--- the bytes received\n"
              << visibile(terminale.grezzo) << "\n---\n";
    return 1;
}

}

int main(int argc, char** argv)
{
    Prova prova = leggiArgomenti(argc, argv);
    const int limite = prova.limite * 1000;
    Terminale terminale(prova);

    for (const auto& passo : prova.dialogo) {
        const std::string& domanda = passo.first;
        const std::string& risposta = passo.second;
        auto pronta = [&](const Schermo& s) {
            return s.primaDelCursore() == domanda && (!prova.crudo || terminale.crudo());
        };
        if (!terminale.attendi(limite, pronta))
            return fallita(terminale, "the question \"" + domanda + "\" did not show before the cursor" +
                                          (prova.crudo ? ", with the terminal in raw mode" : ""));
        if (!terminale.scrivi(risposta + "\r"))
            return fallita(terminale, "the answer \"" + risposta + "\" could not be typed");
    }

    if (!prova.pagina.empty()) {
        if (!terminale.attendi(limite, [&](const Schermo&) { return terminale.finito(); }))
            return fallita(terminale, "the program and the command processor did not end");
        std::string ultima;
        for (int i = 0; i < righe; i++) {
            if (!terminale.schermo.riga(i).empty())
                ultima = terminale.schermo.riga(i);
        }
        const std::string fine = ": " + prova.pagina;
        if (ultima.size() < fine.size() || ultima.compare(ultima.size() - fine.size(), fine.size(), fine) != 0)
            return fallita(terminale, "after the program, chcp does not name the code page " + prova.pagina);
        if (!terminale.fine().conStato(prova.stato))
            return fallita(terminale, "the command processor " + terminale.fine().descrivi() +
                                          ", expected exit status " + std::to_string(prova.stato));
        return 0;
    }

    if (!terminale.attendi(limite, [&](const Schermo& s) { return schermoAtteso(s, prova.attese); })) {
        std::string atteso;
        for (const auto& riga : prova.attese)
            atteso += "|" + riga + "\n";
        return fallita(terminale, "the screen did not come to show these rows, then the pause's invitation "
                                  "before the cursor and nothing below:\n" + atteso + "|<invitation>");
    }

    const Schermo allInvito = terminale.schermo;
    terminale.attendi(prova.attesa, [](const Schermo&) { return false; });
    if (terminale.finito())
        return fallita(terminale, "the program ended without waiting for a key");
    if (terminale.schermo != allInvito)
        return fallita(terminale, "the screen changed while the pause waited for a key; at the invitation it was:\n" +
                                      allInvito.mostra());

    if (!terminale.scrivi("x"))
        return fallita(terminale, "the key could not be typed");
    if (prova.finestra) {
        auto allaFinestra = [&](const Schermo& s) { return s.primaDelCursore() == invitoFinestra; };
        if (!terminale.attendi(limite, allaFinestra))
            return fallita(terminale, "after the pause, alone in its console, the program did not write \"" +
                                          invitoFinestra + "\" before the cursor");
        terminale.attendi(prova.attesa, [](const Schermo&) { return false; });
        if (terminale.finito())
            return fallita(terminale, "the program closed its window without waiting for a key");
        if (!terminale.scrivi("y"))
            return fallita(terminale, "the key could not be typed");
    }
    if (!terminale.attendi(limite, [&](const Schermo&) { return terminale.finito(); }))
        return fallita(terminale, prova.finestra ? "one key did not close the window"
                                                 : "one key did not end the pause and the program");
    if (!prova.finestra && terminale.schermo.mostra().find(invitoFinestra) != std::string::npos)
        return fallita(terminale, "sharing its console, the program invited to close its window");
    if (!terminale.fine().conStato(prova.stato))
        return fallita(terminale, "the program " + terminale.fine().descrivi() + ", expected exit status " +
                                      std::to_string(prova.stato));
    return 0;
}
