// documenti - the sessions that the guide shows, and the links of the
// documents that are installed.
//
//   documenti --guida=PATH --radice=DIR --programma=NAME --sessione=FILE
//       The guide's section "## NAME" links the program's source,
//       ../<folder>/NAME.cpp, and shows one session: a line
//       "<!-- sessione: F -->", F being FILE relative to DIR, then a block
//       "```text" that holds the screen of FILE (casi/sessione.h).
//   documenti --guida=PATH --radice=DIR --scrivi
//       Writes the block under every such line of the guide again, from the
//       session file that the line names.
//   documenti --guida=PATH --percorso=A,B,...
//       The guide is a course over the programs A, B, ...: its section
//       "## Percorso" has a table whose rows link each program once, and the
//       programs' sections follow in that order; each of them has, after its
//       rules, a list "**Varianti.**" and a list "**Domande.**" of two items
//       or more.
//   documenti --collegamenti=DIR
//       Every relative link of every .md file under DIR leads to a file or a
//       folder under DIR, and its #anchor, if any, to a heading of the .md
//       file it leads to (or of the same file).
//   documenti --senza-codice=FILE --sorgenti=A,B,...
//       No two lines of the sources A, B, ... that read as code (each with a
//       semicolon or a brace, of a dozen characters or more) and follow each
//       other appear in FILE, a page or a Markdown file, read with its HTML
//       entities decoded: one such line alone is an idiom the course teaches.
//   documenti --stampa=BBOX [--esercizi=A,B,...] [--sorgenti=F,G,...]
//             [--titoli=GUIDE] [--pagine-massime=N]
//       BBOX is what pdftotext -bbox-layout writes of a page printed to PDF.
//       Every page is A4 and no word lies in its outer half inch, where the
//       margins are (so nothing is wider than the printed box); the exercises A, B, ...
//       each start a page (their name is its first line); every line of the
//       sources F, G, ... is in the text; no page ends with a heading of GUIDE
//       or with a label alone ("Domande." and the like); at most N pages.
//       Chromium shrinks a page whose content is wider than the paper: the
//       tallest size that holds a tenth of the words or more, the body's,
//       must be at least its type size, 11 points, or --corpo=POINTS.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "sessione.h"
#include "strumenti.h"

namespace fs = std::filesystem;

namespace {

const std::string inizioSessione = "<!-- sessione: ";
const std::string fineSessione = " -->";
const std::string apertura = "```text";
const std::string chiusura = "```";

std::vector<std::string> righe(const std::string& testo)
{
    std::vector<std::string> risultato;
    std::size_t inizio = 0;
    while (inizio < testo.size()) {
        std::size_t fine = testo.find('\n', inizio);
        if (fine == std::string::npos)
            fine = testo.size();
        risultato.push_back(testo.substr(inizio, fine - inizio));
        inizio = fine + 1;
    }
    return risultato;
}

// The block a session file makes: its screen between the fences.
std::string blocco(const fs::path& file)
{
    std::string schermo;
    try {
        schermo = dati::leggiSessione(file).schermo;
    } catch (const dati::ErroreDati& e) {
        errore(e.what());
    }
    if (!schermo.empty() && schermo.back() != '\n')
        schermo += '\n';
    return apertura + "\n" + schermo + chiusura + "\n";
}

// A line "<!-- sessione: FILE -->", and its FILE.
bool rigaSessione(const std::string& riga, std::string& file)
{
    const std::size_t cornice = inizioSessione.size() + fineSessione.size();
    if (riga.size() < cornice || riga.compare(0, inizioSessione.size(), inizioSessione) != 0 ||
        riga.compare(riga.size() - fineSessione.size(), fineSessione.size(), fineSessione) != 0)
        return false;
    file = riga.substr(inizioSessione.size(), riga.size() - cornice);
    return true;
}

// The block that starts at line da: its lines up to the closing fence.
std::size_t fineBlocco(const std::vector<std::string>& testo, std::size_t da, const std::string& dove)
{
    if (da >= testo.size() || testo[da] != apertura)
        errore(dove + ": the session line is not followed by " + apertura);
    for (std::size_t i = da + 1; i < testo.size(); i++)
        if (testo[i] == chiusura)
            return i + 1;
    errore(dove + ": the session block has no closing " + chiusura);
}

std::string unisci(const std::vector<std::string>& testo, std::size_t da, std::size_t a)
{
    std::string risultato;
    for (std::size_t i = da; i < a; i++)
        risultato += testo[i] + '\n';
    return risultato;
}

int confronta(const fs::path& guida, const fs::path& radice, const std::string& programma, const fs::path& sessione)
{
    const std::vector<std::string> testo = righe(leggiTutto(guida));
    const std::string titolo = "## " + programma;
    auto inizio = std::find(testo.begin(), testo.end(), titolo);
    if (inizio == testo.end()) {
        std::cout << guida.string() << " has no section \"" << titolo << "\"\n";
        return 1;
    }
    if (std::find(inizio + 1, testo.end(), titolo) != testo.end()) {
        std::cout << guida.string() << " has more than one section \"" << titolo << "\"\n";
        return 1;
    }
    auto fine = std::find_if(inizio + 1, testo.end(), [](const std::string& riga) {
        return riga.rfind("# ", 0) == 0 || riga.rfind("## ", 0) == 0;
    });
    const std::size_t da = static_cast<std::size_t>(inizio - testo.begin());
    const std::size_t a = static_cast<std::size_t>(fine - testo.begin());
    bool riuscito = true;

    // The program's source, linked from its section.
    const std::regex sorgente("\\]\\((\\.\\./[A-Za-z0-9_]+/" + programma + "\\.cpp)\\)");
    std::smatch trovato;
    const std::string sezione = unisci(testo, da, a);
    if (!std::regex_search(sezione, trovato, sorgente)) {
        std::cout << "the section \"" << titolo << "\" does not link ../<folder>/" << programma << ".cpp\n";
        riuscito = false;
    } else if (!fs::is_regular_file(guida.parent_path() / trovato[1].str())) {
        std::cout << "the section \"" << titolo << "\" links " << trovato[1] << ", which does not exist\n";
        riuscito = false;
    }

    // Its one session, from the file its transcript test runs.
    const std::string atteso = sessione.lexically_relative(radice).generic_string();
    std::vector<std::size_t> sessioni;
    std::string file;
    for (std::size_t i = da; i < a; i++)
        if (rigaSessione(testo[i], file))
            sessioni.push_back(i);
    if (sessioni.size() != 1) {
        std::cout << "the section \"" << titolo << "\" has " << sessioni.size() << " lines \"" << inizioSessione
                  << "..." << fineSessione << "\", not one\n";
        return 1;
    }
    rigaSessione(testo[sessioni[0]], file);
    if (file != atteso) {
        std::cout << "the section \"" << titolo << "\" shows the session " << file << ", and the one that its "
                  << "transcript test runs is " << atteso << '\n';
        return 1;
    }
    const std::size_t primaRiga = sessioni[0] + 1;
    const std::string mostrato = unisci(testo, primaRiga, fineBlocco(testo, primaRiga, guida.string()));
    const std::string giusto = blocco(sessione);
    if (mostrato != giusto) {
        const std::vector<std::string> righeGiuste = righe(giusto);
        const std::vector<std::string> righeMostrate = righe(mostrato);
        std::size_t riga = 0;
        while (riga < righeGiuste.size() && riga < righeMostrate.size() && righeGiuste[riga] == righeMostrate[riga])
            riga++;
        std::cout << "the session of \"" << titolo << "\" differs from " << atteso << " at line "
                  << primaRiga + riga + 1 << " of " << guida.string() << ":\n--- the session file shows\n"
                  << (riga < righeGiuste.size() ? visibile(righeGiuste[riga]) : "(nothing)")
                  << "\n--- the guide shows\n"
                  << (riga < righeMostrate.size() ? visibile(righeMostrate[riga]) : "(nothing)")
                  << "\n---\nAfter a change to the session file, the target guida writes the guide's sessions "
                     "again (cmake --build build --target guida).\n";
        riuscito = false;
    }
    return riuscito ? 0 : 1;
}

// The items of the list that follows the paragraph titolo, in the section
// [da, a) of testo, or -1 when the section has no such paragraph.
int vociDopo(const std::vector<std::string>& testo, std::size_t da, std::size_t a, const std::string& titolo)
{
    std::size_t i = da;
    while (i < a && testo[i] != titolo)
        i++;
    if (i == a)
        return -1;
    int voci = 0;
    for (i++; i < a && (testo[i].empty() || testo[i].rfind("- ", 0) == 0 || testo[i].rfind("  ", 0) == 0); i++)
        voci += testo[i].rfind("- ", 0) == 0;
    return voci;
}

int percorso(const fs::path& guida, const std::string& elenco)
{
    const std::vector<std::string> testo = righe(leggiTutto(guida));
    std::set<std::string> programmi;
    for (std::size_t inizio = 0; inizio <= elenco.size();) {
        std::size_t fine = std::min(elenco.find(',', inizio), elenco.size());
        programmi.insert(elenco.substr(inizio, fine - inizio));
        inizio = fine + 1;
    }
    auto titolo = [&](std::size_t i) { return testo[i].rfind("## ", 0) == 0 ? testo[i].substr(3) : std::string(); };
    bool riuscito = true;

    // The path: the first program linked in each row of the section's table.
    std::vector<std::string> ordine;
    std::size_t i = 0;
    while (i < testo.size() && titolo(i) != "Percorso")
        i++;
    if (i == testo.size()) {
        std::cout << guida.string() << " has no section \"## Percorso\"\n";
        return 1;
    }
    const std::regex voce("^\\|[^|]*\\| *\\[([A-Za-z0-9_]+)\\]\\(#([A-Za-z0-9_]+)\\) *\\|");
    for (i++; i < testo.size() && titolo(i).empty(); i++) {
        std::smatch trovato;
        if (!std::regex_search(testo[i], trovato, voce))
            continue;
        if (trovato[1] != trovato[2]) {
            std::cout << "the path's row of " << trovato[1] << " links #" << trovato[2] << '\n';
            riuscito = false;
        }
        ordine.push_back(trovato[1]);
    }
    const std::set<std::string> nelPercorso(ordine.begin(), ordine.end());
    for (const std::string& programma : programmi)
        if (nelPercorso.count(programma) == 0) {
            std::cout << "the path has no row for " << programma << '\n';
            riuscito = false;
        }
    for (const std::string& programma : nelPercorso)
        if (programmi.count(programma) == 0 || std::count(ordine.begin(), ordine.end(), programma) > 1) {
            std::cout << "the path's row of " << programma << " is not the one row of a program\n";
            riuscito = false;
        }

    // The programs' sections, in the path's order, each with its variants and
    // its questions after its rules.
    std::vector<std::string> sezioni;
    for (i = 0; i < testo.size(); i++) {
        if (programmi.count(titolo(i)) == 0)
            continue;
        sezioni.push_back(titolo(i));
        std::size_t fine = i + 1;
        while (fine < testo.size() && titolo(fine).empty() && testo[fine].rfind("# ", 0) != 0)
            fine++;
        std::size_t regole = i;
        while (regole < fine && testo[regole] != "**Regole di questo programma.**")
            regole++;
        for (const std::string lista : {"**Varianti.**", "**Domande.**"}) {
            const int voci = vociDopo(testo, regole, fine, lista);
            if (voci < 2) {
                std::cout << "the section \"## " << titolo(i) << "\" has "
                          << (voci < 0 ? "no paragraph " + lista + " after its rules"
                                       : std::to_string(voci) + " items under " + lista + ", not two or more")
                          << '\n';
                riuscito = false;
            }
        }
        const auto da = testo.begin() + static_cast<std::ptrdiff_t>(regole);
        const auto a = testo.begin() + static_cast<std::ptrdiff_t>(fine);
        if (std::find(da, a, "**Domande.**") < std::find(da, a, "**Varianti.**")) {
            std::cout << "the section \"## " << titolo(i) << "\" has its questions before its variants\n";
            riuscito = false;
        }
    }
    if (riuscito && sezioni != ordine) {
        std::cout << "the programs' sections do not follow the path's order:\n  path:    ";
        for (const std::string& p : ordine)
            std::cout << ' ' << p;
        std::cout << "\n  sections:";
        for (const std::string& p : sezioni)
            std::cout << ' ' << p;
        std::cout << '\n';
        riuscito = false;
    }
    if (riuscito)
        std::cout << guida.string() << ": a path over " << ordine.size()
                  << " programs, their sections in its order, each with variants and questions\n";
    return riuscito ? 0 : 1;
}

int scrivi(const fs::path& guida, const fs::path& radice)
{
    const std::vector<std::string> testo = righe(leggiTutto(guida));
    std::string nuovo;
    int sessioni = 0;
    std::string file;
    for (std::size_t i = 0; i < testo.size();) {
        nuovo += testo[i] + '\n';
        if (!rigaSessione(testo[i], file)) {
            i++;
            continue;
        }
        const std::size_t fine = fineBlocco(testo, i + 1, guida.string() + ":" + std::to_string(i + 1));
        nuovo += blocco(radice / file);
        sessioni++;
        i = fine;
    }
    const std::string vecchio = leggiTutto(guida);
    if (nuovo != vecchio)
        scriviTutto(guida, nuovo);
    std::cout << guida.string() << ": " << sessioni << " sessions, "
              << (nuovo != vecchio ? "written again" : "unchanged") << '\n';
    return 0;
}

// The anchor of a heading, as the pages of the code host make it: small
// letters, blanks made hyphens, and only letters, digits, hyphens and
// underscores kept (bytes of accented letters too).
std::string ancora(const std::string& titolo)
{
    std::string risultato;
    for (char c : titolo) {
        unsigned char u = static_cast<unsigned char>(c);
        if (u >= 0x80 || std::isalnum(u) || c == '-' || c == '_')
            risultato += static_cast<char>(std::tolower(u));
        else if (c == ' ')
            risultato += '-';
    }
    return risultato;
}

// The lines of a Markdown file outside its fenced blocks, with no code spans.
std::vector<std::string> righeDiTesto(const fs::path& file)
{
    std::vector<std::string> risultato;
    bool recinto = false;
    for (std::string riga : righe(leggiTutto(file))) {
        if (riga.rfind("```", 0) == 0) {
            recinto = !recinto;
            continue;
        }
        if (recinto)
            continue;
        riga = std::regex_replace(riga, std::regex("`[^`]*`"), "");
        risultato.push_back(riga);
    }
    return risultato;
}

std::set<std::string> ancore(const fs::path& file)
{
    std::set<std::string> risultato;
    std::map<std::string, int> usate;
    for (const std::string& riga : righe(leggiTutto(file))) {
        std::size_t cancelletti = riga.find_first_not_of('#');
        if (cancelletti == 0 || cancelletti == std::string::npos || cancelletti > 6 || riga[cancelletti] != ' ')
            continue;
        std::string base = ancora(riga.substr(cancelletti + 1));
        int volte = usate[base]++;
        risultato.insert(volte == 0 ? base : base + "-" + std::to_string(volte));
    }
    return risultato;
}

int collegamenti(const fs::path& cartella)
{
    const fs::path radice = fs::weakly_canonical(cartella);
    const std::regex collegamento("\\]\\(([^)\\s]+)\\)");
    int documenti = 0;
    int controllati = 0;
    bool riuscito = true;
    for (const auto& voce : fs::recursive_directory_iterator(radice)) {
        if (!voce.is_regular_file() || voce.path().extension() != ".md")
            continue;
        documenti++;
        const fs::path documento = voce.path();
        for (const std::string& riga : righeDiTesto(documento)) {
            for (std::sregex_iterator i(riga.begin(), riga.end(), collegamento), fine; i != fine; ++i) {
                const std::string destinazione = (*i)[1];
                if (destinazione.find("://") != std::string::npos || destinazione.rfind("mailto:", 0) == 0)
                    continue;
                controllati++;
                const std::size_t cancelletto = destinazione.find('#');
                // A page's query (console.html?programma=...) names no other file.
                const std::string percorso = destinazione.substr(0, destinazione.find_first_of("?#"));
                const fs::path bersaglio =
                    percorso.empty() ? documento : fs::weakly_canonical(documento.parent_path() / percorso);
                const std::string relativo = bersaglio.lexically_relative(radice).generic_string();
                const std::string dove = documento.lexically_relative(radice).generic_string() + ": " + destinazione;
                if (relativo.empty() || relativo.rfind("..", 0) == 0) {
                    std::cout << dove << " leads outside " << radice.string() << '\n';
                    riuscito = false;
                } else if (!fs::exists(bersaglio)) {
                    std::cout << dove << " leads to nothing\n";
                    riuscito = false;
                } else if (cancelletto != std::string::npos) {
                    const std::string nome = destinazione.substr(cancelletto + 1);
                    if (bersaglio.extension() != ".md" || ancore(bersaglio).count(nome) == 0) {
                        std::cout << dove << ": no such heading in " << relativo << '\n';
                        riuscito = false;
                    }
                }
            }
        }
    }
    if (documenti == 0) {
        std::cout << "no .md file under " << radice.string() << '\n';
        return 1;
    }
    std::cout << controllati << " relative links in " << documenti << " documents under " << radice.string()
              << (riuscito ? ": all lead to what they name\n" : "\n");
    return riuscito ? 0 : 1;
}

std::vector<std::string> elencoDi(const std::string& elenco)
{
    std::vector<std::string> risultato;
    for (std::size_t inizio = 0; !elenco.empty() && inizio <= elenco.size();) {
        std::size_t fine = std::min(elenco.find(',', inizio), elenco.size());
        risultato.push_back(elenco.substr(inizio, fine - inizio));
        inizio = fine + 1;
    }
    return risultato;
}

std::string senzaEntita(std::string testo)
{
    for (const auto& [entita, carattere] : std::vector<std::pair<std::string, std::string>>{
             {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&apos;", "'"}, {"&amp;", "&"}}) {
        for (std::size_t dove = testo.find(entita); dove != std::string::npos;
             dove = testo.find(entita, dove + carattere.size()))
            testo.replace(dove, entita.size(), carattere);
    }
    return testo;
}

std::string senzaSpazi(const std::string& testo)
{
    std::string risultato;
    for (char c : testo)
        if (!std::isspace(static_cast<unsigned char>(c)))
            risultato += c;
    return risultato;
}

std::string spogliata(const std::string& riga)
{
    const std::size_t inizio = riga.find_first_not_of(" \t\r");
    if (inizio == std::string::npos)
        return "";
    return riga.substr(inizio, riga.find_last_not_of(" \t\r") - inizio + 1);
}

int senzaCodice(const fs::path& file, const std::string& sorgenti)
{
    // Markup aside: the page's tags split no line of a source, since the
    // students' edition shows none as a listing.
    const std::string testo = senzaEntita(std::regex_replace(leggiTutto(file), std::regex("<[^>]*>"), ""));
    int trovate = 0;
    int controllate = 0;
    // A source is shown when two of its lines of code that follow each other
    // are: one line alone is an idiom the course teaches, as system("PAUSE");.
    for (const std::string& sorgente : elencoDi(sorgenti)) {
        std::string precedente;
        for (const std::string& riga : righe(leggiTutto(sorgente))) {
            const std::string codice = spogliata(riga);
            if (codice.size() < 12 || codice.find_first_of(";{}") == std::string::npos)
                continue;
            controllate++;
            const bool mostrata = testo.find(codice) != std::string::npos;
            if (mostrata && !precedente.empty()) {
                std::cout << file.string() << " shows two lines of " << sorgente << ": " << precedente << " / "
                          << codice << '\n';
                trovate++;
            }
            precedente = mostrata ? codice : "";
        }
    }
    if (controllate == 0) {
        std::cout << "no line of code in the sources given\n";
        return 1;
    }
    if (trovate == 0)
        std::cout << file.string() << ": none of " << controllate << " lines of code of the sources\n";
    return trovate == 0 ? 0 : 1;
}

struct PaginaStampata {
    double larghezza = 0;
    double altezza = 0;
    std::vector<std::string> righe;
    std::vector<int> blocchi; // the block of each line
    bool oltreIlBordo = false;
    std::string parolaOltre;
    std::map<int, int> altezze; // the words' heights, in tenths of a point
};

// The pages of pdftotext -bbox-layout's output: their size, their lines (the
// words of each <line> joined by blanks) and whether a word passes an edge.
std::vector<PaginaStampata> pagineStampate(const std::string& bbox)
{
    std::vector<PaginaStampata> pagine;
    const std::regex pagina("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">");
    int blocco = 0;
    const std::regex parola("<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" yMax=\"([-0-9.]+)\">([^<]*)</word>");
    for (const std::string& riga : righe(bbox)) {
        std::smatch trovato;
        if (std::regex_search(riga, trovato, pagina)) {
            pagine.emplace_back();
            pagine.back().larghezza = std::stod(trovato[1]);
            pagine.back().altezza = std::stod(trovato[2]);
            blocco = 0;
        } else if (riga.find("<block") != std::string::npos) {
            blocco++;
        } else if (riga.find("<line") != std::string::npos && !pagine.empty()) {
            pagine.back().righe.emplace_back();
            pagine.back().blocchi.push_back(blocco);
        } else if (std::regex_search(riga, trovato, parola) && !pagine.empty() && !pagine.back().righe.empty()) {
            PaginaStampata& p = pagine.back();
            const double xMin = std::stod(trovato[1]);
            const double yMin = std::stod(trovato[2]);
            const double xMax = std::stod(trovato[3]);
            const double yMax = std::stod(trovato[4]);
            const std::string testo = senzaEntita(trovato[5]);
            // The page's margins are wider than half an inch: a word there has
            // spilled out of the printed box, or off the paper.
            const double bordo = 36;
            if ((xMin < bordo || yMin < bordo || xMax > p.larghezza - bordo || yMax > p.altezza - bordo) &&
                !p.oltreIlBordo) {
                p.oltreIlBordo = true;
                p.parolaOltre = testo;
            }
            p.altezze[static_cast<int>(std::lround((yMax - yMin) * 10))]++;
            std::string& ultima = p.righe.back();
            ultima += (ultima.empty() ? "" : " ") + testo;
        }
    }
    return pagine;
}

int stampa(const fs::path& bbox, const std::string& esercizi, const std::string& sorgenti, const std::string& guida,
           int pagineMassime, int corpo)
{
    const std::vector<PaginaStampata> pagine = pagineStampate(leggiTutto(bbox));
    const std::string dove = bbox.string();
    bool riuscito = true;
    if (pagine.empty()) {
        std::cout << dove << ": no page\n";
        return 1;
    }
    // A4 is 595.28 by 841.89 points.
    std::set<std::string> primeRighe;
    std::string tutto;
    for (std::size_t n = 0; n < pagine.size(); n++) {
        const PaginaStampata& p = pagine[n];
        if (std::abs(p.larghezza - 595.28) > 1.5 || std::abs(p.altezza - 841.89) > 1.5) {
            std::cout << dove << ": page " << n + 1 << " is " << p.larghezza << " by " << p.altezza
                      << " points, not A4\n";
            riuscito = false;
        }
        if (p.oltreIlBordo) {
            std::cout << dove << ": on page " << n + 1 << " the word \"" << p.parolaOltre
                      << "\" lies in the margin: something is wider than the page\n";
            riuscito = false;
        }
        auto prima = std::find_if(p.righe.begin(), p.righe.end(), [](const std::string& r) { return !r.empty(); });
        if (prima != p.righe.end())
            primeRighe.insert(*prima);
        for (const std::string& r : p.righe)
            tutto += senzaSpazi(r);
    }
    std::map<int, int> altezze;
    for (const PaginaStampata& p : pagine)
        for (const auto& [altezza, parole] : p.altezze)
            altezze[altezza] += parole;
    // The body's text is the tallest of the sizes that hold many words: the
    // listings are smaller and the headings few. A shrunk page makes it smaller.
    int parole = 0;
    for (const auto& [altezza, quante] : altezze)
        parole += quante;
    int corpoStampato = 0;
    for (const auto& [altezza, quante] : altezze)
        if (10 * quante >= parole)
            corpoStampato = std::max(corpoStampato, altezza);
    if (parole > 0 && corpoStampato < corpo * 10) {
        std::cout << dove << ": the body's words are " << corpoStampato / 10.0 << " points tall, less than "
                  << corpo << ": the page was shrunk to fit something wider than the paper\n";
        riuscito = false;
    }
    if (pagineMassime > 0 && static_cast<int>(pagine.size()) > pagineMassime) {
        std::cout << dove << ": " << pagine.size() << " pages, more than " << pagineMassime << '\n';
        riuscito = false;
    }
    for (const std::string& esercizio : elencoDi(esercizi))
        if (primeRighe.count(esercizio) == 0) {
            std::cout << dove << ": the exercise " << esercizio << " does not start a page\n";
            riuscito = false;
        }
    int righeDeiSorgenti = 0;
    for (const std::string& sorgente : elencoDi(sorgenti)) {
        for (const std::string& riga : righe(leggiTutto(sorgente))) {
            const std::string codice = senzaSpazi(riga);
            if (codice.empty())
                continue;
            righeDeiSorgenti++;
            if (tutto.find(codice) == std::string::npos) {
                std::cout << dove << ": a line of " << sorgente << " is not in the printed text: " << riga << '\n';
                riuscito = false;
                break;
            }
        }
    }
    // What would stand stranded at the foot of a page: a heading, a label
    // alone, the one line of the page's last block (a name in a sentence is
    // no heading).
    std::set<std::string> titoli = {"Regole di questo programma.", "Varianti.", "Domande.", "Da non copiare.",
                                    "Indice"};
    if (!guida.empty())
        for (const std::string& riga : righe(leggiTutto(guida))) {
            std::size_t cancelletti = riga.find_first_not_of('#');
            if (cancelletti > 0 && cancelletti <= 3 && cancelletti < riga.size() && riga[cancelletti] == ' ')
                titoli.insert(riga.substr(cancelletti + 1));
        }
    for (std::size_t n = 0; n + 1 < pagine.size(); n++) {
        const std::vector<std::string>& r = pagine[n].righe;
        const std::vector<int>& b = pagine[n].blocchi;
        auto ultima = std::find_if(r.rbegin(), r.rend(), [](const std::string& riga) { return !riga.empty(); });
        const std::size_t quale = static_cast<std::size_t>(r.rend() - ultima) - 1;
        const bool sola = ultima != r.rend() && (quale == 0 || b[quale - 1] != b[quale]);
        if (sola && titoli.count(*ultima) != 0) {
            std::cout << dove << ": page " << n + 1 << " ends with \"" << *ultima << "\", stranded at its foot\n";
            riuscito = false;
        }
    }
    if (riuscito)
        std::cout << dove << ": " << pagine.size() << " A4 pages, nothing past their edges"
                  << (righeDeiSorgenti > 0 ? ", every one of " + std::to_string(righeDeiSorgenti) +
                                                 " lines of the sources in the text"
                                           : std::string())
                  << '\n';
    return riuscito ? 0 : 1;
}

}

int main(int argc, char** argv)
{
    std::string guida;
    std::string radice;
    std::string programma;
    std::string sessione;
    std::string cartella;
    std::string elenco;
    std::string senzaCodiceIn;
    std::string sorgenti;
    std::string stampato;
    std::string esercizi;
    std::string titoli;
    int pagineMassime = 0;
    int corpo = 11;
    bool scrittura = false;
    leggiOpzioni(argc, argv, {
        testo("--senza-codice", senzaCodiceIn),
        testo("--sorgenti", sorgenti),
        testo("--stampa", stampato),
        testo("--esercizi", esercizi),
        testo("--titoli", titoli),
        intero("--pagine-massime", pagineMassime),
        intero("--corpo", corpo),
        testo("--guida", guida),
        testo("--radice", radice),
        testo("--programma", programma),
        testo("--sessione", sessione),
        testo("--collegamenti", cartella),
        testo("--percorso", elenco),
        interruttore("--scrivi", scrittura),
    });
    if (!cartella.empty())
        return collegamenti(cartella);
    if (!senzaCodiceIn.empty())
        return senzaCodice(senzaCodiceIn, sorgenti);
    if (!stampato.empty())
        return stampa(stampato, esercizi, sorgenti, titoli, pagineMassime, corpo);
    if (!guida.empty() && !elenco.empty())
        return percorso(guida, elenco);
    if (guida.empty() || radice.empty())
        errore("--guida and --radice are required, or --collegamenti");
    if (scrittura)
        return scrivi(guida, radice);
    if (programma.empty())
        errore("--programma is required, with --sessione");
    if (sessione.empty()) {
        std::cout << programma << " has no transcript case declared with sessione(), so its section of the guide "
                  << "shows no session that a test runs\n";
        return 1;
    }
    return confronta(guida, fs::weakly_canonical(radice), programma, fs::weakly_canonical(sessione));
}
