// terminale - runs one program under a real pseudo-terminal, as a user at a
// console sees it, and checks one case of its life there.
//
//   terminale --programma=PATH --caso=CASE [--risposte=TEXT] [--schermo=TEXT]
//             [--dopo=TEXT]
//
// TEXT may hold the escapes \n \r \t \\ and \xHH. The cases:
//   primo_prompt     --schermo is on the screen before anything is typed
//   pausa_un_tasto   after --risposte, the screen shows --schermo and then the
//                    pause's invitation; the program waits, silent, and one
//                    key without Enter ends it with status 0, not echoed
//   pausa_non_bloccante
//                    pausa_un_tasto with the terminal non-blocking
//   pausa_tasto_anticipato
//                    pausa_un_tasto with one more key typed at once with
//                    --risposte: the pause does not take a key typed before it
//   pausa_fine_due_volte
//                    at the pause Ctrl-D twice: the first ends the pause as
//                    any key does, with status 0, and the second is not left
//                    for the shell, which would take it for its end of input
//   pausa_SIGINT, pausa_SIGQUIT, pausa_SIGTERM, pausa_SIGHUP, pausa_SIGPIPE,
//   pausa_SIGALRM, pausa_SIGUSR1, pausa_SIGUSR2, pausa_SIGXCPU,
//   pausa_SIGVTALRM, pausa_SIGPROF
//                    at the pause the signal (Ctrl-C and Ctrl-\ typed, the
//                    others sent) ends the program as that signal does
//   pausa_lettore_andato, pausa_lettore_andato_SIGPIPE
//                    standard output is a pipe: after --risposte, once it has
//                    carried --schermo its reader goes, and --dopo is typed;
//                    the pause's invitation cannot be written, which ends the
//                    program with status 1 and the cause on the terminal
//                    (SIGPIPE ignored), or by SIGPIPE
//   pausa_terminale_perso
//                    started with SIGHUP ignored, as under nohup, and its
//                    standard output a file: once the file shows --schermo and
//                    the pause's invitation, SIGHUP comes, as a shell sends it
//                    to its jobs at a hang-up, and the terminal goes; the key
//                    cannot be read, which ends the program with status 1
//   pausa_poi_domanda
//                    after the pause's key the program asks again: while it
//                    waits for the answer the terminal is as it was, and
//                    Ctrl-D then ends the program with status 1
//   pausa_sospesa    at the pause Ctrl-Z stops the program, SIGCONT lets it
//                    go on, and one key ends the pause with status 0
//   pausa_fermata_SIGTERM, pausa_fermata_SIGINT, pausa_fermata_SIGHUP
//                    at the pause Ctrl-Z stops the program and the shell
//                    takes the terminal back; then the signal and SIGCONT, as
//                    kill %1 sends them, end the program at once by that
//                    signal, the stopped job never changing the terminal
//   pausa_bg, pausa_bg_SIGTTOU_ignorato
//                    at the pause Ctrl-Z, then bg (SIGCONT in the background,
//                    started with SIGTTOU ignored for the second): the
//                    terminal stays the shell's, as it was; fg gives the
//                    pause its one-key mode back, and one key ends it
//   pausa_raffica    at the pause a flood of Ctrl-Z and SIGCONT: the program
//                    still waits, and one key ends it with status 0
//   pausa_fermata_al_tasto
//                    (a program that asks again after the pause, run 100
//                    times) Ctrl-Z as the pause's key is typed, then SIGCONT:
//                    at the next question the terminal is as it was
//   fine_due_volte   "5", Ctrl-D, Ctrl-D at the first question: the second
//                    question is asked and the program ends with status 1
//   pausa_invio      a pause written in plain C, which waits for Enter: after
//                    --risposte the screen shows --schermo and then the
//                    invitation to press Enter; the program waits, a key typed
//                    is echoed and does not end it, and Enter ends it with
//                    status 0
// In every case where the terminal stays, its ECHO, ICANON and ISIG are at
// the end, and while the program is stopped, as they were before it started,
// and nothing typed is left on it for the shell.
//
// The program runs in a process group of its own, the terminal's foreground
// one, with its parent in the same session, as a shell with job control
// starts it: so that Ctrl-Z can stop it.
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "avvio.h"
#include "strumenti.h"

namespace {

using Orologio = std::chrono::steady_clock;

constexpr tcflag_t modiControllati = ECHO | ICANON | ISIG;
const std::string invito = "Premere un tasto per continuare . . . ";
const std::string invitoInvio = "Premere Invio per continuare . . . ";

std::string descriviModi(tcflag_t modi)
{
    std::string testo;
    testo += (modi & ECHO) ? "ECHO " : "-ECHO ";
    testo += (modi & ICANON) ? "ICANON " : "-ICANON ";
    testo += (modi & ISIG) ? "ISIG" : "-ISIG";
    return testo;
}

// What the program writes on descrittore until testo appears, or until the
// time is up.
std::string attendiSu(int descrittore, const std::string& testo, int millisecondi)
{
    std::string visto;
    auto scadenza = Orologio::now() + std::chrono::milliseconds(millisecondi);
    while (testo.empty() || visto.find(testo) == std::string::npos) {
        auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(scadenza - Orologio::now());
        if (resta.count() <= 0)
            break;
        pollfd attesa = {descrittore, POLLIN, 0};
        if (poll(&attesa, 1, static_cast<int>(resta.count())) <= 0)
            break;
        char blocco[256];
        ssize_t letti = read(descrittore, blocco, sizeof blocco);
        if (letti <= 0)
            break;
        visto.append(blocco, static_cast<std::size_t>(letti));
    }
    return visto;
}

struct Prova {
    Avvio avvio;
    std::string caso;
    std::string risposte;
    std::string atteso;
    std::string dopo;
    std::string nomeProgramma;
    std::string cartella;
    std::string fileUscita;
    std::unique_ptr<Processo> processo;
    tcflag_t modiIniziali = 0;
    bool terminalePerso = false;
    bool nonBloccante = false;
    int fallimenti = 0;

    void verifica(bool condizione, const std::string& cosa, const std::string& visto = "")
    {
        if (condizione)
            return;
        std::cout << "FAILED: " << cosa << '\n';
        if (!visto.empty())
            std::cout << "  on the screen: " << visibile(visto, 2000, false) << '\n';
        fallimenti++;
    }

    tcflag_t modi() const
    {
        termios impostazioni{};
        if (tcgetattr(processo->principale(), &impostazioni) != 0)
            errore("tcgetattr failed");
        return impostazioni.c_lflag & modiControllati;
    }

    bool unTasto() const { return (modi() & (ECHO | ICANON)) == 0; }

    std::string attendi(const std::string& testo, int millisecondi) const
    {
        return attendiSu(processo->principale(), testo, millisecondi);
    }

    void scrivi(const std::string& testo) const
    {
        if (write(processo->principale(), testo.data(), testo.size()) != static_cast<ssize_t>(testo.size()))
            errore("cannot write to the terminal");
    }

    // Waits for the end, reading the screen meanwhile into visto.
    const Fine& attendiFine(std::string& visto)
    {
        return processo->attendiFine(processo->principale(), &visto);
    }

    // Ends the case: the program has ended (or is ended now, at the time
    // limit) as expected, and the terminal is as it was before.
    int concludi(const Fine& fine, int attesoStato, int attesoSegnale)
    {
        if (fine.scaduto)
            verifica(false, "the program did not end");
        else if (attesoSegnale != 0)
            verifica(fine.perSegnale(attesoSegnale), "the program " + fine.descrivi() +
                                                         ", expected the end by signal " + strsignal(attesoSegnale));
        else
            verifica(fine.conStato(attesoStato),
                     "the program " + fine.descrivi() + ", expected exit status " + std::to_string(attesoStato));
        if (!terminalePerso) {
            tcflag_t ora = modi();
            verifica(ora == modiIniziali,
                     "the terminal was left " + descriviModi(ora) + ", it was " + descriviModi(modiIniziali));
            const std::string resto = processo->resto();
            verifica(resto.empty(), "left on the terminal for the shell to read: " + resto);
        }
        if (fallimenti == 0)
            std::cout << caso << ": passed\n";
        return fallimenti == 0 ? 0 : 1;
    }

    int nonFinita() { return concludi(processo->attendiFine(), 0, 0); }

    // The answers, and anything typed with them, then the pause's invitation
    // after atteso.
    bool finoAllaPausa(const std::string& conLeRisposte = "")
    {
        scrivi(risposte + conLeRisposte);
        std::string visto = attendi(invito, 5000);
        verifica(visto.find(atteso + invito) != std::string::npos, "the pause's invitation after the expected text",
                 visto);
        return fallimenti == 0;
    }

    int primoPrompt()
    {
        std::string visto = attendi(atteso, 5000);
        verifica(visto.find(atteso) != std::string::npos, "the first prompt is not on the screen", visto);
        kill(processo->pid(), SIGKILL);
        const Fine& fine = processo->attendiFine();
        verifica(fine.perSegnale(SIGKILL), "the program ended before it was killed: it " + fine.descrivi());
        return fallimenti == 0 ? 0 : 1;
    }

    int pausaUnTasto(const std::string& anticipato = "")
    {
        if (!finoAllaPausa(anticipato))
            return nonFinita();
        // Nothing typed: the program must still be waiting, silent.
        std::string durante = attendi("", 300);
        verifica(durante.empty(), "the program wrote while waiting for a key", durante);
        verifica(!processo->finito(), "the program did not wait for a key");
        verifica(unTasto(), "the pause does not hold the terminal in single-key mode");
        verifica(processo->nonBloccante(0) == nonBloccante, nonBloccante ? "the terminal is not non-blocking"
                                                                          : "the terminal is non-blocking");
        scrivi("x");
        std::string visto;
        const Fine& fine = attendiFine(visto);
        verifica(visto == "\r\n", "after the key, only a newline, the key not echoed", visto);
        return concludi(fine, 0, 0);
    }

    int pausaPoiDomanda()
    {
        if (!finoAllaPausa())
            return nonFinita();
        scrivi("x");
        std::string visto = attendi("\r\n", 5000);
        verifica(visto == "\r\n", "after the key, only a newline, the key not echoed", visto);
        tcflag_t ora = modi();
        verifica(ora == modiIniziali, "after the pause, at the next question, the terminal is " + descriviModi(ora) +
                                          ", it was " + descriviModi(modiIniziali));
        scrivi("\x04");
        std::string dopo;
        return concludi(attendiFine(dopo), 1, 0);
    }

    int pausaFineDueVolte()
    {
        if (!finoAllaPausa())
            return nonFinita();
        scrivi("\x04\x04");
        std::string visto;
        const Fine& fine = attendiFine(visto);
        verifica(visto == "\r\n", "after Ctrl-D, only a newline", visto);
        return concludi(fine, 0, 0);
    }

    int pausaSegnale(int segnale)
    {
        if (!finoAllaPausa())
            return nonFinita();
        if (segnale == SIGINT)
            scrivi("\x03");
        else if (segnale == SIGQUIT)
            scrivi("\x1c");
        else
            kill(processo->pid(), segnale);
        std::string visto;
        return concludi(attendiFine(visto), 0, segnale);
    }

    int pausaSospesa()
    {
        if (!finoAllaPausa())
            return nonFinita();
        scrivi("\x1a");
        verifica(processo->attendiChe([&] { return processo->fermo(); }), "Ctrl-Z did not stop the program");
        tcflag_t fermo = modi();
        verifica(fermo == modiIniziali,
                 "while stopped the terminal is " + descriviModi(fermo) + ", it was " + descriviModi(modiIniziali));
        kill(processo->pid(), SIGCONT);
        verifica(processo->attendiChe([&] { return unTasto(); }), "after SIGCONT the pause is not in single-key mode");
        // A moment for the program to end, if it wrongly would.
        attendi("", 200);
        verifica(!processo->finito(), "after SIGCONT the program did not wait");
        scrivi("x");
        std::string visto;
        return concludi(attendiFine(visto), 0, 0);
    }

    // Waits a little for the end, for a program that must end at once.
    bool finisceSubito()
    {
        const auto scadenza = Orologio::now() + std::chrono::seconds(3);
        while (!processo->finito()) {
            if (Orologio::now() > scadenza)
                return false;
            attendi("", 5);
        }
        return true;
    }

    // Ctrl-Z at the pause, and the shell has the terminal back.
    bool fermoConLaShell()
    {
        if (!finoAllaPausa())
            return false;
        scrivi("\x1a");
        verifica(processo->attendiChe([&] { return processo->fermo() && processo->conLaShell(); }),
                 "Ctrl-Z did not stop the program");
        tcflag_t fermo = modi();
        verifica(fermo == modiIniziali,
                 "while stopped the terminal is " + descriviModi(fermo) + ", it was " + descriviModi(modiIniziali));
        return fallimenti == 0;
    }

    int pausaFermata(int segnale)
    {
        if (!fermoConLaShell())
            return nonFinita();
        kill(-processo->pid(), segnale);
        kill(-processo->pid(), SIGCONT);
        verifica(finisceSubito(), std::string("stopped at the pause, the program did not end at ") +
                                      strsignal(segnale) + " and SIGCONT");
        return concludi(processo->attendiFine(), 0, segnale);
    }

    // The shell takes the terminal back while the program waits for its last
    // answer, which is then typed: the program takes it in the background,
    // and its pause begins there. It leaves the shell's terminal as it was,
    // SIGTTOU ignored or not, and stops at its read, where TERM ends it.
    int pausaIniziataInBackground()
    {
        const std::size_t ultima = risposte.rfind('\n', risposte.size() >= 2 ? risposte.size() - 2 : 0);
        if (ultima == std::string::npos)
            errore("pausa_iniziata_in_background needs two answers or more");
        // A sleep is not enough: the terminal hands a line on a moment after
        // it is written, and a program asleep before it came would take it
        // in the background and stop at the last one. Every byte written
        // must have been read too.
        verifica(processo->attendiSonno(), "the program did not wait for its first answer");
        const std::uintmax_t giaLetti = processo->byteLetti();
        scrivi(risposte.substr(0, ultima + 1));
        verifica(processo->attendiChe([&] { return processo->byteLetti() >= giaLetti + ultima + 1; }),
                 "the program did not read the answers before its last");
        verifica(processo->attendiSonno(), "the program did not wait for its last answer");
        processo->allaShell();
        verifica(processo->attendiChe([&] { return processo->conLaShell(); }), "the shell did not take the terminal");
        scrivi(risposte.substr(ultima + 1));
        std::string visto = attendi(invito, 5000);
        verifica(visto.find(atteso + invito) != std::string::npos, "the pause's invitation after the expected text",
                 visto);
        verifica(processo->attendiChe([&] { return processo->fermo() || processo->finito(); }),
                 "in the background, the pause did not stop at its read");
        const tcflag_t ora = modi();
        verifica(ora == modiIniziali, "the pause begun in the background left the shell's terminal " +
                                          descriviModi(ora) + ", it was " + descriviModi(modiIniziali));
        if (processo->finito())
            return concludi(processo->attendiFine(), 0, 0);
        // Stopped at its read, it ends there by TERM, with the shell's
        // terminal still as it was.
        kill(-processo->pid(), SIGTERM);
        kill(-processo->pid(), SIGCONT);
        return concludi(processo->attendiFine(), 0, SIGTERM);
    }

    // The shell takes the terminal back at the pause and sends TERM: the
    // program, now in the background, ends by the signal at once, with no
    // change of the terminal that would stop it (SIGTTOU). The terminal's
    // modes are then the shell's to set again.
    int pausaShellRiprendeSIGTERM()
    {
        if (!finoAllaPausa())
            return nonFinita();
        processo->allaShell();
        verifica(processo->attendiChe([&] { return processo->conLaShell(); }), "the shell did not take the terminal");
        kill(-processo->pid(), SIGTERM);
        verifica(finisceSubito(), "in the background at the pause, the program did not end at SIGTERM: it is " +
                                      std::string(processo->fermo() ? "stopped" : "running"));
        terminalePerso = true;
        return concludi(processo->attendiFine(), 0, SIGTERM);
    }

    int pausaBg()
    {
        if (!fermoConLaShell())
            return nonFinita();
        kill(-processo->pid(), SIGCONT);
        // In the background the program runs until it reads, and stops again.
        attendi("", 300);
        tcflag_t ora = modi();
        verifica(ora == modiIniziali, "after bg the terminal is " + descriviModi(ora) + ", it was " +
                                          descriviModi(modiIniziali));
        verifica(!processo->finito(), "after bg the program did not wait");
        processo->primoPiano();
        verifica(processo->attendiChe([&] { return !processo->conLaShell() && unTasto(); }),
                 "after fg the pause is not in single-key mode");
        scrivi("x");
        std::string visto;
        return concludi(attendiFine(visto), 0, 0);
    }

    int pausaRaffica()
    {
        if (!finoAllaPausa())
            return nonFinita();
        for (int volta = 0; volta < 20000 && !processo->finito(); volta++) {
            kill(processo->pid(), SIGTSTP);
            kill(processo->pid(), SIGCONT);
        }
        return dopoLeFermate("flood");
    }

    // A stop asked for may come after the last SIGCONT: each stop is let go
    // on, as a user would with fg. The pause is then in single-key mode
    // again, and its key ends the program.
    int dopoLeFermate(const std::string& fermate)
    {
        auto inAttesa = [&] {
            if (processo->fermo())
                kill(processo->pid(), SIGCONT);
            return processo->finito() || (!processo->fermo() && unTasto());
        };
        verifica(processo->attendiChe(inAttesa), "after the " + fermate + " the pause is not in single-key mode");
        verifica(!processo->finito(), "the " + fermate + " ended the program: it " + processo->fine().descrivi());
        scrivi("x");
        std::string visto;
        return concludi(attendiFine(visto), 0, 0);
    }

    // Ctrl-Z again and again, each given 50 microseconds to land: whenever
    // the program is found stopped, it gave the terminal back first. The
    // moment in which a stop could catch the single-key mode is short: ten
    // thousand stops meet it where two thousand often do not.
    int pausaRafficaLenta()
    {
        if (!finoAllaPausa())
            return nonFinita();
        for (int volta = 0; volta < 10000 && fallimenti == 0 && !processo->finito(); volta++) {
            kill(processo->pid(), SIGTSTP);
            usleep(50);
            if (processo->fermo())
                verifica(!unTasto(), "stop " + std::to_string(volta + 1) +
                                         ": the program is stopped with the terminal in single-key mode");
            kill(processo->pid(), SIGCONT);
        }
        return dopoLeFermate("stops");
    }

    int pausaFermataAlTasto()
    {
        for (int volta = 0; volta < 100 && fallimenti == 0; volta++) {
            if (volta > 0) {
                processo = std::make_unique<Processo>(avvio);
                modiIniziali = modi();
            }
            if (!finoAllaPausa())
                return nonFinita();
            scrivi("x");
            kill(processo->pid(), SIGTSTP);
            attendi("", 20);
            kill(processo->pid(), SIGCONT);
            std::string visto = attendi("\r\n", 5000);
            verifica(processo->attendiSonno(), "after the pause the program did not wait for its next answer");
            tcflag_t ora = modi();
            verifica(ora == modiIniziali, "run " + std::to_string(volta + 1) +
                                              ": after the pause, at the next question, the terminal is " +
                                              descriviModi(ora) + ", it was " + descriviModi(modiIniziali));
            scrivi("\x04");
            if (volta < 99 && fallimenti == 0) {
                std::string dopo;
                const Fine& fine = attendiFine(dopo);
                verifica(fine.conStato(1), "the program " + fine.descrivi() + ", expected exit status 1");
            }
        }
        std::string dopo;
        return concludi(attendiFine(dopo), 1, 0);
    }

    int lettoreAndato(bool ignoraSIGPIPE)
    {
        scrivi(risposte);
        std::string visto = attendiSu(processo->tubo(1), atteso, 5000);
        verifica(visto.find(atteso) != std::string::npos, "standard output did not carry the expected text", visto);
        processo->chiudiTubo(1);
        scrivi(dopo);
        std::string schermo;
        const Fine& fine = attendiFine(schermo);
        if (!ignoraSIGPIPE)
            return concludi(fine, 0, SIGPIPE);
        const std::string riga = nomeProgramma + ": errore di scrittura: pipe interrotta\r\n";
        verifica(schermo.find(riga) != std::string::npos, "the cause is not on the terminal", schermo);
        return concludi(fine, 1, 0);
    }

    int terminaleAndato()
    {
        scrivi(risposte);
        auto allaPausa = [&] {
            attendi("", 1);
            return leggiTutto(fileUscita).find(atteso + invito) != std::string::npos && unTasto();
        };
        verifica(processo->attendiChe(allaPausa), "standard output did not show the pause's invitation after "
                                                  "the expected text, with the terminal in single-key mode");
        verifica(processo->attendiSonno(), "the program did not wait for its key");
        kill(-processo->pid(), SIGHUP);
        attendi("", 200);
        const bool finito = processo->finito();
        verifica(!finito, "SIGHUP, ignored, ended the program: it " + processo->fine().descrivi());
        terminalePerso = true;
        processo->chiudiTerminale();
        return concludi(processo->attendiFine(), 1, 0);
    }

    int fineDueVolte()
    {
        std::string visto = attendi(atteso, 5000);
        verifica(visto.find(atteso) != std::string::npos, "the first question is not on the screen", visto);
        scrivi("5\x04\x04");
        std::string dopoFine;
        const Fine& fine = attendiFine(dopoFine);
        verifica(dopoFine.find(risposte) != std::string::npos, "the second question is not on the screen", dopoFine);
        return concludi(fine, 1, 0);
    }

    int pausaInvio()
    {
        scrivi(risposte);
        std::string visto = attendi(invitoInvio, 5000);
        verifica(visto.find(atteso + invitoInvio) != std::string::npos,
                 "the invitation to press Enter after the expected text", visto);
        if (fallimenti != 0)
            return nonFinita();
        scrivi("x");
        std::string durante = attendi("", 300);
        verifica(durante == "x", "a key without Enter is echoed, and nothing else written", durante);
        verifica(!processo->finito(), "the program did not wait for Enter");
        // Enter, as the terminal sends it.
        scrivi("\r");
        std::string dopoInvio;
        const Fine& fine = attendiFine(dopoInvio);
        verifica(dopoInvio == "\r\n", "after Enter, only its newline", dopoInvio);
        return concludi(fine, 0, 0);
    }
};

// A case: how the program is started, and what is done with it.
struct Caso {
    std::string nome;
    std::function<void(Avvio&, Prova&)> prepara;
    std::function<int(Prova&)> esegui;
};

std::vector<Caso> casi()
{
    auto comeSempre = [](Avvio&, Prova&) {};
    std::vector<Caso> elenco = {
        {"primo_prompt", comeSempre, [](Prova& p) { return p.primoPrompt(); }},
        {"pausa_un_tasto", comeSempre, [](Prova& p) { return p.pausaUnTasto(); }},
        {"pausa_non_bloccante", [](Avvio& a, Prova& p) { a.terminale.nonBloccante = p.nonBloccante = true; },
         [](Prova& p) { return p.pausaUnTasto(); }},
        {"pausa_tasto_anticipato", comeSempre, [](Prova& p) { return p.pausaUnTasto("x"); }},
        {"pausa_fine_due_volte", comeSempre, [](Prova& p) { return p.pausaFineDueVolte(); }},
        {"pausa_poi_domanda", comeSempre, [](Prova& p) { return p.pausaPoiDomanda(); }},
        {"pausa_sospesa", comeSempre, [](Prova& p) { return p.pausaSospesa(); }},
        {"pausa_lettore_andato",
         [](Avvio& a, Prova&) {
             a.uscita = suTubo();
             a.ignorati = {SIGPIPE};
         },
         [](Prova& p) { return p.lettoreAndato(true); }},
        {"pausa_lettore_andato_SIGPIPE", [](Avvio& a, Prova&) { a.uscita = suTubo(); },
         [](Prova& p) { return p.lettoreAndato(false); }},
        {"pausa_terminale_perso",
         [](Avvio& a, Prova& p) {
             char cartella[] = "/tmp/terminale.XXXXXX";
             if (mkdtemp(cartella) == nullptr)
                 errore("cannot make a temporary directory");
             p.cartella = cartella;
             p.fileUscita = p.cartella + "/uscita";
             a.uscita = suFile(p.fileUscita);
             a.ignorati = {SIGHUP};
         },
         [](Prova& p) { return p.terminaleAndato(); }},
        {"fine_due_volte", comeSempre, [](Prova& p) { return p.fineDueVolte(); }},
        {"pausa_invio", comeSempre, [](Prova& p) { return p.pausaInvio(); }},
        {"pausa_bg", [](Avvio& a, Prova&) { a.terminale.comeShell = true; }, [](Prova& p) { return p.pausaBg(); }},
        {"pausa_bg_SIGTTOU_ignorato",
         [](Avvio& a, Prova&) {
             a.terminale.comeShell = true;
             a.ignorati = {SIGTTOU};
         },
         [](Prova& p) { return p.pausaBg(); }},
        {"pausa_raffica", comeSempre, [](Prova& p) { return p.pausaRaffica(); }},
        {"pausa_raffica_lenta", comeSempre, [](Prova& p) { return p.pausaRafficaLenta(); }},
        {"pausa_shell_riprende_SIGTERM", [](Avvio& a, Prova&) { a.terminale.comeShell = true; },
         [](Prova& p) { return p.pausaShellRiprendeSIGTERM(); }},
        {"pausa_iniziata_in_background",
         [](Avvio& a, Prova&) {
             a.terminale.comeShell = true;
             a.ignorati = {SIGTTOU};
         },
         [](Prova& p) { return p.pausaIniziataInBackground(); }},
        // SIGCONT ignored from the start: the program still goes on, and the
        // pause takes its key in single-key mode again.
        {"pausa_sospesa_SIGCONT_ignorato", [](Avvio& a, Prova&) { a.ignorati = {SIGCONT}; },
         [](Prova& p) { return p.pausaSospesa(); }},
        {"pausa_fermata_al_tasto", comeSempre, [](Prova& p) { return p.pausaFermataAlTasto(); }},
    };
    for (int segnale : {SIGTERM, SIGINT, SIGHUP}) {
        elenco.push_back({std::string("pausa_fermata_SIG") + sigabbrev_np(segnale),
                          [](Avvio& a, Prova&) { a.terminale.comeShell = true; },
                          [segnale](Prova& p) { return p.pausaFermata(segnale); }});
    }
    const struct {
        const char* nome;
        int segnale;
    } segnali[] = {{"SIGINT", SIGINT},   {"SIGQUIT", SIGQUIT}, {"SIGTERM", SIGTERM},   {"SIGHUP", SIGHUP},
                   {"SIGPIPE", SIGPIPE}, {"SIGALRM", SIGALRM}, {"SIGUSR1", SIGUSR1},   {"SIGUSR2", SIGUSR2},
                   {"SIGXCPU", SIGXCPU}, {"SIGVTALRM", SIGVTALRM}, {"SIGPROF", SIGPROF}};
    for (const auto& segnale : segnali) {
        const int numero = segnale.segnale;
        elenco.push_back({std::string("pausa_") + segnale.nome, comeSempre,
                          [numero](Prova& p) { return p.pausaSegnale(numero); }});
    }
    return elenco;
}


// More cases of the pause and of the terminal around it:
//   fine_prima_della_pausa
//                    --risposte, its last answer ended by Ctrl-D, then Ctrl-D
//                    again and --dopo typed ahead: the input has ended, so
//                    the pause shows its invitation after --schermo and waits
//                    for nothing; status 0, the terminal untouched, --dopo
//                    left for the shell
//   pausa_fine_ingresso
//                    Ctrl-D at the pause ends it and is the end of input: the
//                    read after the pause ends the program with status 1
//   pausa_fine_altro_tasto
//                    pausa_fine_ingresso on a terminal whose end-of-input key
//                    is Ctrl-E, typed at the pause
//   pausa_ctrl_d_altro_tasto
//                    on that terminal Ctrl-D at the pause is any key: the
//                    program waits at its next read, where Ctrl-C ends it
//   pausa_nul_senza_fine
//                    the same with no end-of-input key, and Ctrl-@ (the byte
//                    0, which marks a key unset) at the pause
//   sospesa_dopo_la_pausa
//                    after the pause's key, at the next read, Ctrl-Z stops the
//                    program and SIGCONT lets it go on: meanwhile and after,
//                    the terminal is as it was; Ctrl-D then ends it, status 1
//   pausa_sospesa_non_bloccante
//                    pausa_sospesa on a non-blocking terminal
//   pausa_sospesa_tubo_pieno, pausa_sospesa_tubo_pieno_non_bloccante
//                    standard output a pipe of one page (non-blocking on the
//                    program's side), read only while the program waits
//                    before the pause: Ctrl-Z stops the program while the
//                    pause's write waits on the full pipe, SIGCONT lets it go
//                    on, twice; the pipe carries --schermo and the invitation,
//                    and one key ends the program with status 0
//   fine_dopo_la_pausa
//                    after the pause's key, at the next read, Ctrl-D with
//                    --dopo typed ahead: status 1, and --dopo is left for the
//                    shell, as the end does not give the terminal back again
//   pausa_terminale_perso_causa
//                    pausa_terminale_perso with standard error a file, where
//                    the read error is told

// What the shell finds left on the terminal, as Processo::resto() tells it.
std::string comeResto(const std::string& testo)
{
    return testo.empty() ? "" : "\"" + visibile(testo, 200, false) + "\"";
}

int conResto(Prova& p, const Fine& fine, int stato)
{
    const std::string resto = p.processo->resto();
    p.verifica(resto == comeResto(p.dopo), "left on the terminal for the shell: " + resto + ", expected " +
                                               comeResto(p.dopo));
    return p.concludi(fine, stato, 0);
}

int finePrimaDellaPausa(Prova& p)
{
    p.scrivi(p.risposte + "\x04\x04" + p.dopo);
    std::string visto;
    const Fine& fine = p.attendiFine(visto);
    p.verifica(visto.find(p.atteso + invito + "\r\n") != std::string::npos,
               "the pause's invitation after the expected text, and a newline", visto);
    return conResto(p, fine, 0);
}

int pausaFineIngresso(Prova& p)
{
    if (!p.finoAllaPausa())
        return p.nonFinita();
    p.scrivi("\x04");
    std::string visto;
    const Fine& fine = p.attendiFine(visto);
    p.verifica(visto == "\r\n\r\n", "after Ctrl-D, the pause's newline and the newline of the end of input", visto);
    return p.concludi(fine, 1, 0);
}

// The terminal's end-of-input key made another, as stty eof makes it,
// before the answers are typed.
void tastoDiFine(Prova& p, cc_t tasto)
{
    termios impostazioni{};
    if (tcgetattr(p.processo->principale(), &impostazioni) != 0)
        errore("tcgetattr failed");
    impostazioni.c_cc[VEOF] = tasto;
    if (tcsetattr(p.processo->principale(), TCSANOW, &impostazioni) != 0)
        errore("tcsetattr failed");
}

int pausaFineAltroTasto(Prova& p)
{
    tastoDiFine(p, 0x05);
    if (!p.finoAllaPausa())
        return p.nonFinita();
    p.scrivi("\x05");
    std::string visto;
    const Fine& fine = p.attendiFine(visto);
    p.verifica(visto == "\r\n\r\n", "after Ctrl-E, the pause's newline and the newline of the end of input", visto);
    return p.concludi(fine, 1, 0);
}

// A key that is not the terminal's end of input, at the pause.
int pausaTastoNonFine(Prova& p, cc_t fineIngresso, const std::string& tasto)
{
    tastoDiFine(p, fineIngresso);
    if (!p.finoAllaPausa())
        return p.nonFinita();
    p.scrivi(tasto);
    std::string visto = p.attendi("\r\n", 5000);
    p.verifica(visto == "\r\n", "after the key, only the pause's newline", visto);
    p.verifica(p.processo->attendiSonno() && !p.processo->finito(),
               "after the key the program did not wait at its next read");
    p.scrivi("\x03");
    std::string dopo;
    return p.concludi(p.attendiFine(dopo), 0, SIGINT);
}

// The pause's key, then the program's next read.
bool finoAllaLetturaDopo(Prova& p)
{
    if (!p.finoAllaPausa())
        return false;
    p.scrivi("x");
    std::string visto = p.attendi("\r\n", 5000);
    p.verifica(visto == "\r\n", "after the key, only a newline, the key not echoed", visto);
    p.verifica(p.processo->attendiSonno(), "the program did not wait at its next read");
    return p.fallimenti == 0;
}

int sospesaDopoLaPausa(Prova& p)
{
    if (!finoAllaLetturaDopo(p))
        return p.nonFinita();
    p.scrivi("\x1a");
    p.verifica(p.processo->attendiChe([&] { return p.processo->fermo(); }), "Ctrl-Z did not stop the program");
    tcflag_t fermo = p.modi();
    p.verifica(fermo == p.modiIniziali,
               "while stopped the terminal is " + descriviModi(fermo) + ", it was " + descriviModi(p.modiIniziali));
    kill(p.processo->pid(), SIGCONT);
    p.verifica(p.processo->attendiChe([&] { return !p.processo->fermo(); }), "SIGCONT did not let the program go on");
    p.verifica(p.processo->attendiSonno(), "after SIGCONT the program did not wait at its read");
    tcflag_t ora = p.modi();
    p.verifica(ora == p.modiIniziali,
               "after SIGCONT the terminal is " + descriviModi(ora) + ", it was " + descriviModi(p.modiIniziali));
    p.scrivi("\x04");
    std::string visto;
    return p.concludi(p.attendiFine(visto), 1, 0);
}

int fineDopoLaPausa(Prova& p)
{
    if (!finoAllaLetturaDopo(p))
        return p.nonFinita();
    p.scrivi("\x04" + p.dopo);
    std::string visto;
    return conResto(p, p.attendiFine(visto), 1);
}

std::size_t nelTubo(int tubo)
{
    int quanti = 0;
    if (ioctl(tubo, FIONREAD, &quanti) != 0)
        errore("FIONREAD failed");
    return static_cast<std::size_t>(quanti);
}

int pausaSospesaTuboPieno(Prova& p)
{
    const int tubo = p.processo->tubo(1);
    if (fcntl(tubo, F_SETPIPE_SZ, 4096) < 0)
        errore("cannot make the pipe one page");
    p.scrivi(p.risposte);
    // The pipe is read a little at a time while the program waits before the
    // pause, until it waits at the pause with the invitation not all written.
    const std::size_t finoAlTasto = p.atteso.size() + invito.size();
    std::string letto;
    for (;;) {
        if (!p.processo->attendiSonno() || p.processo->finito()) {
            p.verifica(false, "the program did not wait at its pause");
            return p.nonFinita();
        }
        if (p.unTasto())
            break;
        char blocco[1024];
        const ssize_t letti = read(tubo, blocco, std::min(sizeof blocco, nelTubo(tubo)));
        if (letti > 0)
            letto.append(blocco, static_cast<std::size_t>(letti));
    }
    if (letto.size() + nelTubo(tubo) >= finoAlTasto) {
        p.verifica(false, "the pause's invitation went out without waiting: nothing waited on the full pipe");
        return p.nonFinita();
    }
    // Twice: the write that a stop cuts short goes on with another, which
    // begins on the full pipe, so the second stop interrupts it before it
    // has written anything.
    for (int volta = 0; volta < 2; volta++) {
        p.scrivi("\x1a");
        p.verifica(p.processo->attendiChe([&] { return p.processo->fermo(); }), "Ctrl-Z did not stop the program");
        tcflag_t fermo = p.modi();
        p.verifica(fermo == p.modiIniziali, "while stopped the terminal is " + descriviModi(fermo) + ", it was " +
                                                descriviModi(p.modiIniziali));
        kill(p.processo->pid(), SIGCONT);
        p.verifica(p.processo->attendiChe([&] { return p.processo->finito() || p.unTasto(); }),
                   "after SIGCONT the pause is not in single-key mode");
        p.verifica(p.processo->attendiSonno() && !p.processo->finito(), "after SIGCONT the program did not wait");
        if (p.fallimenti > 0)
            return p.nonFinita();
    }
    letto += attendiSu(tubo, invito, 5000);
    p.verifica(letto == p.atteso + invito, "standard output did not carry the expected text and the invitation",
               letto);
    p.scrivi("x");
    std::string fine;
    const Fine& esito = p.processo->attendiFine(tubo, &fine);
    p.verifica(fine == "\n", "after the key, only a newline on standard output", fine);
    return p.concludi(esito, 0, 0);
}

int terminalePersoCausa(Prova& p)
{
    const int esito = p.terminaleAndato();
    const std::string errori = leggiTutto(p.cartella + "/errori");
    const std::string atteso = p.nomeProgramma + ": errore di lettura: errore di ingresso/uscita\n";
    if (errori == atteso)
        return esito;
    std::cout << "FAILED: standard error is \"" << visibile(errori, 2000, false) << "\", expected \""
              << visibile(atteso, 2000, false) << "\"\n";
    return 1;
}

std::vector<Caso> tuttiICasi()
{
    std::vector<Caso> elenco = casi();
    auto comeSempre = [](Avvio&, Prova&) {};
    std::vector<Caso> altri = {
        {"fine_prima_della_pausa", comeSempre, finePrimaDellaPausa},
        {"pausa_fine_ingresso", comeSempre, pausaFineIngresso},
        {"pausa_fine_altro_tasto", comeSempre, pausaFineAltroTasto},
        {"pausa_ctrl_d_altro_tasto", comeSempre, [](Prova& p) { return pausaTastoNonFine(p, 0x05, "\x04"); }},
        {"pausa_nul_senza_fine", comeSempre,
         [](Prova& p) { return pausaTastoNonFine(p, _POSIX_VDISABLE, std::string(1, '\0')); }},
        {"sospesa_dopo_la_pausa", comeSempre, sospesaDopoLaPausa},
        {"pausa_sospesa_non_bloccante", [](Avvio& a, Prova& p) { a.terminale.nonBloccante = p.nonBloccante = true; },
         [](Prova& p) { return p.pausaSospesa(); }},
        {"pausa_sospesa_tubo_pieno", [](Avvio& a, Prova&) { a.uscita = suTubo(); }, pausaSospesaTuboPieno},
        {"pausa_sospesa_tubo_pieno_non_bloccante", [](Avvio& a, Prova&) { a.uscita = suTubo(true); },
         pausaSospesaTuboPieno},
        {"fine_dopo_la_pausa", comeSempre, fineDopoLaPausa},
    };
    for (const Caso& caso : elenco) {
        if (caso.nome == "pausa_terminale_perso")
            altri.push_back({"pausa_terminale_perso_causa",
                             [prepara = caso.prepara](Avvio& a, Prova& p) {
                                 prepara(a, p);
                                 a.errori = suFile(p.cartella + "/errori");
                             },
                             terminalePersoCausa});
    }
    elenco.insert(elenco.end(), altri.begin(), altri.end());
    return elenco;
}

}

int main(int argc, char** argv)
{
    std::string programma;
    Prova prova;
    leggiOpzioni(argc, argv, {
        testo("--programma", programma),
        testo("--caso", prova.caso),
        decodificato("--risposte", prova.risposte),
        decodificato("--schermo", prova.atteso),
        decodificato("--dopo", prova.dopo),
    });
    if (programma.empty() || prova.caso.empty())
        errore("--programma and --caso are required");
    prova.nomeProgramma = std::filesystem::path(programma).filename().string();
    const std::vector<Caso> elenco = tuttiICasi();
    auto caso = std::find_if(elenco.begin(), elenco.end(), [&](const Caso& c) { return c.nome == prova.caso; });
    if (caso == elenco.end())
        errore("unknown case " + prova.caso);

    Avvio& avvio = prova.avvio;
    avvio.programma = programma;
    avvio.terminale.presente = true;
    avvio.terminale.lavoro = true;
    avvio.limite = std::chrono::seconds(20);
    caso->prepara(avvio, prova);
    prova.processo = std::make_unique<Processo>(avvio);
    prova.modiIniziali = prova.modi();
    const int esito = caso->esegui(prova);
    prova.processo.reset();
    if (!prova.cartella.empty())
        std::filesystem::remove_all(prova.cartella);
    return esito;
}
