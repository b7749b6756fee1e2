// testo.cpp - escapes, visible bytes, whole files, NAME=VALUE, integers, options.
#include "testo.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace dati {

namespace {

// Gives 0 to 15, or -1 for a character that is no hexadecimal digit, so that a bad digit is not
// mistaken for a zero. Capital and small letters count alike: b and B both give 11.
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

}

// One pass from left to right, and what an escape yields is not read again: two backslashes and an
// n give a backslash and an n, not a newline.
std::string decodifica(const std::string& testo)
{
    std::string risultato;
    for (std::size_t i = 0; i < testo.size(); i++) {
        if (testo[i] != '\\') {
            risultato += testo[i];
            continue;
        }
        // Steps from the backslash to its letter; the loop's own i++ then passes the letter. The
        // test must come before testo[i] is looked at.
        if (++i == testo.size())
            throw ErroreDati("un \\ alla fine del testo, senza la lettera che dice quale carattere è: " + testo);
        switch (testo[i]) {
        case 'n': risultato += '\n'; break;
        case 't': risultato += '\t'; break;
        case 'r': risultato += '\r'; break;
        case '\\': risultato += '\\'; break;
        case 'x': {
            // A digit beyond the end counts as a bad one, so \x1 at the end of the text fails as
            // \x1g does.
            const int alto = i + 1 < testo.size() ? valoreEsadecimale(testo[i + 1]) : -1;
            const int basso = i + 2 < testo.size() ? valoreEsadecimale(testo[i + 2]) : -1;
            if (alto < 0 || basso < 0)
                throw ErroreDati("\\x vuole due cifre esadecimali, come \\x1b, in: " + testo);
            // For \x1b, 1 * 16 + 11 gives byte 27.
            risultato += static_cast<char>(alto * 16 + basso);
            // i stands on the x: two more put it on the second digit, and the loop's i++ passes
            // that.
            i += 2;
            break;
        }
        default:
            throw ErroreDati(std::string("sequenza sconosciuta \\") + testo[i] + " in: " + testo);
        }
    }
    return risultato;
}

std::size_t letteraUtf8(const std::string& testo, std::size_t i)
{
    const unsigned char primo = static_cast<unsigned char>(testo[i]);
    const std::size_t lunghezza = primo >= 0xf0 && primo <= 0xf4 ? 4 : primo >= 0xe0 ? 3 : primo >= 0xc2 ? 2 : 0;
    // Bytes 0x80 to 0xbf only continue a character, and 0xc0 and 0xc1 could begin only overlong
    // forms. A character cut short by the end of the text gives 0 too, which keeps the reads below
    // inside it.
    if (primo < 0xc2 || lunghezza == 0 || i + lunghezza > testo.size())
        return 0;
    // A continuation byte has 10 as its top two bits. 0xe2 0x80 0x99 passes and gives 3.
    for (std::size_t k = 1; k < lunghezza; k++)
        if ((static_cast<unsigned char>(testo[i + k]) & 0xc0) != 0x80)
            return 0;
    const unsigned char secondo = static_cast<unsigned char>(testo[i + 1]);
    // No overlong forms, no surrogates, nothing past U+10FFFF.
    if ((primo == 0xe0 && secondo < 0xa0) || (primo == 0xed && secondo >= 0xa0) || (primo == 0xf0 && secondo < 0x90) ||
        (primo == 0xf4 && secondo >= 0x90))
        return 0;
    return lunghezza;
}

// quanti counts bytes of testo, not of the result, which may be longer. A cut may fall inside a
// UTF-8 character without harm, since its bytes are escaped one by one. Without aCapo, puntini or
// a cut, decodifica gives the same bytes back.
std::string visibile(const std::string& testo, std::size_t quanti, bool aCapo, bool puntini)
{
    std::string risultato;
    for (std::size_t i = 0; i < testo.size() && i < quanti; i++) {
        const char c = testo[i];
        // Where char is signed, a byte from 0x80 up would be negative and its shift would index
        // before the start of cifre.
        const unsigned char byte = static_cast<unsigned char>(c);
        if (c == ' ' && puntini)
            risultato += "\xc2\xb7";
        else if (c == '\n')
            risultato += aCapo ? "\\n\n" : "\\n";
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
    if (testo.size() > quanti)
        risultato += "...";
    return risultato;
}

std::string leggiTutto(const fs::path& percorso, std::size_t massimo)
{
    std::ifstream file(percorso, std::ios::binary);
    if (!file)
        throw ErroreDati("non si legge il file " + percorso.string());
    std::string contenuto;
    char pezzo[65536];
    // A short read at the end of the file makes the stream false and ends the loop, but gcount
    // still counts what came, so the last piece is kept. With massimo 70000, a long file is read
    // as 65536 and then 4464 bytes.
    while (contenuto.size() < massimo && file) {
        file.read(pezzo, static_cast<std::streamsize>(std::min(sizeof pezzo, massimo - contenuto.size())));
        contenuto.append(pezzo, static_cast<std::size_t>(file.gcount()));
    }
    // Reaching the end sets eofbit and failbit, not badbit, so only a real read error throws here.
    if (file.bad())
        throw ErroreDati("non si legge il file " + percorso.string());
    return contenuto;
}

// The first = divides: a=b=c gives a and b=c. The value may be empty.
std::pair<std::string, std::string> nomeEValore(const std::string& testo)
{
    const std::size_t uguale = testo.find('=');
    if (uguale == std::string::npos || uguale == 0)
        throw ErroreDati("atteso NOME=VALORE, con un nome prima di =, non: " + testo);
    return {testo.substr(0, uguale), testo.substr(uguale + 1)};
}

long intero(const std::string& nome, const std::string& testo, long minimo, long massimo)
{
    // An empty text and a lone minus both fail the size test below, as no digit follows. The check
    // on digits also shuts out what strtol would accept: leading blanks, a plus sign, text after
    // the number.
    const std::size_t cifre = testo.compare(0, 1, "-") == 0 ? 1 : 0;
    const bool soloCifre = testo.size() > cifre && std::all_of(testo.begin() + static_cast<long>(cifre), testo.end(),
                                                               [](char c) { return c >= '0' && c <= '9'; });
    // strtol sets errno on overflow but does not clear it, so an old error would refuse a good
    // number.
    errno = 0;
    const long valore = soloCifre ? std::strtol(testo.c_str(), nullptr, 10) : 0;
    if (!soloCifre || errno != 0 || valore < minimo || valore > massimo)
        throw ErroreDati(nome + " vuole un numero intero da " + std::to_string(minimo) + " a " +
                         std::to_string(massimo) + ", non: " + (testo.empty() ? "niente" : testo));
    return valore;
}

// The option keeps a reference, so valore must live as long as the table that holds it.
Opzione interruttore(const std::string& nome, bool& valore)
{
    return {nome, false, [&valore](const std::string&) { valore = true; }};
}

std::string nomeDi(const std::string& argomento)
{
    return argomento.substr(0, argomento.find('='));
}

// Nothing is applied unless both the name and the presence of a value match. --nome= has a value,
// an empty one. If two rows share a name, the first is taken; what its function throws reaches the
// caller.
Applicata applica(const std::vector<Opzione>& tabella, const std::string& argomento)
{
    const std::size_t uguale = argomento.find('=');
    const std::string nome = argomento.substr(0, uguale);
    const auto opzione =
        std::find_if(tabella.begin(), tabella.end(), [&](const Opzione& candidata) { return candidata.nome == nome; });
    if (opzione == tabella.end())
        return Applicata::sconosciuta;
    const bool conValore = uguale != std::string::npos;
    if (opzione->conValore != conValore)
        return conValore ? Applicata::conValore : Applicata::senzaValore;
    opzione->applica(conValore ? argomento.substr(uguale + 1) : "");
    return Applicata::si;
}

}
