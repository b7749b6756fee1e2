// sessione.cpp - a session file read as the input, the output and the screen of its run.
#include "sessione.h"

#include "testo.h"

namespace fs = std::filesystem;

namespace dati {

// Walks a session file once and splits it in three: answers between {{ and }} become the input,
// the program's own text the output, and both together the screen. Each branch moves i past what
// it recognised, while sbaglio ends the reading with ErroreDati at the line concerned.
Sessione leggiSessione(const fs::path& percorso)
{
    const std::string testo = leggiTutto(percorso);
    const std::string pulizia = "(lo schermo viene pulito)";
    const std::string apostrofo = "\xe2\x80\x99";
    auto sbaglio = [&](std::size_t dove, const std::string& cosa) {
        std::size_t riga = 1;
        for (std::size_t i = 0; i < dove && i < testo.size(); i++)
            riga += testo[i] == '\n';
        throw ErroreDati(percorso.string() + ":" + std::to_string(riga) + ": " + cosa);
    };

    Sessione sessione;
    std::size_t i = 0;
    while (i < testo.size()) {
        if (testo.compare(i, 2, "{{") == 0) {
            std::size_t fine = testo.find("}}", i + 2);
            std::size_t aCapo = testo.find('\n', i);
            if (fine == std::string::npos || fine > aCapo)
                sbaglio(i, "una risposta {{ senza }} sulla sua riga");
            // An answer on a last line without a newline stops here too: aCapo is then npos, which
            // fine + 2 does not equal.
            if (fine + 2 != aCapo)
                sbaglio(i, "una risposta {{...}} chiude la sua riga: dopo la risposta viene Invio");
            const std::string risposta = testo.substr(i + 2, fine - i - 2);
            // "Nome: {{Ada}}\nCiao\n" gives the input "Ada\n", the output "Nome: Ciao\n" and the
            // screen "Nome: Ada\nCiao\n": the newline of Enter is typed, not printed by the
            // program.
            sessione.ingresso += risposta + '\n';
            sessione.schermo += risposta + '\n';
            i = aCapo + 1;
        } else if (testo.compare(i, pulizia.size(), pulizia) == 0) {
            sessione.uscita += "\x1b[H\x1b[2J";
            if (!sessione.schermo.empty() && sessione.schermo.back() != '\n')
                sessione.schermo += '\n';
            sessione.schermo += pulizia + '\n';
            i += pulizia.size();
            // The newline after the marker belongs to the layout of the session file, so it stays
            // out of the output.
            if (i < testo.size() && testo[i] == '\n')
                i++;
        } else if (testo.compare(i, apostrofo.size(), apostrofo) == 0) {
            sessione.uscita += '\x92';
            sessione.schermo += apostrofo;
            i += apostrofo.size();
        } else {
            if (testo.compare(i, 2, "}}") == 0)
                sbaglio(i, "}} senza il suo {{");
            sessione.uscita += testo[i];
            sessione.schermo += testo[i];
            i++;
        }
    }
    return sessione;
}

}
