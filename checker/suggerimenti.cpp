// suggerimenti.cpp - the hints of a failed case: the causes that students
// commonly meet, each told where the output or the input shows it.
#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdlib>
#include <sstream>
#include <string>

#include "verifica.h"
#include "sistema.h"

namespace fs = std::filesystem;

namespace {

bool piuRisposte(const std::string& riga)
{
    std::istringstream parole(riga);
    std::string parola;
    int quante = 0;
    while (parole >> parola)
        quante++;
    return quante > 1;
}

// A separator between two digits, as in 7,5 or 24.00.
bool traDueCifre(const std::string& testo, char separatore)
{
    // The bounds leave a neighbour on each side of i, so a text shorter than three characters
    // never enters the loop. The casts are needed because isdigit is undefined for the negative
    // values that bytes of accented letters can have in a char.
    for (std::size_t i = 1; i + 1 < testo.size(); i++)
        if (testo[i] == separatore && std::isdigit(static_cast<unsigned char>(testo[i - 1])) &&
            std::isdigit(static_cast<unsigned char>(testo[i + 1])))
            return true;
    return false;
}

// Blanks and tabs wait in spazi until the next character tells whether they were inside the line
// or at its end. Before a newline they are dropped, and so are those still waiting when the text
// ends: "a  b \n" becomes "a  b\n". A carriage return counts as an ordinary character here, so
// blanks before it stay.
std::string senzaSpaziInFondo(const std::string& testo)
{
    std::string risultato;
    std::string spazi;
    for (char c : testo) {
        if (c == ' ' || c == '\t')
            spazi += c;
        else {
            if (c != '\n')
                risultato += spazi;
            spazi.clear();
            risultato += c;
        }
    }
    return risultato;
}

// The exercise's texts as they are, and what a student commonly writes
// instead: its typos corrected, its e' as a letter, its apostrophes.
struct Variante {
    // The bytes looked for in the expected line.
    const char* esercizio;
    // The bytes put in their place, to be compared with the student's line.
    const char* studente;
    // Also the key by which repeated hints are dropped, so rows that tell the same cause carry the
    // very same words.
    const char* suggerimento;
};

// The order of the rows matters. Where several rows share the same exercise text, only the first
// of them enters the combined substitution, so è is used there and é is tried alone. The rows with
// e' or piu' stand before those of the bare apostrophe, which would otherwise change the
// apostrophe they look for.
const Variante varianti[] = {
    {"Inserici", "Inserisci", "l'esercizio scrive «Inserici», il programma «Inserisci»"},
    {"contnuare", "continuare", "l'esercizio scrive «contnuare», il programma «continuare»"},
    {"ordiartele", "ordinartele", "l'esercizio scrive «ordiartele», il programma «ordinartele»"},
    {"isocele", "isoscele", "l'esercizio scrive «isocele», il programma «isoscele»"},
    {"2 mese fa", "2 mesi fa", "l'esercizio scrive «2 mese fa» (e così fino a 6), il programma «mesi»"},
    {"3 mese fa", "3 mesi fa", "l'esercizio scrive «2 mese fa» (e così fino a 6), il programma «mesi»"},
    {"4 mese fa", "4 mesi fa", "l'esercizio scrive «2 mese fa» (e così fino a 6), il programma «mesi»"},
    {"5 mese fa", "5 mesi fa", "l'esercizio scrive «2 mese fa» (e così fino a 6), il programma «mesi»"},
    {"6 mese fa", "6 mesi fa", "l'esercizio scrive «2 mese fa» (e così fino a 6), il programma «mesi»"},
    {"sono :", "sono:", "l'esercizio scrive «sono :», con uno spazio prima dei due punti"},
    {"e'", "\xc3\xa8", "l'esercizio scrive e' (una e e un apostrofo), il programma la lettera è"},
    {"e'", "\xc3\xa9", "l'esercizio scrive e' (una e e un apostrofo), il programma la lettera é"},
    {"E'", "\xc3\x88", "l'esercizio scrive E' (una E e un apostrofo), il programma la lettera È"},
    {"piu'", "pi\xc3\xb9", "l'esercizio scrive piu' (con l'apostrofo), il programma più"},
    {"MENU'", "MEN\xc3\x99", "l'esercizio scrive MENU' (con l'apostrofo), il programma MENÙ"},
    {"\x92", "'", "l'esercizio scrive ’ (il solo byte \\x92 della codifica Windows-1252, nella stringa "
                  "\"\\x92\"), il programma l'apostrofo '"},
    {"'", "\xe2\x80\x99", "l'esercizio scrive l'apostrofo ', il programma ’"},
    {"'", "\x92", "l'esercizio scrive l'apostrofo ', il programma ’ (il byte \\x92)"},
};

// Replaces every occurrence of via. It must not be empty, since find would then match at each
// position and the loop would not end.
std::string sostituito(std::string testo, const std::string& via, const std::string& con)
{
    // The search goes on after the inserted text, so a replacement that contains via again is not
    // replaced a second time.
    for (std::size_t dove = testo.find(via); dove != std::string::npos; dove = testo.find(via, dove + con.size()))
        testo.replace(dove, via.size(), con);
    return testo;
}

// The line that holds byte dove, without its newline.
std::string soloLaRiga(const std::string& testo, std::size_t dove)
{
    // A difference can lie at the very end, where one text stops before the other, so the position
    // is kept within the text.
    std::string riga = rigaDi(testo, std::min(dove, testo.size()));
    // Without its newline a last line that lacks one can still equal the same line followed by
    // others.
    if (!riga.empty() && riga.back() == '\n')
        riga.pop_back();
    return riga;
}

// Whether the input holds a number of at least soglia in magnitude.
bool numeroDaAlmeno(const std::string& ingresso, double soglia)
{
    // Only a word that is a number from end to end counts: "12abc" and "7,5" are passed over,
    // because strtod stops before their end. A double holds both thresholds used in this file,
    // 16777216 and 2147483647, exactly.
    std::istringstream parole(ingresso);
    std::string parola;
    while (parole >> parola) {
        char* fine = nullptr;
        const double valore = std::strtod(parola.c_str(), &fine);
        if (fine != parola.c_str() && *fine == '\0' && (valore >= soglia || valore <= -soglia))
            return true;
    }
    return false;
}

// Windows' own codes for a program that could not start, and their cure.
const char* perLoStatoDiWindows(long stato)
{
    // The status may arrive as a negative number, and where long has 64 bits its sign fills the
    // upper half. The mask keeps the low 32 bits, so -1073741515 is matched as 0xC0000135.
    switch (static_cast<unsigned long>(stato) & 0xffffffffUL) {
    case 0xC0000135UL:
        return "lo stato 0xC0000135 dice che manca una DLL: compila con `-static` (per esempio `gcc -static "
               "programma.c -o programma.exe`), così il programma non cerca DLL che sul computer non ci sono";
    case 0xC0000139UL:
        return "lo stato 0xC0000139 dice che una DLL trovata non ha una funzione del programma, è di un'altra "
               "versione: compila con `-static`";
    case 0xC000007BUL:
        return "lo stato 0xC000007B dice che il programma o una sua DLL è per un altro Windows (32 o 64 bit): "
               "compila con `-static` per questo sistema";
    case 0xC0000142UL:
        return "lo stato 0xC0000142 dice che una DLL non si è avviata: compila con `-static`";
    default:
        // No hint for other codes: the callers test for null before they add anything.
        return nullptr;
    }
}

}

// The text that repeats at the end of a flood of output, from the start of
// a line where it holds one.
std::string ripetuto(const std::string& tutta)
{
    // The limit cut the last line where it fell: the text that repeats is
    // looked for up to the last whole line, where there is one.
    const std::size_t ultimaRiga = tutta.rfind('\n');
    const std::string uscita = ultimaRiga == std::string::npos ? tutta : tutta.substr(0, ultimaRiga + 1);
    const std::size_t n = uscita.size();
    // The shortest period is tried first, so "ababab" gives "ab" and not a multiple of it. Three
    // equal copies at the end are asked for, since two could be chance, and the limit of 1000
    // bounds the work on a long output. An empty output skips the loop.
    for (std::size_t periodo = 1; periodo <= 1000 && 3 * periodo <= n; periodo++) {
        if (uscita.compare(n - periodo, periodo, uscita, n - 2 * periodo, periodo) != 0 ||
            uscita.compare(n - periodo, periodo, uscita, n - 3 * periodo, periodo) != 0)
            continue;
        // Walks back from the three copies as long as each byte equals the one a period later, to
        // reach the point where the repetition began.
        std::size_t inizio = n - 3 * periodo;
        while (inizio > 0 && uscita[inizio - 1] == uscita[inizio - 1 + periodo])
            inizio--;
        std::string unita = uscita.substr(inizio, periodo);
        // Turns the unit so that it begins after its last newline. For "Menu\nA\nA\nA\n" the
        // period is 2 and the walk back takes in the newline after Menu, so the unit is "\nA" and
        // becomes "A\n".
        const std::size_t aCapo = unita.rfind('\n');
        if (aCapo != std::string::npos)
            unita = unita.substr(aCapo + 1) + unita.substr(0, aCapo + 1);
        return unita;
    }
    // No repetition: the last whole line, never the one the limit cut.
    const std::size_t ultimoACapo = n == 0 ? std::string::npos : uscita.rfind('\n', n - 1);
    if (ultimoACapo == std::string::npos)
        return uscita;
    return rigaDi(uscita, ultimoACapo);
}

// Adds hints to those already in risultato and changes nothing else there. The first two causes
// exclude each other, while the later ones are tested each on its own, so one case can receive
// several.
void suggerisciSullaDifferenza(const dati::Caso& caso, const Esecuzione& esecuzione,
                               const dati::Confronto& confronto, Risultato& risultato)
{
    const std::string& atteso = caso.uscita;
    // An offset into the expected text. The same place in the program's output is confronto.dove,
    // which can differ.
    const std::size_t dove = confronto.atteso;
    if (modoDelConfronto() != dati::Modo::windows && uguale(atteso, dati::senzaCR(esecuzione.uscita)))
        risultato.suggerimenti.push_back(
            "cambiano solo i fine riga: il programma va a capo con \\r\\n (CR LF), dove è atteso il "
            "solo \\n");
    else if (uguale(senzaSpaziInFondo(atteso), senzaSpaziInFondo(confronto.ottenuto)))
        risultato.suggerimenti.push_back(
            "cambiano solo gli spazi in fondo alle righe: ogni messaggio finisce come quello atteso, "
            "spazi compresi");
    // The size test comes first because the difference may lie past the last expected byte. On the
    // other side confronto.dove may equal the length of ottenuto, which merely fails to match, but
    // must not exceed it, or compare throws.
    if (dove < atteso.size() && atteso[dove] == '\x92' &&
        confronto.ottenuto.compare(confronto.dove, 3, "\xe2\x80\x99") == 0)
        risultato.suggerimenti.push_back(
            "il programma scrive ’ in UTF-8 (i tre byte \\xe2\\x80\\x99), dove è atteso il solo byte "
            "\\x92 della codifica Windows-1252: nella stringa si scrive \\x92");
    // A line that differs only by texts of the exercise written otherwise:
    // each alone, then all together (the first way of writing each).
    const std::string rigaAttesa = soloLaRiga(atteso, dove);
    // The offset of the expected text is used here too, so this relies on allineato having the
    // same line at that position.
    const std::string rigaOttenuta = soloLaRiga(confronto.allineato, dove);
    std::string tutteInsieme = rigaAttesa;
    std::vector<std::string> cambiate, giaCambiate;
    bool trovata = false;
    // With "L'utente e' qui" expected and "L’utente è qui" written, no row matches alone. The row
    // of e' and then that of the apostrophe change tutteInsieme step by step into the student's
    // line, and both hints are given.
    for (const Variante& variante : varianti) {
        const std::string via = variante.esercizio;
        if (rigaAttesa.find(via) == std::string::npos)
            continue;
        // One substitution that explains the whole line replaces the hints gathered so far, which
        // were only candidates.
        if (uguale(sostituito(rigaAttesa, via, variante.studente), rigaOttenuta)) {
            cambiate = {variante.suggerimento};
            trovata = true;
            break;
        }
        // A further way of writing the same text has had its trial alone just above. It is kept
        // out of the combined line, where the first way has already taken its place.
        if (std::find(giaCambiate.begin(), giaCambiate.end(), via) != giaCambiate.end())
            continue;
        giaCambiate.push_back(via);
        tutteInsieme = sostituito(tutteInsieme, via, variante.studente);
        // The rows from "2 mese fa" to "6 mese fa" share one hint, which is told once even when a
        // line holds several of them.
        if (std::find(cambiate.begin(), cambiate.end(), variante.suggerimento) == cambiate.end())
            cambiate.push_back(variante.suggerimento);
    }
    // Candidates are told only when together they explain the line completely; a partial match
    // gives no hint.
    if (trovata || (!cambiate.empty() && uguale(tutteInsieme, rigaOttenuta)))
        for (const std::string& cambiata : cambiate)
            risultato.suggerimenti.push_back(cambiata +
                                             ": i testi si copiano come li scrive l'esercizio, anche dove "
                                             "sembrano sbagliati");
    // Reals of single precision hold every unit only up to 16777216: past it,
    // the order of the operations changes the result.
    if (numeroDaAlmeno(caso.ingresso, 16777216) && traDueCifre(rigaAttesa, '.'))
        risultato.suggerimenti.push_back(
            "con i reali a precisione singola (float), oltre 16777216 non tutte le unità si tengono: l'ordine "
            "delle operazioni cambia il risultato, per esempio togliere prima il voto più alto e poi il più "
            "basso, o il contrario");
}

// Expects a run that ended by a crash: stato is then read as a signal number on POSIX and as an
// exception code on Windows.
void suggerisciSulCrash(const dati::Caso& caso, const Esecuzione& esecuzione, Risultato& risultato)
{
    const unsigned long codice = static_cast<unsigned long>(esecuzione.stato) & 0xffffffffUL;
    // Two exception codes play on Windows the part that SIGFPE has on POSIX. The hint also needs
    // an input of at least 2147483647 in magnitude, so a plain division by a typed 0 does not get
    // it.
    const bool aritmetico = suWindows() ? codice == 0xC0000094UL || codice == 0xC0000095UL : esecuzione.stato == SIGFPE;
    if (aritmetico && numeroDaAlmeno(caso.ingresso, 2147483647))
        risultato.suggerimenti.push_back(
            "un contatore int che passa 2147483647 riparte da -2147483648 e arriva a 0: una divisione o un resto "
            "per quel contatore ferma il programma. Il ciclo deve finire prima che il contatore superi il "
            "massimo (per esempio con il controllo fatto prima di aumentarlo), o il contatore essere long long");
    if (const char* suggerimento = suWindows() ? perLoStatoDiWindows(esecuzione.stato) : nullptr)
        risultato.suggerimenti.push_back(suggerimento);
}

// Looks up only the codes of a program that could not start, so it adds one hint at most, and none
// on POSIX.
void suggerisciSulloStato(const Esecuzione& esecuzione, Risultato& risultato)
{
    if (const char* suggerimento = suWindows() ? perLoStatoDiWindows(esecuzione.stato) : nullptr)
        risultato.suggerimenti.push_back(suggerimento);
}

// Needs risultato.esito already set, since that decides whether the program is run a second time.
// The comma is looked for whatever the outcome.
void suggerisciSullIngresso(const Opzioni& opzioni, const dati::Caso& caso, const std::vector<std::string>& pezzi,
                            Risultato& risultato)
{
    if (traDueCifre(caso.ingresso, ','))
        risultato.suggerimenti.push_back(
            "una risposta ha la virgola in un numero reale: la lettura di un reale (%f) si ferma alla "
            "virgola, che resta da leggere");
    // Several answers on one line: a program that reads a line per
    // answer takes them as one. Run again, one answer a line, to know.
    const bool suUnaRiga = std::any_of(pezzi.begin(), pezzi.end(), piuRisposte);
    // Only outcomes that a wrong reading of the answers can lead to are worth another run, which
    // may take as long as the first.
    if (suUnaRiga && (risultato.esito == "uscita_diversa" || risultato.esito == "stato_errato" ||
                      risultato.esito == "tempo_scaduto" || risultato.esito == "troppa_uscita")) {
        // "3 4\n5\n" is sent again as "3\n4\n5\n". An answer with a blank inside is split as well,
        // which can only make the new run fail and the hint stay out.
        std::istringstream parole(caso.ingresso);
        std::string parola;
        std::string unaPerRiga;
        while (parole >> parola)
            unaPerRiga += parola + '\n';
        std::string problemaAncora;
        // A folder of its own, so that files written by the first run do not change what the
        // second one finds.
        const fs::path altra = preparaCartella(caso, problemaAncora);
        const Esecuzione ancora = lancia(opzioni, caso, unaPerRiga, altra);
        rimuoviCartella(altra.string());
        // The status is judged free only for a case that leaves it so, and --tutti takes that
        // freedom away.
        const bool statoGiusto = ancora.stato == caso.stato || (caso.statoLibero && !opzioni.tutti);
        // The hint claims that one answer per line passes, so the new run must end by itself, with
        // equal output and the right status.
        if (ancora.fine == Esecuzione::Fine::uscito && confrontaUscita(caso, ancora).uguali && statoGiusto)
            risultato.suggerimenti.push_back(
                suWindows()
                    ? "più risposte su una riga sono lette come una sola: il programma butta via il resto "
                      "della riga dopo una risposta, come fa fflush(stdin) su Windows, o legge una riga per "
                      "risposta (fgets, gets, getline); con una risposta per riga passa. Una lettura come "
                      "scanf(\"%d\"), senza fflush(stdin), prende le risposte una alla volta"
                    : "più risposte su una riga sono lette come una sola: il programma legge una riga per "
                      "risposta (fgets, gets, getline), e con una risposta per riga passa; una lettura come "
                      "scanf(\"%d\") prende le risposte una alla volta");
    }
}
