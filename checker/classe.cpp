// classe.cpp - a whole class at once: the programs of a folder, one per
// student, each against every case, side by side; then the table of the
// students by the cases, and the mistakes that most of them share, in text
// and, on request, as a web page and as CSV.
//
// A student is a program in the folder, named by its file without ".exe",
// or a folder of their own that holds one program, named by that folder.
#include <algorithm>
#include <cctype>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "verifica.h"
#include "testo.h"
#include "sistema.h"

namespace fs = std::filesystem;

namespace {

// Filled in two steps: studentiDi sets the name and either the program or the problem, then
// verificaClasse adds the results and the count.
struct Studente {
    std::string nome;
    // Stays empty when problema is set, so test problema before using it.
    fs::path programma;
    // Why the student's program was not checked; empty when it was.
    std::string problema;
    // One result per case, at the same index as in the list of cases; left empty for a student
    // with a problem, so indexing it needs that check first.
    std::vector<Risultato> risultati;
    // Counts passed cases only among those that count, so that it can be compared with
    // contati.size().
    std::size_t superati = 0;
};

// Checked, and every case that counts passed.
bool superaTutti(const Studente& studente, const std::vector<std::size_t>& contati)
{
    // The test on problema is needed by itself: an unchecked student has 0 passed, which would
    // equal contati.size() if no case counted.
    return studente.problema.empty() && studente.superati == contati.size();
}

bool finisceCon(const std::string& testo, const std::string& fine)
{
    // The comparison runs backwards over the whole of fine, so a shorter testo would be read past
    // its beginning. Case is ignored: "Ana.EXE" ends with ".exe".
    if (testo.size() < fine.size())
        return false;
    return std::equal(fine.rbegin(), fine.rend(), testo.rbegin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

bool sorgente(const fs::path& file)
{
    // Goes by the name alone and never looks at the disk; a caller that cares whether the entry is
    // a folder must ask that first.
    const std::string nome = file.filename().string();
    return finisceCon(nome, ".c") || finisceCon(nome, ".cpp") || finisceCon(nome, ".cc");
}

// A program of this system: an .exe on Windows, a file that may be executed elsewhere.
bool programma(const fs::directory_entry& voce)
{
    // With an error code the query does not throw: an entry that cannot be examined counts as no
    // regular file, hence no program. Sources are turned away here because a file system may mark
    // them executable too.
    std::error_code errore;
    if (!voce.is_regular_file(errore) || sorgente(voce.path()))
        return false;
    if (suWindows())
        return finisceCon(voce.path().filename().string(), ".exe");
    const fs::perms permessi = voce.status(errore).permissions();
    // One execute bit is enough, whether it belongs to the owner, the group or the others.
    return (permessi & (fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec)) != fs::perms::none;
}

std::string senzaExe(const std::string& nome)
{
    // The 4 is the length of ".exe"; finisceCon has already made sure that the name is at least
    // that long.
    return finisceCon(nome, ".exe") ? nome.substr(0, nome.size() - 4) : nome;
}

std::vector<fs::directory_entry> voci(const fs::path& cartella)
{
    // A directory is read in no specified order, so the entries are sorted to give the same
    // messages at each run. Names that begin with a dot are left out, and a folder that cannot be
    // opened throws.
    std::vector<fs::directory_entry> elenco;
    for (const fs::directory_entry& voce : fs::directory_iterator(cartella))
        if (voce.path().filename().string().compare(0, 1, ".") != 0)
            elenco.push_back(voce);
    std::sort(elenco.begin(), elenco.end());
    return elenco;
}

std::vector<Studente> studentiDi(const fs::path& cartella)
{
    // Turns the folder into the list of students, sorted by name and never empty. A student whose
    // program cannot be settled stays in the list with a problem, so that the reports still show
    // them; only a wrong or empty class folder throws.
    std::error_code errore;
    if (!fs::is_directory(cartella, errore))
        throw ErroreUso("la classe non è una cartella: " + cartella.string());
    std::vector<Studente> studenti;
    // Held back until the whole folder has been read: "ana.c" sorts before "ana.exe", so when the
    // source is met its program is not yet in the list.
    std::vector<fs::path> sorgentiSoli;
    const std::vector<fs::directory_entry> elenco = voci(cartella);
    for (const fs::directory_entry& voce : elenco) {
        if (voce.is_directory(errore)) {
            Studente studente;
            studente.nome = voce.path().filename().string();
            std::vector<fs::path> programmi, sorgenti;
            for (const fs::directory_entry& dentro : voci(voce.path())) {
                if (programma(dentro))
                    programmi.push_back(dentro.path());
                else if (sorgente(dentro.path()))
                    sorgenti.push_back(dentro.path().filename());
            }
            // Just one program settles the student. With none or several, programma stays empty
            // and problema says what to do; a source is mentioned only if there is no program.
            if (programmi.size() == 1)
                studente.programma = programmi.front();
            else if (programmi.empty())
                studente.problema = sorgenti.empty() ? "nella sua cartella non c'è un programma"
                                                     : "nella sua cartella c'è solo il sorgente " +
                                                           sorgenti.front().string() + ": va compilato";
            else {
                // The names follow in the order of voci, so the message reads "...più programmi:
                // a.exe b.exe; deve restarne uno".
                studente.problema = "nella sua cartella ci sono più programmi:";
                for (const fs::path& uno : programmi)
                    studente.problema += " " + uno.filename().string();
                studente.problema += "; deve restarne uno";
            }
            studenti.push_back(studente);
        } else if (programma(voce)) {
            Studente studente;
            studente.nome = senzaExe(voce.path().filename().string());
            studente.programma = voce.path();
            studenti.push_back(studente);
        } else if (sorgente(voce.path()))
            sorgentiSoli.push_back(voce.path());
    }
    // A source beside no program of its name: handed in, never compiled.
    for (const fs::path& file : sorgentiSoli) {
        const std::string nome = file.stem().string();
        // The search also sees the students added by this same loop, so "ana.c" and "ana.cpp" give
        // one student. A folder named "ana" hides the two sources as well.
        if (std::none_of(studenti.begin(), studenti.end(), [&](const Studente& s) { return s.nome == nome; })) {
            Studente studente;
            studente.nome = nome;
            studente.problema = "c'è solo il sorgente " + file.filename().string() + ": va compilato";
            studenti.push_back(studente);
        }
    }
    // Folders and programs come in the order of their file names, and the lone sources after them
    // all; sorting again by student's name puts the three kinds together.
    std::sort(studenti.begin(), studenti.end(), [](const Studente& a, const Studente& b) { return a.nome < b.nome; });
    // Without this an empty class would succeed, since "all students pass" holds for a list of
    // none.
    if (studenti.empty())
        throw ErroreUso("nella cartella " + cartella.string() + " non c'è il programma di nessuno studente");
    return studenti;
}

std::string senzaACapo(std::string riga)
{
    // Takes away one line end at most, and an empty text stays empty. The parameter is a copy, so
    // the caller's line keeps its own.
    if (!riga.empty() && riga.back() == '\n')
        riga.pop_back();
    return riga;
}

std::string senzaSpaziInFondo(std::string riga)
{
    while (!riga.empty() && (riga.back() == ' ' || riga.back() == '\t'))
        riga.pop_back();
    return riga;
}

std::string minuscole(std::string testo)
{
    // The cast to unsigned char matters: tolower is undefined for the negative values that a plain
    // char may have in accented text.
    for (char& c : testo)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return testo;
}

// A failed case as a mistake that several students may share: the same
// words for the same fault, whatever the student's own numbers.
std::string errore(const Risultato& risultato)
{
    // The tests go from the most specific fault to the most general, and the first that fits names
    // the mistake. The text returned is the key by which erroriComuni groups, so any detail put in
    // it, such as a student's own output, would split one mistake into many.
    if (risultato.esito == "uscita_diversa" && risultato.conDifferenza) {
        const Differenza& d = risultato.differenza;
        const std::string riga = std::to_string(d.riga);
        const std::string attesa = senzaACapo(d.attesa);
        const std::string ottenuta = senzaACapo(d.ottenuta);
        // The untouched line is tested, not the one stripped of its line end: a blank line is
        // "\n", so an empty text means that there is no line at all.
        if (d.ottenuta.empty())
            return "l'uscita finisce prima della riga " + riga;
        if (d.attesa.empty())
            return "testo in più dopo la fine dell'uscita attesa";
        // With "Nome: " expected and "Nome:" printed, the stripped expected line equals the
        // printed one and is longer, so a space is missing. The next test is its mirror image.
        // Tabs are stripped like spaces.
        if (ottenuta.size() < attesa.size() && ottenuta == senzaSpaziInFondo(attesa))
            return "manca lo spazio alla fine della riga " + riga;
        if (attesa.size() < ottenuta.size() && attesa == senzaSpaziInFondo(ottenuta))
            return "uno spazio in più alla fine della riga " + riga;
        // The two are equal once stripped of "\n" but not before, so only the line end differs.
        if (attesa == ottenuta && d.attesa != d.ottenuta)
            return "l'a capo alla fine della riga " + riga;
        // Must come after the tests on spaces and line ends, since lines that differ in letters'
        // case are compared here whole, with their trailing spaces.
        if (minuscole(attesa) == minuscole(ottenuta))
            return "maiuscole e minuscole diverse alla riga " + riga;
        // The same expected line stands at other lines in other cases, after
        // other answers: the mistake is named by its text.
        bool troncato = false;
        return "una riga diversa da quella attesa: " + mostrato(attesa, troncato);
    }
    if (risultato.esito == "tempo_scaduto")
        return "tempo scaduto";
    if (risultato.esito == "crash")
        return "il programma si interrompe";
    if (risultato.esito == "troppa_uscita")
        return "output eccessivo";
    // The expected status is part of the text and the one obtained is not: students who end with 1
    // and with 3 where 0 was expected share one mistake.
    if (risultato.esito == "stato_errato")
        return "stato di uscita diverso da quello atteso (" + std::to_string(risultato.statoAtteso) + ")";
    if (risultato.esito == "non_avviato")
        return "il programma non si avvia";
    // Reached by any other outcome, and by "uscita_diversa" when the result holds no difference to
    // describe.
    return risultato.descrizione;
}

// One mistake with those who made it and the cases where it showed. The text identifies it, and
// both lists keep the order in which they were met.
struct Errore {
    std::string testo;
    std::vector<std::string> studenti;
    std::vector<std::string> casi;
};

// The mistakes of the class, the most shared first.
std::vector<Errore> erroriComuni(const Opzioni& opzioni, const std::vector<Studente>& studenti)
{
    std::vector<Errore> errori;
    // From a mistake's text to its index in errori. An index survives the growth of the vector,
    // where a pointer or a reference would not; it is of no use after the sort below.
    std::map<std::string, std::size_t> dove;
    for (const Studente& studente : studenti)
        for (const Risultato& risultato : studente.risultati) {
            if (risultato.superato || !contato(opzioni, risultato))
                continue;
            const std::string testo = errore(risultato);
            // The size before push_back is the index that the new mistake will have. If the text
            // is already known, emplace changes nothing and voce leads to the earlier index.
            auto [voce, nuovo] = dove.emplace(testo, errori.size());
            if (nuovo)
                errori.push_back({testo, {}, {}});
            Errore& comune = errori[voce->second];
            // Students are visited one after the other, so a look at the last name is enough to
            // avoid a repeat. Cases come back with each student, so for them the whole list is
            // searched.
            if (comune.studenti.empty() || comune.studenti.back() != studente.nome)
                comune.studenti.push_back(studente.nome);
            if (std::find(comune.casi.begin(), comune.casi.end(), risultato.nome) == comune.casi.end())
                comune.casi.push_back(risultato.nome);
        }
    // Stable, so that mistakes shared by equally many students stay in the order in which they
    // were first met.
    std::stable_sort(errori.begin(), errori.end(),
                     [](const Errore& a, const Errore& b) { return a.studenti.size() > b.studenti.size(); });
    return errori;
}

std::string elenco(const std::vector<std::string>& nomi)
{
    std::string testo;
    for (const std::string& nome : nomi)
        testo += (testo.empty() ? "" : ", ") + nome;
    return testo;
}

// Text as HTML holds it, and valid UTF-8: a byte that is not is shown as \xHH.
std::string perHtml(const std::string& testo)
{
    std::string risultato;
    for (std::size_t i = 0; i < testo.size(); i++) {
        const unsigned char byte = static_cast<unsigned char>(testo[i]);
        const std::size_t lunghezza = dati::letteraUtf8(testo, i);
        // The branches follow a strict order. Stray high bytes and control characters become
        // visible text, whole UTF-8 sequences are copied, and the escapes below are reached only
        // where letteraUtf8 gives 0. Carriage returns count as controls here, newlines and tabs do
        // not.
        if ((byte >= 0x80 && lunghezza == 0) || (byte < 0x20 && byte != '\n' && byte != '\t'))
            risultato += dati::visibile(std::string(1, testo[i]));
        else if (lunghezza > 0) {
            risultato += testo.substr(i, lunghezza);
            // The loop adds the last 1: a letter of two bytes at index 3 sets i to 4, and the next
            // round starts at 5.
            i += lunghezza - 1;
        } else if (byte == '&')
            risultato += "&amp;";
        else if (byte == '<')
            risultato += "&lt;";
        else if (byte == '>')
            risultato += "&gt;";
        else if (byte == '"')
            risultato += "&quot;";
        else
            risultato += testo[i];
    }
    return risultato;
}

// A field of CSV: quoted when it holds a comma, a quote or a line end.
std::string perCsv(const std::string& testo)
{
    // A plain field is returned as it is. Otherwise each quote inside is doubled and the whole is
    // wrapped, so a"b,c becomes "a""b,c".
    if (testo.find_first_of(",\"\r\n") == std::string::npos)
        return testo;
    std::string risultato = "\"";
    for (char c : testo)
        risultato += c == '"' ? std::string("\"\"") : std::string(1, c);
    return risultato + "\"";
}

void scriviTabella(const Opzioni& opzioni, const std::vector<dati::Caso>& casi, const std::vector<std::size_t>& contati,
                   const std::vector<Studente>& studenti, const std::vector<Errore>& errori, std::ostream& testo)
{
    const auto tuttiSuperati = std::count_if(studenti.begin(), studenti.end(),
                                             [&](const Studente& studente) { return superaTutti(studente, contati); });

    testo << "esercizio " << opzioni.programma << ": " << studenti.size()
          << (studenti.size() == 1 ? " studente, " : " studenti, ") << contati.size()
          << (contati.size() == 1 ? " caso contato\n" : " casi contati\n");
    testo << "i casi:";
    // The number shown is the place among the counted cases, not in casi: with contati {0, 2} the
    // line reads 1= the first case and 2= the third. The marks of each student follow this same
    // order.
    for (std::size_t k = 0; k < contati.size(); k++)
        testo << ' ' << k + 1 << '=' << casi[contati[k]].nome;
    testo << "\n\n";
    std::size_t larghezza = 0;
    for (const Studente& studente : studenti)
        larghezza = std::max(larghezza, studente.nome.size());
    for (const Studente& studente : studenti) {
        // The width is that of the longest name, so the subtraction cannot go below zero. With
        // names of 3 and 8 bytes the padding is 7 and 2 spaces.
        testo << studente.nome << std::string(larghezza + 2 - studente.nome.size(), ' ');
        if (!studente.problema.empty()) {
            testo << "non verificato: " << studente.problema << '\n';
            // Leaves before the marks are written, because risultati is empty for this student and
            // the indexing below would read outside it.
            continue;
        }
        const std::string conto = std::to_string(studente.superati) + " su " + std::to_string(contati.size());
        // Pads the count to 9 characters, so "3 su 12" gets 2 spaces; a count of 9 or more still
        // gets one, to keep it apart from the marks.
        testo << conto << std::string(conto.size() < 9 ? 9 - conto.size() : 1, ' ');
        for (std::size_t j : contati)
            testo << (studente.risultati[j].superato ? "\xe2\x9c\x93" : "\xe2\x9c\x97");
        std::vector<std::string> falliti;
        for (std::size_t j : contati)
            if (!studente.risultati[j].superato)
                falliti.push_back(casi[j].nome);
        if (!falliti.empty())
            testo << "  falliti: " << elenco(falliti);
        testo << '\n';
    }
    testo << '\n';
    if (errori.empty())
        testo << "nessun errore nei casi contati\n";
    else {
        testo << "gli errori più comuni:\n";
        for (const Errore& comune : errori)
            testo << "    " << comune.studenti.size() << " su " << studenti.size() << ": " << comune.testo << " ("
                  << (comune.casi.size() == 1 ? "caso " : "casi ") << elenco(comune.casi) << ")\n";
    }
    testo << '\n'
          << tuttiSuperati << (tuttiSuperati == 1 ? " studente su " : " studenti su ") << studenti.size()
          << (tuttiSuperati == 1 ? " supera" : " superano") << " tutti i casi contati\n";
}

void scriviPagina(const Opzioni& opzioni, const std::vector<dati::Caso>& casi, const std::vector<std::size_t>& contati,
                  const std::vector<Studente>& studenti, const std::vector<Errore>& errori, std::ostream& pagina)
{
    pagina << "<!DOCTYPE html>\n<html lang=\"it\">\n<head>\n<meta charset=\"utf-8\">\n"
           << "<title>" << perHtml(opzioni.programma) << ": la classe</title>\n"
           << "<style>\n"
              "body { font-family: sans-serif; margin: 1.5em; }\n"
              "table { border-collapse: collapse; }\n"
              "th, td { border: 1px solid #999; padding: 0.2em 0.5em; text-align: left; vertical-align: top; }\n"
              "td.superato { background: #d8f0d8; }\n"
              "td.fallito { background: #f6d6d6; }\n"
              "td.informativo { background: #f4eccc; }\n"
              "pre { white-space: pre-wrap; }\n"
              "</style>\n</head>\n<body>\n"
           << "<h1>Esercizio " << perHtml(opzioni.programma) << ": la classe</h1>\n";
    pagina << "<table id=\"classe\">\n<thead><tr><th>studente</th><th>superati</th>";
    // Unlike the text table and the CSV, the page has a column for each case. Those that do not
    // count are marked with the same condition by which verificaClasse leaves them out of contati.
    for (const dati::Caso& caso : casi)
        pagina << "<th>" << perHtml(caso.nome) << (caso.libero && !opzioni.tutti ? " (informativo)" : "") << "</th>";
    pagina << "</tr></thead>\n<tbody>\n";
    for (const Studente& studente : studenti) {
        pagina << "<tr><th>" << perHtml(studente.nome) << "</th>";
        if (!studente.problema.empty()) {
            // The cell spans the count and all the cases: with 5 cases it covers 6 columns, and
            // the row stays as wide as the others.
            pagina << "<td class=\"fallito\" colspan=\"" << casi.size() + 1 << "\">non verificato: "
                   << perHtml(studente.problema) << "</td></tr>\n";
            continue;
        }
        pagina << "<td>" << studente.superati << " su " << contati.size() << "</td>";
        for (const Risultato& risultato : studente.risultati) {
            // Passing is tested first, so a case that does not count shows as "superato" when
            // passed and as "informativo", never "fallito", when not.
            const char* classe = risultato.superato ? "superato" : contato(opzioni, risultato) ? "fallito" : "informativo";
            pagina << "<td class=\"" << classe << "\">" << perHtml(risultato.descrizione) << "</td>";
        }
        pagina << "</tr>\n";
    }
    pagina << "</tbody>\n</table>\n";
    pagina << "<h2>Gli errori più comuni</h2>\n";
    if (errori.empty())
        pagina << "<p>Nessun errore nei casi contati.</p>\n";
    else {
        pagina << "<ol id=\"errori\">\n";
        // Here each mistake also names its students, which the text table leaves out.
        for (const Errore& comune : errori)
            pagina << "<li>" << comune.studenti.size() << " su " << studenti.size() << ": " << perHtml(comune.testo)
                   << " (" << (comune.casi.size() == 1 ? "caso " : "casi ") << perHtml(elenco(comune.casi))
                   << "; " << perHtml(elenco(comune.studenti)) << ")</li>\n";
        pagina << "</ol>\n";
    }
    pagina << "<h2>Il resoconto di ogni studente</h2>\n";
    for (const Studente& studente : studenti) {
        pagina << "<details><summary>" << perHtml(studente.nome) << "</summary>\n<pre>";
        if (!studente.problema.empty())
            pagina << "non verificato: " << perHtml(studente.problema) << '\n';
        else {
            // A copy of the options with colour off: the report goes into a web page, where
            // terminal colour codes would show as stray text. It is written to memory first so
            // that perHtml can escape it whole.
            Opzioni senzaColore = opzioni;
            senzaColore.colore = "mai";
            std::ostringstream resoconto;
            scriviResocontoTesto(senzaColore, studente.risultati, resoconto);
            pagina << perHtml(resoconto.str());
        }
        pagina << "</pre></details>\n";
    }
    pagina << "</body>\n</html>\n";
}

void scriviCsv(const std::vector<dati::Caso>& casi, const std::vector<std::size_t>& contati,
               const std::vector<Studente>& studenti, std::ostream& csv)
{
    csv << "studente,superati,contati";
    for (std::size_t j : contati)
        csv << ',' << perCsv(casi[j].nome);
    csv << "\r\n";
    for (const Studente& studente : studenti) {
        csv << perCsv(studente.nome) << ',' << studente.superati << ',' << contati.size();
        // An unchecked student gets the problem repeated under each counted case, so all rows have
        // 3 fields plus one per counted case, as the header does.
        for (std::size_t j : contati)
            csv << ','
                << perCsv(studente.problema.empty() ? studente.risultati[j].descrizione
                                                    : "non verificato: " + studente.problema);
        csv << "\r\n";
    }
}

void scriviFile(const std::string& nome, const std::string& contenuto)
{
    // Binary mode keeps the bytes as they were made: in text mode Windows would turn the "\r\n" of
    // the CSV into "\r\r\n".
    std::ofstream file(nome, std::ios::binary);
    file << contenuto;
    // Closed before the test, because buffered data may reach the disk only now and fail there.
    // The same test catches a file that could not be opened.
    file.close();
    if (!file)
        throw std::runtime_error("non si scrive il file " + nome);
}

}

// Runs in fixed steps: find the students, run all the cases, stop on an error of the checker,
// count, group the mistakes, write the reports. Returns 0 when each student passes all the counted
// cases and 1 otherwise; failures of the checker itself are thrown.
int verificaClasse(const Opzioni& opzioni, const std::vector<dati::Caso>& casi)
{
    std::vector<Studente> studenti = studentiDi(opzioni.classe);
    // Every case of every student in one queue, so that the processors
    // stay busy to the last case of the class.
    std::vector<Opzioni> perStudente;
    std::vector<std::pair<std::size_t, std::size_t>> lavori;
    for (std::size_t i = 0; i < studenti.size(); i++) {
        // Each student gets options of their own that differ in the program to run. An entry is
        // added even for one with a problem, so that the index i fits both studenti and
        // perStudente.
        Opzioni sue = opzioni;
        sue.eseguibile = studenti[i].programma.string();
        perStudente.push_back(sue);
        if (!studenti[i].problema.empty())
            continue;
        // Sized before the jobs start: each job then writes to its own element and no vector grows
        // while others use it. With 3 students, one of them unchecked, and 4 cases there are 8
        // jobs.
        studenti[i].risultati.resize(casi.size());
        for (std::size_t j = 0; j < casi.size(); j++)
            lavori.emplace_back(i, j);
    }
    inParallelo(lavori.size(), [&](std::size_t k) {
        const auto [i, j] = lavori[k];
        studenti[i].risultati[j] = verificaCaso(perStudente[i], casi[j]);
    });
    // An error of the checker says nothing about the student, so it stops everything before any
    // report is written. The first one found is thrown, by student and then by case.
    for (const Studente& studente : studenti)
        for (const Risultato& risultato : studente.risultati)
            if (!risultato.erroreDellaVerifica.empty())
                throw std::runtime_error(risultato.erroreDellaVerifica);
    // The cases that count, by their place: the same for every student.
    std::vector<std::size_t> contati;
    for (std::size_t j = 0; j < casi.size(); j++)
        if (!casi[j].libero || opzioni.tutti)
            contati.push_back(j);
    for (Studente& studente : studenti)
        for (const Risultato& risultato : studente.risultati)
            studente.superati += risultato.superato && contato(opzioni, risultato);
    const std::vector<Errore> errori = erroriComuni(opzioni, studenti);

    // The page and the CSV are composed in memory and written before the table is printed, so a
    // file that cannot be written throws before anything reaches the standard output.
    if (!opzioni.html.empty()) {
        std::ostringstream pagina;
        scriviPagina(opzioni, casi, contati, studenti, errori, pagina);
        scriviFile(opzioni.html, pagina.str());
    }
    if (!opzioni.csv.empty()) {
        std::ostringstream csv;
        scriviCsv(casi, contati, studenti, csv);
        scriviFile(opzioni.csv, csv.str());
    }
    std::ostringstream testo;
    scriviTabella(opzioni, casi, contati, studenti, errori, testo);
    // The flush forces the write now, so that the test after it sees a failure such as a full disk
    // instead of returning a normal result.
    std::cout << testo.str() << std::flush;
    if (!std::cout)
        throw std::runtime_error("errore di scrittura del resoconto");
    // A student with a problem fails this test too, so one program not handed in is enough to
    // return 1.
    const bool tuttiSuperati = std::all_of(studenti.begin(), studenti.end(),
                                           [&](const Studente& studente) { return superaTutti(studente, contati); });
    return tuttiSuperati ? 0 : 1;
}
