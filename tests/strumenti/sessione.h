// sessione.h - a session file: one run of a program written as the screen
// shows it to the user at a terminal, so that the guide can show it and a
// transcript test can run it.
//
// The file is the program's output, byte for byte, with what the user does
// marked:
//   {{answer}}                 an answer typed after its prompt, then Enter: the
//                              marker stands at the end of its line, and the
//                              answer and that newline are the program's input
//                              (the terminal echoes them; the program does not
//                              write them);
//   (lo schermo viene pulito)  where the program clears the screen: it and the
//                              newline after it stand for the bytes
//                              "\x1b[H\x1b[2J"; on the screen it stands on a
//                              line of its own;
//   ’                          the byte 0x92 that the program writes, the
//                              apostrophe of the Windows-1252 code page.
// The input is the answers in order, each with its newline. The screen is the
// file without the braces of the answers, each screen clear on its own line.
#ifndef SESSIONE_H
#define SESSIONE_H

#include <filesystem>
#include <string>

#include "strumenti.h"

struct Sessione {
    std::string ingresso;
    std::string uscita;
    std::string schermo;
};

inline Sessione leggiSessione(const std::filesystem::path& percorso)
{
    const std::string testo = leggiTutto(percorso);
    const std::string pulizia = "(lo schermo viene pulito)";
    const std::string apostrofo = "\xe2\x80\x99";
    auto sbaglio = [&](std::size_t dove, const std::string& cosa) {
        std::size_t riga = 1;
        for (std::size_t i = 0; i < dove && i < testo.size(); i++)
            riga += testo[i] == '\n';
        errore(percorso.string() + ":" + std::to_string(riga) + ": " + cosa);
    };

    Sessione sessione;
    std::size_t i = 0;
    while (i < testo.size()) {
        if (testo.compare(i, 2, "{{") == 0) {
            std::size_t fine = testo.find("}}", i + 2);
            std::size_t aCapo = testo.find('\n', i);
            if (fine == std::string::npos || fine > aCapo)
                sbaglio(i, "an answer {{ has no }} on its line");
            if (fine + 2 != aCapo)
                sbaglio(i, "an answer {{...}} must end its line: the answer is followed by Enter");
            const std::string risposta = testo.substr(i + 2, fine - i - 2);
            sessione.ingresso += risposta + '\n';
            sessione.schermo += risposta + '\n';
            i = aCapo + 1;
        } else if (testo.compare(i, pulizia.size(), pulizia) == 0) {
            sessione.uscita += "\x1b[H\x1b[2J";
            if (!sessione.schermo.empty() && sessione.schermo.back() != '\n')
                sessione.schermo += '\n';
            sessione.schermo += pulizia + '\n';
            i += pulizia.size();
            if (i < testo.size() && testo[i] == '\n')
                i++;
        } else if (testo.compare(i, apostrofo.size(), apostrofo) == 0) {
            sessione.uscita += '\x92';
            sessione.schermo += apostrofo;
            i += apostrofo.size();
        } else {
            if (testo.compare(i, 2, "}}") == 0)
                sbaglio(i, "}} without its {{");
            sessione.uscita += testo[i];
            sessione.schermo += testo[i];
            i++;
        }
    }
    return sessione;
}

#endif
