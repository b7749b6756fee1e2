// confronto.cpp - the comparison of an output with the expected one.
#include "confronto.h"

#include <algorithm>
#include <array>
#include <set>
#include <vector>

namespace dati {

const std::string schermoPulito = "\x1b[H\x1b[2J";
const std::string invitoPausa = "Premere un tasto per continuare . . . \n";

namespace {

enum class Comando { pulizia, pausa };

// The expected output cut where a clear or a pause stands: pezzi[i] comes
// before comandi[i], the last piece after the last command.
struct Atteso {
    std::vector<std::string> pezzi{""};
    std::vector<std::size_t> inizi{0};
    std::vector<Comando> comandi;
};

Atteso dividi(const std::string& testo)
{
    Atteso atteso;
    for (std::size_t i = 0; i < testo.size();) {
        const bool pulizia = testo.compare(i, schermoPulito.size(), schermoPulito) == 0;
        const bool pausa = !pulizia && testo.compare(i, invitoPausa.size(), invitoPausa) == 0;
        if (pulizia || pausa) {
            atteso.comandi.push_back(pulizia ? Comando::pulizia : Comando::pausa);
            i += pulizia ? schermoPulito.size() : invitoPausa.size();
            atteso.pezzi.emplace_back();
            atteso.inizi.push_back(i);
        } else
            atteso.pezzi.back() += testo[i++];
    }
    return atteso;
}

// The ways a terminal's clear is commonly written: by the console, by
// clear(1) with or without the scrollback's \x1b[3J, by a full reset.
const char* const pulizie[] = {
    "\x1b[H\x1b[2J\x1b[3J", "\x1b[H\x1b[2J", "\x1b[H\x1b[J", "\x1b[2J\x1b[H", "\x1b[2J\x1b[1;1H",
    "\x1b[1;1H\x1b[2J", "\x1b[3J\x1b[H\x1b[2J", "\x1b[2J\x1b[3J\x1b[H", "\x1b[2J\x1b[0;0H", "\x1b[2J", "\x1b\x63", "\f",
};

// Where a command that begins at da in the output may end, longest first.
std::vector<std::size_t> fini(Comando comando, const std::string& ottenuto, std::size_t da, Modo modo)
{
    std::vector<std::size_t> risultato;
    if (comando == Comando::pulizia) {
        for (const char* forma : pulizie) {
            const std::string testo = forma;
            if (ottenuto.compare(da, testo.size(), testo) == 0)
                risultato.push_back(da + testo.size());
        }
        if (modo == Modo::windows)
            risultato.push_back(da);
        return risultato;
    }
    // A usual invitation ends where it ends, whatever follows it on its line.
    for (const std::string invito : {"Premere un tasto per continuare . . . ", "Press any key to continue . . . "}) {
        if (ottenuto.compare(da, invito.size(), invito) == 0) {
            const std::size_t fine = da + invito.size();
            if (fine < ottenuto.size() && ottenuto[fine] == '\n')
                risultato.push_back(fine + 1);
            risultato.push_back(fine);
            return risultato;
        }
    }
    // One line of invitation, not empty, with or without its newline.
    std::size_t fine = da;
    while (fine < ottenuto.size() && ottenuto[fine] != '\n')
        fine++;
    if (fine < ottenuto.size() && fine > da)
        risultato.push_back(fine + 1);
    for (std::size_t i = fine; i > da; i--)
        risultato.push_back(i);
    return risultato;
}

struct Ricerca {
    const Atteso& atteso;
    const std::string& ottenuto;
    Modo modo;
    // The furthest the output matched.
    std::size_t migliorAtteso = 0;
    std::size_t migliorOttenuto = 0;
    long passi = 0;

    bool da(std::size_t indice, std::size_t posizione)
    {
        // A bound on the search: the alternatives only multiply with pauses.
        if (++passi > 1000000)
            return false;
        const std::string& pezzo = atteso.pezzi[indice];
        std::size_t uguali = 0;
        while (uguali < pezzo.size() && posizione + uguali < ottenuto.size() &&
               pezzo[uguali] == ottenuto[posizione + uguali])
            uguali++;
        const std::size_t inAtteso = atteso.inizi[indice] + uguali;
        if (inAtteso > migliorAtteso || (inAtteso == migliorAtteso && posizione + uguali > migliorOttenuto)) {
            migliorAtteso = inAtteso;
            migliorOttenuto = posizione + uguali;
        }
        if (uguali < pezzo.size())
            return false;
        posizione += pezzo.size();
        if (indice == atteso.comandi.size())
            return posizione == ottenuto.size();
        for (std::size_t dopo : fini(atteso.comandi[indice], ottenuto, posizione, modo)) {
            if (this->da(indice + 1, dopo))
                return true;
        }
        return false;
    }
};

// A program whose standard output is a pipe keeps its text in its own buffer
// until it flushes it, while the commands it runs (clear, PAUSE) write
// straight to the pipe: their text may come before text that the program
// wrote first, where a console would show the program's order. So a clear
// or a pause may also be met earlier than expected, never later, and the
// commands in their order; the program's own text is still compared byte
// for byte, whole.
struct Anticipo {
    const Atteso& atteso;
    const std::string& ottenuto;
    Modo modo;
    // The expected text without its commands, and where each command stands in it.
    std::string testo;
    std::vector<std::size_t> posti;
    std::set<std::array<std::size_t, 3>> falliti;
    long passi = 0;

    Anticipo(const Atteso& atteso, const std::string& ottenuto, Modo modo)
        : atteso(atteso), ottenuto(ottenuto), modo(modo)
    {
        for (std::size_t i = 0; i < atteso.pezzi.size(); i++) {
            testo += atteso.pezzi[i];
            if (i < atteso.comandi.size())
                posti.push_back(testo.size());
        }
    }

    bool da(std::size_t inTesto, std::size_t posizione, std::size_t comando)
    {
        for (;;) {
            if (++passi > 2000000)
                return false;
            if (comando < posti.size() && inTesto <= posti[comando]) {
                if (!falliti.insert({inTesto, posizione, comando}).second)
                    return false;
                // Met early, a command ends where it may end in its place: a
                // pause's invitation cut by no newline from the program's
                // own newline that follows it, in any language.
                for (std::size_t fine : fini(atteso.comandi[comando], ottenuto, posizione, modo)) {
                    if (da(inTesto, fine, comando + 1))
                        return true;
                }
            }
            if (inTesto < testo.size() && posizione < ottenuto.size() && testo[inTesto] == ottenuto[posizione]) {
                inTesto++;
                posizione++;
                continue;
            }
            return inTesto == testo.size() && posizione == ottenuto.size() && comando == posti.size();
        }
    }
};

}

std::string senzaCR(const std::string& testo)
{
    std::string risultato;
    for (std::size_t i = 0; i < testo.size(); i++)
        if (!(testo[i] == '\r' && i + 1 < testo.size() && testo[i + 1] == '\n'))
            risultato += testo[i];
    return risultato;
}

std::string rigaDi(const std::string& testo, std::size_t dove)
{
    // rfind's npos + 1 is 0: the first line.
    const std::size_t inizio = dove == 0 ? 0 : testo.rfind('\n', dove - 1) + 1;
    const std::size_t fine = testo.find('\n', inizio);
    return testo.substr(inizio, fine == std::string::npos ? std::string::npos : fine - inizio + 1);
}

namespace {

// The place of the difference told as lines and columns.
void collocaDifferenza(const std::string& atteso, Confronto& confronto)
{
    const std::size_t dove = confronto.atteso;
    confronto.riga = 1 + static_cast<std::size_t>(std::count(atteso.begin(), atteso.begin() + static_cast<long>(dove), '\n'));
    const std::size_t inizioRiga = dove == 0 ? 0 : atteso.rfind('\n', dove - 1) + 1;
    confronto.colonna = dove - inizioRiga + 1;
    confronto.rigaAttesa = rigaDi(atteso, dove);
    confronto.rigaOttenuta = rigaDi(confronto.allineato, dove);
    confronto.conPrima = inizioRiga > 0;
    if (confronto.conPrima)
        confronto.rigaPrima = rigaDi(atteso, inizioRiga - 1);
}

}

Confronto confronta(const std::string& atteso, const std::string& ottenuto, Modo modo)
{
    Confronto confronto;
    confronto.ottenuto = modo == Modo::windows ? senzaCR(ottenuto) : ottenuto;
    const std::string& letto = confronto.ottenuto;
    if (modo == Modo::esatto) {
        std::size_t primo = 0;
        while (primo < atteso.size() && primo < letto.size() && atteso[primo] == letto[primo])
            primo++;
        confronto.uguali = atteso == letto;
        confronto.atteso = confronto.dove = primo;
        confronto.allineato = letto;
        if (!confronto.uguali)
            collocaDifferenza(atteso, confronto);
        return confronto;
    }
    const Atteso pezzi = dividi(atteso);
    Ricerca ricerca{pezzi, letto, modo};
    confronto.uguali = ricerca.da(0, 0);
    if (!confronto.uguali && !pezzi.comandi.empty()) {
        Anticipo anticipo(pezzi, letto, modo);
        confronto.uguali = confronto.anticipato = anticipo.da(0, 0, 0);
    }
    confronto.atteso = ricerca.migliorAtteso;
    confronto.dove = ricerca.migliorOttenuto;
    if (confronto.uguali) {
        confronto.atteso = atteso.size();
        confronto.dove = letto.size();
        confronto.allineato = atteso;
        return confronto;
    }
    // The expected text up to the difference, then the output's own bytes.
    confronto.allineato = atteso.substr(0, confronto.atteso) + letto.substr(confronto.dove);
    collocaDifferenza(atteso, confronto);
    return confronto;
}

}
