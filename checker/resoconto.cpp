// resoconto.cpp - the report of the cases, in text for a person and in JSON
// for a program: one line per case, the details of a failure, the summary.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "verifica.h"
#include "testo.h"
#include "sistema.h"

namespace {

// One character of the screen as the report shows it, and whether it takes
// a column on the student's screen.
struct Segno {
    // What the report prints for the sign, often more bytes than the program wrote: a tab is the
    // two characters \t, a terminal command a whole label in brackets.
    std::string testo;
    // False for what only the report shows, such as the marks around an answer and the labels of
    // terminal commands, so that the reported column isn't shifted by them.
    bool colonna = true;
};

// The character at i made visible, and its length in bytes: a blank as ·, a
// tab as \t, a CR as \r, a backslash as \\, a letter of UTF-8 as itself, the
// byte 0x92 of Windows-1252 as ’, every other byte as \xHH. The newline is
// the caller's.
std::size_t segnoDi(const std::string& testo, std::size_t i, std::string& segno, bool& cp1252)
{
    // The caller must pass an i inside the text and then advance by the returned length, which
    // lands on the start of the next character. A loop over a text thus never begins in the middle
    // of a letter.
    const char c = testo[i];
    // The unsigned copy is needed for the range tests and the shift below: where char is signed, a
    // byte from 0x80 up would be negative and would index outside the digits.
    const unsigned char byte = static_cast<unsigned char>(c);
    // This test comes before the one for 0x92, because that value is also a valid second byte in
    // UTF-8: Ò is 0xc3 0x92, and must be shown as itself, not as a stray byte and an apostrophe.
    if (const std::size_t lunghezza = dati::letteraUtf8(testo, i)) {
        segno = testo.substr(i, lunghezza);
        return lunghezza;
    }
    if (c == ' ')
        segno = "\xc2\xb7";
    else if (c == '\t')
        segno = "\\t";
    else if (c == '\r')
        segno = "\\r";
    else if (c == '\n')
        segno = "\\n";
    else if (c == '\\')
        segno = "\\\\";
    else if (byte == 0x92) {
        segno = "\xe2\x80\x99";
        // The flag is set here and never cleared, so one flag passed over a whole line tells
        // whether the byte occurred anywhere in it.
        cp1252 = true;
    } else if (byte < 0x20 || byte >= 0x7f) {
        const char* cifre = "0123456789abcdef";
        // The two halves of the byte pick the digits: 0x1b gives 1 and 11, shown as \x1b. The
        // backslash itself is doubled above, so a program that writes these four characters
        // literally is told apart from the real byte.
        segno = std::string("\\x") + cifre[byte >> 4] + cifre[byte & 15];
    } else
        segno = std::string(1, c);
    return 1;
}

// Text made visible on one line, newlines as \n.
std::string visibile(const std::string& testo)
{
    std::string risultato;
    // Required by segnoDi, and dropped here: text shown through this function doesn't ask for the
    // note on Windows-1252.
    bool cp1252 = false;
    for (std::size_t i = 0; i < testo.size();) {
        std::string segno;
        i += segnoDi(testo, i, segno, cp1252);
        risultato += segno;
    }
    return risultato;
}

// Counted in bytes of the original text by mostrato, but in signs of the screen by
// Schermo::mostra.
const std::size_t massimoMostrato = 200;

}

// Shortens before making visible, so the result can be longer than the limit when many bytes are
// shown as escapes. troncato is only ever set to true: a caller can pass the same flag to several
// calls and learn whether any of them cut something.
std::string mostrato(const std::string& testo, bool& troncato)
{
    if (testo.size() <= massimoMostrato)
        return visibile(testo);
    troncato = true;
    // Never through the middle of a letter.
    std::size_t fine = massimoMostrato;
    // Bytes of the form 10xxxxxx continue a letter. With a two-byte letter at 199 and 200,
    // testo[200] is such a byte, so the cut moves back to 199 and the whole letter is left out.
    // The index is valid because the text is longer than the limit here.
    while (fine > 0 && (static_cast<unsigned char>(testo[fine]) & 0xc0) == 0x80)
        fine--;
    return visibile(testo.substr(0, fine)) + "...";
}


// The first date pieces are joined before they are split, because a piece need not coincide with a
// line. A final newline adds no answer, while an empty line is one: "2\n\n" gives "2" and "", and
// an empty text gives none.
std::vector<std::string> risposteDate(const std::vector<std::string>& pezzi, std::size_t date)
{
    std::string dato;
    for (std::size_t i = 0; i < date && i < pezzi.size(); i++)
        dato += pezzi[i];
    std::vector<std::string> risposte;
    for (std::size_t inizio = 0; inizio < dato.size();) {
        // A last line without a newline is still an answer; inizio then moves to the end of the
        // text to stop the loop.
        const std::size_t fine = dato.find('\n', inizio);
        risposte.push_back(dato.substr(inizio, fine == std::string::npos ? std::string::npos : fine - inizio));
        inizio = fine == std::string::npos ? dato.size() : fine + 1;
    }
    return risposte;
}

namespace {

// Plain ASCII ranges, so the result doesn't depend on the locale and bytes of accented letters are
// never taken for letters.
bool minuscola(char c)
{
    return c >= 'a' && c <= 'z';
}

bool maiuscola(char c)
{
    return c >= 'A' && c <= 'Z';
}

// Where a program commonly waits for an answer: after ": " or "? ", after a
// blank that ends all it wrote, or after a word and a blank that another
// prompt follows, a capital and a small letter ("Inserisci la 1 parola
// Inserisci la 2 parola ").
bool puntoDiLettura(const std::string& testo, std::size_t i)
{
    // i is the position after the blank, where the answer would go, and may equal the size of the
    // text. The test on 2 keeps testo[i - 2] inside it.
    if (i < 2 || testo[i - 1] != ' ')
        return false;
    const char prima = testo[i - 2];
    return prima == ':' || prima == '?' || i == testo.size() ||
           (minuscola(prima) && i + 1 < testo.size() && maiuscola(testo[i]) && minuscola(testo[i + 1]));
}

// The length of a screen clear at i in any of its common forms, or 0.
std::size_t puliziaA(const std::string& testo, std::size_t i)
{
    if (testo[i] == '\f')
        return 1;
    if (testo[i] != '\x1b')
        return 0;
    // A run of escape sequences that erases the display, or a full reset.
    std::size_t fine = i;
    // Moving the cursor alone is not a clear: "\x1b[H" gives 0 and is left to sequenzaA. Joined
    // with an erase it belongs to the same clear, so "\x1b[2J\x1b[H" is one clear of 7 bytes, not
    // two events.
    bool cancella = false;
    while (fine + 1 < testo.size() && testo[fine] == '\x1b') {
        if (testo[fine + 1] == 'c') {
            cancella = true;
            fine += 2;
            continue;
        }
        if (testo[fine + 1] != '[')
            break;
        std::size_t k = fine + 2;
        while (k < testo.size() && ((testo[k] >= '0' && testo[k] <= '9') || testo[k] == ';'))
            k++;
        // A sequence cut off by the end of the text, or with another final letter such as the m of
        // a colour, ends the run. What was accepted before it still counts.
        if (k == testo.size() || (testo[k] != 'H' && testo[k] != 'J' && testo[k] != 'f'))
            break;
        cancella = cancella || testo[k] == 'J';
        fine = k + 1;
    }
    return cancella ? fine - i : 0;
}

// Any other escape sequence: its length, shown by name.
std::size_t sequenzaA(const std::string& testo, std::size_t i)
{
    if (testo[i] != '\x1b' || i + 1 >= testo.size())
        return 0;
    std::size_t k = i + 1;
    if (testo[k] == '[') {
        // After ESC and [ come parameter bytes from 0x20 to 0x3f, then one final byte from 0x40 to
        // 0x7e: "\x1b[31m" has length 5. When the final byte isn't there the result is 0, and the
        // ESC is then shown by segnoDi as an ordinary byte.
        k++;
        while (k < testo.size() && static_cast<unsigned char>(testo[k]) >= 0x20 &&
               static_cast<unsigned char>(testo[k]) < 0x40)
            k++;
        if (k < testo.size() && static_cast<unsigned char>(testo[k]) >= 0x40 &&
            static_cast<unsigned char>(testo[k]) < 0x7f)
            return k + 1 - i;
        return 0;
    }
    // Without a bracket, ESC and the byte after it are taken as the whole sequence.
    return 2;
}

struct RigaSchermo {
    std::vector<Segno> segni;
    // Set when a newline, an answer's Enter or a line of its own closes the line. It tells an
    // empty line, shown as such, from the empty place where the text simply ends.
    bool finita = false;
    // It shows the byte 0x92 as ’.
    bool cp1252 = false;
};

// A text on the screen: the answers typed at the places where the program
// waits for them, each followed by Enter; a clear and a pause on lines of
// their own. dove is a byte of the text, whose line and column it finds.
struct Schermo {
    // One empty line from the start, so that righe.back() is valid throughout, even for an empty
    // text.
    std::vector<RigaSchermo> righe{1};
    // The place of dove: riga counts from 0, as an index of righe, while colonna counts from 1.
    std::size_t riga = 0;
    std::size_t colonna = 1;

    // Goes through the text once, and at each position keeps an order: first an answer that is
    // typed there, then the line break before a clear or a pause, then the check for dove, and
    // only then the character itself. With "N: ", the answer 5 and dove 3, the line becomes N:
    // «5», Enter opens the next one, and dove is at riga 1, colonna 1.
    Schermo(const std::string& testo, const std::vector<std::string>& risposte, std::size_t dove)
    {
        std::size_t prossima = 0;
        bool trovato = false;
        auto aCapo = [&] {
            righe.back().finita = true;
            righe.emplace_back();
        };
        // Puts a label on a line that holds nothing else; the caller closes that line afterwards.
        auto aParte = [&](const std::string& nome) {
            if (!righe.back().segni.empty())
                aCapo();
            righe.back().segni.push_back({nome, true});
        };
        // A prompt's colours end before the program waits: the answer after them.
        bool rinviata = false;
        // There is no condition here because the position after the last byte needs a round too: a
        // prompt often ends the text, and dove may be equal to its size.
        for (std::size_t i = 0;;) {
            bool punto = rinviata || puntoDiLettura(testo, i);
            // With "Nome: \x1b[0m" the place is found before the escape sequence, and the wait is
            // carried over to the position after it, where puntoDiLettura alone would no longer
            // see the blank. A clear doesn't postpone the answer, which is typed on the screen
            // before it is wiped.
            rinviata = punto && i < testo.size() && puliziaA(testo, i) == 0 && sequenzaA(testo, i) > 0;
            // Once the answers are used up, further prompts get none, so a screen built with fewer
            // answers shows where they ran out.
            if (prossima < risposte.size() && punto && !rinviata) {
                // The marks take no column but the characters of the answer do, since they were on
                // the screen as well.
                righe.back().segni.push_back({"\xc2\xab", false});
                bool cp1252 = false;
                const std::string& risposta = risposte[prossima++];
                for (std::size_t k = 0; k < risposta.size();) {
                    std::string segno;
                    k += segnoDi(risposta, k, segno, cp1252);
                    righe.back().segni.push_back({segno, true});
                }
                righe.back().segni.push_back({"\xc2\xbb", false});
                aCapo();
            }
            const std::size_t pulizia = i < testo.size() ? puliziaA(testo, i) : 0;
            const bool pausa = testo.compare(i, dati::invitoPausa.size(), dati::invitoPausa) == 0;
            // Done before the check for dove, so that a difference at a clear or a pause is placed
            // on the line of its label and not at the end of the line before.
            if ((pulizia > 0 || pausa) && !righe.back().segni.empty())
                aCapo();
            // The comparison is >= because i jumps over whole letters, sequences and clears, and
            // may never be equal to dove. Only the first position reached counts.
            if (!trovato && i >= dove) {
                trovato = true;
                riga = righe.size() - 1;
                colonna = 1 + static_cast<std::size_t>(std::count_if(righe.back().segni.begin(), righe.back().segni.end(),
                                                                     [](const Segno& s) { return s.colonna; }));
            }
            if (i >= testo.size())
                break;
            if (pulizia > 0 || pausa) {
                aParte(pausa ? "[pausa]" : "[schermo pulito]");
                aCapo();
                // The whole prompt or clear is skipped at once, so none of its characters appears
                // besides the label.
                i += pausa ? dati::invitoPausa.size() : pulizia;
                // The pause's key is not shown.
                if (pausa && prossima < risposte.size() && risposte[prossima].empty())
                    prossima++;
                continue;
            }
            if (const std::size_t sequenza = sequenzaA(testo, i)) {
                // The label writes ESC by name, so the text passed on starts one byte later:
                // "\x1b[31m" ends the label with ESC[31m. It takes no column, as the sequence
                // takes none on the screen.
                righe.back().segni.push_back({"[comando del terminale ESC" + visibile(testo.substr(i + 1, sequenza - 1)) + "]", false});
                i += sequenza;
                continue;
            }
            if (testo[i] == '\n') {
                aCapo();
                i++;
                continue;
            }
            std::string segno;
            i += segnoDi(testo, i, segno, righe.back().cp1252);
            righe.back().segni.push_back({segno, true});
        }
    }

    // The sign of line r at column colonna, or the end of its signs.
    std::size_t segnoDellaColonna(std::size_t r, std::size_t colonna) const
    {
        // Columns count from 1 and pass over signs that take none: in «5» column 1 is the sign at
        // index 1. A column just past the last one gives the number of signs, which
        // differenzaSulloSchermo uses to recognise the end of a line.
        const std::vector<Segno>& segni = righe[r].segni;
        std::size_t contate = 0;
        for (std::size_t k = 0; k < segni.size(); k++)
            if (segni[k].colonna && ++contate == colonna)
                return k;
        return segni.size();
    }

    // Line r shown, from a little before column da when it is long.
    std::string mostra(std::size_t r, std::size_t da, bool& troncato) const
    {
        const std::vector<Segno>& segni = righe[r].segni;
        if (segni.empty() && righe[r].finita)
            return "(riga vuota)";
        std::size_t inizio = 0;
        const std::size_t primaDellaColonna = 60;
        // Up to column 80 the line is shown from its start; beyond it, from 60 columns earlier, so
        // that the difference stays in view with some context. With da 100 the text begins at
        // column 40, after three dots.
        if (da > primaDellaColonna + 20) {
            inizio = segnoDellaColonna(r, da - primaDellaColonna);
            troncato = true;
        }
        std::string risultato = inizio > 0 ? "..." : "";
        for (std::size_t k = inizio; k < segni.size(); k++) {
            // The limit counts from inizio, not from the start of the line, so the column asked
            // for is within the part shown.
            if (k - inizio == massimoMostrato) {
                troncato = true;
                return risultato + "...";
            }
            risultato += segni[k].testo;
        }
        return risultato;
    }
};

// The program's own text of the line that holds byte dove.
std::string testoDellaRiga(const std::string& testo, std::size_t dove)
{
    // Takes the text as the program wrote it, without the answers that Schermo inserts. The limit
    // with min keeps the position within a text shorter than dove.
    return rigaDi(testo, std::min(dove, testo.size()));
}

}

// Builds both screens and finds the same byte dove in each. The expected screen gets all the
// answers and the obtained one only those given, so the two may break lines differently. The line
// number, the column and the line before are those of the expected screen.
Differenza differenzaSulloSchermo(const std::string& atteso, const std::string& allineato, std::size_t dove,
                                  const std::vector<std::string>& tutte, const std::vector<std::string>& date,
                                  bool& troncato)
{
    const Schermo schermoAtteso(atteso, tutte, dove);
    const Schermo schermoOttenuto(allineato, date, dove);
    Differenza differenza;
    differenza.riga = schermoAtteso.riga + 1;
    differenza.colonna = schermoAtteso.colonna;
    // On the first line there is no line before: prima stays empty and conPrima keeps the report
    // from printing it.
    if (schermoAtteso.riga > 0) {
        differenza.conPrima = true;
        differenza.prima = schermoAtteso.mostra(schermoAtteso.riga - 1, 1, troncato);
        differenza.conCp1252 = schermoAtteso.righe[schermoAtteso.riga - 1].cp1252;
    }
    auto riga = [&](const Schermo& schermo, const char* fine) {
        const std::string testo = schermo.mostra(schermo.riga, schermo.colonna, troncato);
        // The remark on the end is added only when the position is past every sign of the last
        // line. If the output is "3" and dove is 1, the line reads "3 (l'uscita finisce qui)"; on
        // an empty last line the remark stands alone.
        const bool ultima = schermo.riga + 1 == schermo.righe.size();
        if (!ultima || schermo.segnoDellaColonna(schermo.riga, schermo.colonna) < schermo.righe[schermo.riga].segni.size())
            return testo;
        return testo + (testo.empty() ? "" : " ") + fine;
    };
    differenza.attesa = riga(schermoAtteso, "(l'uscita attesa finisce qui)");
    differenza.ottenuta = riga(schermoOttenuto, "(l'uscita finisce qui)");
    differenza.conCp1252 = differenza.conCp1252 || schermoAtteso.righe[schermoAtteso.riga].cp1252;
    const std::string segnoDiRisposta = "\xc2\xab";
    differenza.conRisposte = (differenza.prima + differenza.attesa + differenza.ottenuta).find(segnoDiRisposta) !=
                             std::string::npos;
    // Two cases have the same difference when the program's lines and the column agree, even if
    // the answers or line numbers don't. The zero bytes separate the parts, so that different
    // pairs of lines aren't joined into the same key.
    differenza.chiave = testoDellaRiga(atteso, dove) + '\0' + testoDellaRiga(allineato, dove) + '\0' +
                        std::to_string(differenza.colonna);
    return differenza;
}

std::vector<std::string> ultimeRigheSulloSchermo(const std::string& uscita, const std::vector<std::string>& risposte,
                                                 std::size_t quante)
{
    // The position passed is of no use here; only the lines are read.
    const Schermo schermo(uscita, risposte, uscita.size());
    std::size_t ultima = schermo.righe.size();
    // A text that ends with a newline, or with an answer, leaves an empty line open after it,
    // which would take the place of a useful one.
    if (ultima > 0 && schermo.righe.back().segni.empty())
        ultima--;
    std::vector<std::string> righe;
    bool troncato = false;
    for (std::size_t r = ultima > quante ? ultima - quante : 0; r < ultima; r++)
        righe.push_back("riga " + std::to_string(r + 1) + ": " + schermo.mostra(r, 1, troncato));
    return righe;
}

namespace {

bool coloreAttivo(const Opzioni& opzioni)
{
    // An explicit choice wins over both the environment and the terminal; only "auto" looks at
    // them. A NO_COLOR that is set but empty doesn't turn the colour off.
    if (opzioni.colore != "auto")
        return opzioni.colore == "sempre";
    const char* noColor = std::getenv("NO_COLOR");
    return (noColor == nullptr || *noColor == '\0') && uscitaSuTerminale();
}

}

void scriviResocontoTesto(const Opzioni& opzioni, const std::vector<Risultato>& risultati, std::ostream& resoconto)
{
    const bool colore = coloreAttivo(opzioni);
    auto tinta = [&](const std::string& testo, const char* codice) {
        return colore ? std::string("\x1b[") + codice + "m" + testo + "\x1b[0m" : testo;
    };
    // The same difference in several cases is told at the first of them.
    std::map<std::string, std::vector<std::size_t>> perDifferenza;
    // A pass of its own before the writing, because the first case of a group also lists the later
    // ones. The indices go in rising order, so front() is the first case reported.
    for (std::size_t i = 0; i < risultati.size(); i++)
        if (risultati[i].conDifferenza)
            perDifferenza[risultati[i].differenza.chiave].push_back(i);
    int contati = 0, superati = 0, informativi = 0;
    bool conRisposte = false, conCp1252 = false, conInformativi = false;
    for (std::size_t i = 0; i < risultati.size(); i++) {
        const Risultato& risultato = risultati[i];
        // An informative case enters the totals only with --tutti; otherwise it is counted apart,
        // and its failure is yellow, not red.
        const bool contato = !risultato.informativo || opzioni.tutti;
        contati += contato;
        superati += contato && risultato.superato;
        informativi += !contato;
        conInformativi = conInformativi || risultato.informativo;
        const char* codice = risultato.superato ? "32" : contato ? "31" : "33";
        resoconto << risultato.nome << ": " << tinta(risultato.descrizione, codice)
                  << (risultato.informativo ? " (informativo)" : "") << '\n';
        const std::vector<std::size_t>* stessi =
            risultato.conDifferenza ? &perDifferenza[risultato.differenza.chiave] : nullptr;
        // The totals are already updated at this point, so a repeated difference shortens the
        // report without changing the summary. The rest of the case's details is skipped with it.
        if (stessi != nullptr && stessi->front() != i) {
            resoconto << "    la stessa differenza di " << risultati[stessi->front()].nome << ", detta sopra\n";
            continue;
        }
        bool troncato = false;
        if (risultato.conDifferenza) {
            const Differenza& d = risultato.differenza;
            conRisposte = conRisposte || d.conRisposte;
            conCp1252 = conCp1252 || d.conCp1252;
            const std::string riga = "riga " + std::to_string(d.riga);
            const std::string etichette[] = {"riga " + std::to_string(d.riga - 1) + ":", riga + ", attesa:",
                                             riga + ", ottenuta:"};
            auto etichetta = [&](const std::string& testo) {
                // Pads to the width of the third label, the longest of the three, plus one blank,
                // so that the three texts start in the same column and can be compared by eye.
                return "    " + testo + std::string(etichette[2].size() + 1 - testo.size(), ' ');
            };
            // The first label is built in any case, but printed only here, where a line before
            // exists.
            if (d.conPrima)
                resoconto << etichetta(etichette[0]) << d.prima << '\n';
            resoconto << etichetta(etichette[1]) << d.attesa << '\n';
            resoconto << etichetta(etichette[2]) << d.ottenuta << '\n';
        }
        for (const std::string& dettaglio : risultato.dettagli)
            resoconto << "    " << dettaglio << '\n';
        if (risultato.esito == "crash" && risultato.ultimeRighe.empty())
            resoconto << "    prima dell'interruzione sullo schermo non c'era nulla: il testo che il programma "
                         "tiene nel suo buffer si perde con lui (fflush(stdout) lo scrive subito)\n";
        if (!risultato.ultimeRighe.empty()) {
            resoconto << "    le ultime righe sullo schermo prima dell'interruzione:\n";
            for (const std::string& riga : risultato.ultimeRighe)
                resoconto << "        " << riga << '\n';
            conRisposte = conRisposte || risultato.ultimeRighe.back().find("\xc2\xab") != std::string::npos;
        }
        if (!risultato.superato && risultato.righeDate > 0) {
            resoconto << "    risposte date fin qui (" << risultato.righeDate
                      << (risultato.righeDate == 1 ? " riga su " : " righe su ") << risultato.righeIngresso << "):";
            for (const std::string& risposta : risultato.risposte)
                resoconto << ' ' << mostrato(risposta, troncato);
            resoconto << '\n';
        }
        for (const std::string& suggerimento : risultato.suggerimenti)
            resoconto << "    suggerimento: " << suggerimento << '\n';
        for (const std::string& nota : risultato.note)
            resoconto << "    nota: " << nota << '\n';
        if (!risultato.errori.empty())
            resoconto << "    nota: il programma ha scritto sullo standard error: "
                      << mostrato(risultato.errori, troncato) << '\n';
        // Reached only by the first case of a group, since the others have left the loop body
        // above; the list starts at 1 to leave out the case itself.
        if (stessi != nullptr && stessi->size() > 1) {
            resoconto << "    la stessa differenza anche in:";
            for (std::size_t k = 1; k < stessi->size(); k++)
                resoconto << (k > 1 ? ", " : " ") << risultati[(*stessi)[k]].nome;
            resoconto << '\n';
        }
    }
    if (!recintoDisponibile())
        resoconto << "nota: su questo sistema i programmi non sono tenuti lontani dai casi: un programma avrebbe "
                     "potuto leggere le uscite attese (manca bubblewrap, il comando bwrap)\n";
    // What the signs of the report mean, told once.
    if (conRisposte)
        resoconto << "«...»: una risposta data al programma, dove la si scrive sullo schermo; poi viene Invio\n";
    if (conCp1252)
        resoconto << "’ nelle righe attese: il solo byte \\x92, l'apostrofo della codifica Windows-1252 dei testi "
                     "dell'esercizio\n";
    if (conInformativi)
        resoconto << "(informativo): il caso prova quello che l'esercizio lascia a chi lo svolge; "
                  << (opzioni.tutti ? "qui è contato, per --tutti\n" : "non è contato, se non con --tutti\n");
    // The noun agrees with the first number: "1 caso su 3 superato".
    resoconto << superati << (superati == 1 ? " caso su " : " casi su ") << contati
              << (superati == 1 ? " superato" : " superati");
    if (informativi > 0)
        resoconto << "; " << informativi << (informativi == 1 ? " informativo non contato" : " informativi non contati");
    resoconto << '\n';
}

// Unlike the text, it gives every case its whole difference, even one equal to an earlier case's,
// so a reader of the JSON needs no reference between cases.
void scriviResocontoJson(const Opzioni& opzioni, const std::vector<Risultato>& risultati, std::ostream& resoconto)
{
    using nlohmann::json;
    int contati = 0, superati = 0, informativi = 0;
    json elenco = json::array();
    for (const Risultato& risultato : risultati) {
        const bool contato = !risultato.informativo || opzioni.tutti;
        contati += contato;
        superati += contato && risultato.superato;
        informativi += !contato;
        // Starts from what was already cut when the result was made, then collects the cuts of the
        // answers and of the errors. It must therefore be written into voce after both.
        bool troncato = risultato.troncato;
        json voce = {
            {"nome", risultato.nome},
            {"esito", risultato.esito},
            {"descrizione", risultato.descrizione},
            {"superato", risultato.superato},
            {"informativo", risultato.informativo},
            {"contato", contato},
            {"righe_date", risultato.righeDate},
            {"righe_ingresso", risultato.righeIngresso},
        };
        json risposte = json::array();
        for (const std::string& risposta : risultato.risposte)
            risposte.push_back(mostrato(risposta, troncato));
        voce["risposte"] = risposte;
        if (risultato.conDifferenza) {
            const Differenza& d = risultato.differenza;
            voce["differenza"] = {{"riga", d.riga},
                                  {"colonna", d.colonna},
                                  {"riga_prima", d.conPrima ? json(d.prima) : json(nullptr)},
                                  {"attesa", d.attesa},
                                  {"ottenuta", d.ottenuta}};
        } else
            voce["differenza"] = nullptr;
        // null tells a case without an exit status from one that ended with 0.
        voce["stato"] = risultato.conStato ? json(risultato.stato) : json(nullptr);
        voce["stato_atteso"] = risultato.statoAtteso;
        voce["dettagli"] = risultato.dettagli;
        voce["suggerimenti"] = risultato.suggerimenti;
        voce["note"] = risultato.note;
        voce["errori"] = mostrato(risultato.errori, troncato);
        voce["ultime_righe"] = risultato.ultimeRighe;
        voce["troncato"] = troncato;
        elenco.push_back(voce);
    }
    // The failures are those among the counted cases only. With no counted case the totals are
    // both 0, and superato is true.
    const json tutto = {
        {"programma", opzioni.programma},
        {"eseguibile", opzioni.eseguibile},
        {"casi", risultati.size()},
        {"contati", contati},
        {"superati", superati},
        {"falliti", contati - superati},
        {"informativi_non_contati", informativi},
        {"tutti", opzioni.tutti},
        {"superato", superati == contati},
        {"risultati", elenco},
    };
    // Every text of a case is made visible in UTF-8; a name given on the
    // command line or in a file of cases may not be, and shows with U+FFFD.
    resoconto << tutto.dump(2, ' ', false, json::error_handler_t::replace) << '\n';
}
