// casi.cpp - the options of a case, read from a command line or a file of cases.
#include "casi.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace dati {

namespace {

// The -1 lets decodifica tell a wrong character from the digit 0, whose value is 0.
int valoreEsadecimale(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The upper bound keeps the number within an int for the cast, and the test on *fine refuses text
// after the digits, such as 12a.
int numero(const std::string& nome, const std::string& dato)
{
    char* fine = nullptr;
    // Cleared first, because strtol reports an overflow through errno and leaves it alone on
    // success.
    errno = 0;
    long valore = std::strtol(dato.c_str(), &fine, 10);
    if (dato.empty() || *fine != '\0' || errno != 0 || valore < 0 || valore > 1000000000)
        throw ErroreDati(nome + " vuole un numero da 0 in su, non: " + dato);
    return static_cast<int>(valore);
}

// With an empty base a relative name stays as it is, and so is resolved from the current folder of
// the process.
fs::path relativo(const fs::path& base, const std::string& nome)
{
    fs::path percorso(nome);
    return percorso.is_absolute() || base.empty() ? percorso : base / percorso;
}

}

// The inverse of decodifica. The result is printable ASCII on one line: a newline becomes \n and
// byte 0x92 becomes \x92, taken from its high half, 9, and its low half, 2. The backslash must be
// doubled, or a backslash and an n in the text would come back as a newline.
std::string codifica(const std::string& testo)
{
    std::string risultato;
    for (char c : testo) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (c == '\n')
            risultato += "\\n";
        else if (c == '\t')
            risultato += "\\t";
        else if (c == '\r')
            risultato += "\\r";
        else if (c == '\\')
            risultato += "\\\\";
        else if (byte < 0x20 || byte >= 0x7f) {
            const char* cifre = "0123456789abcdef";
            risultato += "\\x";
            risultato += cifre[byte >> 4];
            risultato += cifre[byte & 15];
        } else
            risultato += c;
    }
    return risultato;
}

std::string decodifica(const std::string& testo)
{
    std::string risultato;
    // i can move inside the body as well: once to reach the letter after a backslash, and twice
    // more for the digits of \x, so that the loop's i++ goes on after the whole escape.
    for (std::size_t i = 0; i < testo.size(); i++) {
        if (testo[i] != '\\') {
            risultato += testo[i];
            continue;
        }
        if (++i == testo.size())
            throw ErroreDati("\\ alla fine di: " + testo);
        switch (testo[i]) {
        case 'n': risultato += '\n'; break;
        case 't': risultato += '\t'; break;
        case 'r': risultato += '\r'; break;
        case '\\': risultato += '\\'; break;
        case 'x': {
            int alto = i + 1 < testo.size() ? valoreEsadecimale(testo[i + 1]) : -1;
            int basso = i + 2 < testo.size() ? valoreEsadecimale(testo[i + 2]) : -1;
            if (alto < 0 || basso < 0)
                throw ErroreDati("\\x vuole due cifre esadecimali in: " + testo);
            risultato += static_cast<char>(alto * 16 + basso);
            i += 2;
            break;
        }
        default:
            throw ErroreDati(std::string("sequenza sconosciuta \\") + testo[i] + " in: " + testo);
        }
    }
    return risultato;
}

// Only the first = divides, so a content may hold others; an empty content is accepted, an empty
// name is not.
std::pair<std::string, std::string> nomeEValore(const std::string& testo)
{
    std::size_t uguale = testo.find('=');
    if (uguale == std::string::npos || uguale == 0)
        throw ErroreDati("atteso NOME=VALORE, non: " + testo);
    return {testo.substr(0, uguale), testo.substr(uguale + 1)};
}

// Binary mode keeps carriage returns and the other bytes as they are on disk. An empty file gives
// an empty string, not an error.
std::string leggiTutto(const fs::path& percorso)
{
    std::ifstream file(percorso, std::ios::binary);
    if (!file)
        throw ErroreDati("non si legge il file " + percorso.string());
    std::ostringstream contenuto;
    contenuto << file.rdbuf();
    return contenuto.str();
}

// One pass builds the three texts side by side. Each turn takes a whole marker or a single byte at
// i and moves i past it; markers are tried before the plain byte, or their text would end up in
// uscita.
Sessione leggiSessione(const fs::path& percorso)
{
    const std::string testo = leggiTutto(percorso);
    const std::string pulizia = "(lo schermo viene pulito)";
    const std::string apostrofo = "\xe2\x80\x99";
    // Works out the line only when there is an error, as one more than the newlines before dove,
    // and does not return: the code after a call relies on that.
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
            // A missing newline is npos, the largest value, so an answer on a last line without
            // one passes this test and is refused by the next.
            if (fine == std::string::npos || fine > aCapo)
                sbaglio(i, "una risposta {{ senza }} sulla sua riga");
            // For {{5}} and a newline at i = 0, fine is 3 and aCapo is 5, so 3 + 2 matches. A
            // blank after the braces would not.
            if (fine + 2 != aCapo)
                sbaglio(i, "una risposta {{...}} chiude la sua riga: dopo la risposta viene Invio");
            const std::string risposta = testo.substr(i + 2, fine - i - 2);
            // An empty answer, {{}}, gives a bare newline: the user only presses Enter.
            sessione.ingresso += risposta + '\n';
            sessione.schermo += risposta + '\n';
            i = aCapo + 1;
        } else if (testo.compare(i, pulizia.size(), pulizia) == 0) {
            sessione.uscita += "\x1b[H\x1b[2J";
            // Only the screen gets this extra newline, when text such as a prompt stands before
            // the clear; uscita must keep the bytes that the program writes.
            if (!sessione.schermo.empty() && sessione.schermo.back() != '\n')
                sessione.schermo += '\n';
            sessione.schermo += pulizia + '\n';
            i += pulizia.size();
            // Takes one newline at most: a second one is output of the program. At the end of the
            // file there may be none.
            if (i < testo.size() && testo[i] == '\n')
                i++;
        } else if (testo.compare(i, apostrofo.size(), apostrofo) == 0) {
            // Three bytes of the file become one in uscita but stay three in schermo, so a
            // position in one is not a position in the other.
            sessione.uscita += '\x92';
            sessione.schermo += apostrofo;
            i += apostrofo.size();
        } else {
            // The branch for answers consumes its own closing braces, so a pair met here has no
            // opening. A single brace is plain output.
            if (testo.compare(i, 2, "}}") == 0)
                sbaglio(i, "}} senza il suo {{");
            sessione.uscita += testo[i];
            sessione.schermo += testo[i];
            i++;
        }
    }
    return sessione;
}

// Returns false for a name it does not know, and throws for a bad value or for a value missing or
// out of place. base is the folder from which relative file names are taken.
bool applicaOpzione(Caso& caso, const std::string& opzione, const fs::path& base)
{
    const std::size_t uguale = opzione.find('=');
    const std::string nome = opzione.substr(0, uguale);
    const bool conValore = uguale != std::string::npos;
    const std::string valore = conValore ? opzione.substr(uguale + 1) : "";
    auto richiedi = [&](bool vuole) {
        if (vuole != conValore)
            throw ErroreDati(vuole ? "l'opzione " + nome + " vuole un valore"
                                   : "l'opzione " + nome + " non prende valori");
    };
    // A later input or output replaces an earlier one, so a case may reuse another's files.
    auto ingresso = [&](std::string testo) { caso.ingresso = std::move(testo), caso.conIngresso = true; };
    auto uscita = [&](std::string testo) { caso.uscita = std::move(testo), caso.conUscita = true; };
    // Serves the lists of pairs alike. Only the content is decoded, not the name; for
    // --collegamento the content stays as written, so a backslash in it is no escape.
    auto coppia = [&](auto& elenco, bool decodificato) {
        auto [chi, contenuto] = nomeEValore(valore);
        elenco.emplace_back(chi, decodificato ? decodifica(contenuto) : contenuto);
    };
    // A new switch must be listed here too, or the check below would demand a value for it.
    const bool interruttore =
        nome == "--libero" || nome == "--stato-libero" || nome == "--solo-posix" || nome == "--nascosto";
    if (nome.empty())
        return false;
    // Runs before the name is looked up, so an unknown name without a value throws here instead of
    // returning false.
    richiedi(!interruttore);
    if (nome == "--caso")
        caso.nome = valore;
    else if (nome == "--ingresso")
        ingresso(decodifica(valore));
    else if (nome == "--ingresso-file")
        ingresso(leggiTutto(relativo(base, valore)));
    else if (nome == "--ingresso-sessione")
        ingresso(leggiSessione(relativo(base, valore)).ingresso);
    else if (nome == "--uscita")
        uscita(decodifica(valore));
    else if (nome == "--uscita-file")
        uscita(leggiTutto(relativo(base, valore)));
    else if (nome == "--uscita-sessione")
        uscita(leggiSessione(relativo(base, valore)).uscita);
    else if (nome == "--stato")
        caso.stato = numero(nome, valore);
    else if (nome == "--limite")
        caso.limite = numero(nome, valore);
    else if (nome == "--file")
        coppia(caso.file, true);
    else if (nome == "--cartella")
        caso.cartelle.push_back(valore);
    else if (nome == "--collegamento")
        coppia(caso.collegamenti, false);
    else if (nome == "--atteso")
        coppia(caso.attesi, true);
    else if (nome == "--assente")
        caso.assenti.push_back(valore);
    else if (nome == "--libero")
        caso.libero = true;
    else if (nome == "--stato-libero")
        caso.statoLibero = true;
    else if (nome == "--solo-posix")
        caso.soloPosix = true;
    else if (nome == "--nascosto")
        caso.nascosto = true;
    else
        return false;
    return true;
}

// A negative stato counts as not given; numero refuses negatives, so one given with --stato
// passes. The status is required even with --stato-libero.
void completa(const Caso& caso)
{
    const std::string chi = caso.nome.empty() ? "" : "il caso " + caso.nome + ": ";
    if (!caso.conIngresso || !caso.conUscita || caso.stato < 0)
        throw ErroreDati(chi + "mancano l'ingresso, l'uscita o lo stato di uscita (--stato)");
}

// One option to a line. --caso= opens a case, and the lines up to the next one belong to it.
std::vector<Caso> leggiCasi(const fs::path& file)
{
    std::ifstream testo(file, std::ios::binary);
    if (!testo)
        throw ErroreDati("non si legge il file dei casi " + file.string());
    // File names in the options start from the folder of the file of cases, so the result does not
    // depend on where the program is run.
    const fs::path base = file.parent_path();
    std::vector<Caso> elenco;
    std::string riga;
    int numeroRiga = 0;
    // A case is complete only when the next begins or the file ends, so it is checked then. An
    // error for something missing therefore bears the line of the next --caso=, or the last line
    // read.
    auto chiudi = [&] {
        if (!elenco.empty())
            completa(elenco.back());
    };
    try {
        while (std::getline(testo, riga)) {
            numeroRiga++;
            // getline removes the newline but leaves the carriage return of a Windows line end,
            // which would become part of the value.
            if (!riga.empty() && riga.back() == '\r')
                riga.pop_back();
            if (riga.empty() || riga[0] == '#')
                continue;
            if (riga.compare(0, 7, "--caso=") == 0) {
                chiudi();
                // Only adds an empty case; the same line then goes on to applicaOpzione, which
                // stores the name.
                elenco.emplace_back();
            } else if (elenco.empty())
                throw ErroreDati("un'opzione prima del primo --caso=");
            if (!applicaOpzione(elenco.back(), riga, base))
                throw ErroreDati("opzione sconosciuta: " + riga.substr(0, riga.find('=')));
        }
        chiudi();
    } catch (const ErroreDati& e) {
        // Still an ErroreDati, so callers catch the same type, now with file and line in front.
        throw ErroreDati(file.string() + ":" + std::to_string(numeroRiga) + ": " + e.what());
    }
    return elenco;
}

}
