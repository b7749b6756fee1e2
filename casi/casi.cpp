// casi.cpp - the options of a case, read from a command line or a file of cases.
#include "casi.h"

#include <fstream>

#include "sessione.h"

namespace fs = std::filesystem;

namespace dati {

namespace {

// Turns option text into Caso values. leggiCasi splits a text into lines and hands each option to
// applicaOpzione, which runs it against the table that opzioniDelCaso builds around one case; the
// handlers there decode, read or check the value and store it. Options may come in different
// orders, so completa looks for the required ones only once a case has ended. Failures travel as
// ErroreDati, and leggiCasi puts the file and line in front of those raised while it reads the
// lines.
fs::path relativo(const fs::path& base, const std::string& nome)
{
    fs::path percorso(nome);
    return percorso.is_absolute() || base.empty() ? percorso : base / percorso;
}

// A name of the case's own folder: relative, and never out of it.
std::string nomeNellaCartella(const std::string& opzione, const std::string& nome)
{
    const fs::path percorso(nome);
    // has_root_name also refuses a Windows name such as C:dati.txt, which has a drive yet is not
    // absolute.
    bool fuori = nome.empty() || percorso.is_absolute() || percorso.has_root_name();
    // Parts are compared whole, so a/../b is refused while a..b passes.
    for (const fs::path& parte : percorso)
        fuori = fuori || parte == "..";
    if (fuori)
        throw ErroreDati(opzione + " vuole il nome di un file della cartella del caso, non: " + nome);
    return nome;
}

// The handlers keep references to caso and its lists, so the table must not be used after the case
// is gone or has moved, as when a vector of cases grows.
std::vector<Opzione> opzioniDelCaso(Caso& caso, const fs::path& base)
{
    // A later input or output replaces an earlier one, so a case may reuse another's files.
    auto ingresso = [&caso](std::string testo) { caso.ingresso = std::move(testo), caso.conIngresso = true; };
    auto uscita = [&caso](std::string testo) { caso.uscita = std::move(testo), caso.conUscita = true; };
    auto coppia = [](const std::string& opzione, auto& elenco, bool decodificato) {
        return Opzione{opzione, true, [opzione, &elenco, decodificato](const std::string& valore) {
                           auto [chi, contenuto] = nomeEValore(valore);
                           elenco.emplace_back(nomeNellaCartella(opzione, chi),
                                               decodificato ? decodifica(contenuto) : contenuto);
                       }};
    };
    auto nome = [](const std::string& opzione, std::vector<std::string>& elenco) {
        return Opzione{opzione, true, [opzione, &elenco](const std::string& valore) {
                           elenco.push_back(nomeNellaCartella(opzione, valore));
                       }};
    };
    return {
        {"--caso", true, [&caso](const std::string& valore) { caso.nome = valore; }},
        {"--ingresso", true, [=](const std::string& valore) { ingresso(decodifica(valore)); }},
        {"--ingresso-file", true, [=](const std::string& valore) { ingresso(leggiTutto(relativo(base, valore))); }},
        {"--ingresso-sessione", true,
         [=](const std::string& valore) { ingresso(leggiSessione(relativo(base, valore)).ingresso); }},
        {"--uscita", true, [=](const std::string& valore) { uscita(decodifica(valore)); }},
        {"--uscita-file", true, [=](const std::string& valore) { uscita(leggiTutto(relativo(base, valore))); }},
        {"--uscita-sessione", true,
         [=](const std::string& valore) { uscita(leggiSessione(relativo(base, valore)).uscita); }},
        {"--stato", true,
         [&caso](const std::string& valore) { caso.stato = static_cast<int>(intero("--stato", valore, 0, 255)); }},
        {"--limite", true,
         [&caso](const std::string& valore) {
             caso.limite = static_cast<int>(intero("--limite", valore, 1, 1000000));
         }},
        coppia("--file", caso.file, true),
        nome("--cartella", caso.cartelle),
        coppia("--collegamento", caso.collegamenti, false),
        coppia("--atteso", caso.attesi, true),
        nome("--assente", caso.assenti),
        interruttore("--libero", caso.libero),
        interruttore("--stato-libero", caso.statoLibero),
        interruttore("--solo-posix", caso.soloPosix),
        interruttore("--nascosto", caso.nascosto),
    };
}

}

bool applicaOpzione(Caso& caso, const std::string& opzione, const fs::path& base)
{
    switch (applica(opzioniDelCaso(caso, base), opzione)) {
    case Applicata::si:
        return true;
    case Applicata::sconosciuta:
        return false;
    case Applicata::senzaValore:
        throw ErroreDati("l'opzione " + nomeDi(opzione) + " vuole un valore, come " + nomeDi(opzione) + "=...");
    case Applicata::conValore:
        break;
    }
    throw ErroreDati("l'opzione " + nomeDi(opzione) + " non prende valori: " + opzione);
}

// Tests the flags rather than the texts, so an input or output given as empty passes. stato starts
// at -1, below the range --stato accepts, so a negative value means that the option never came.
void completa(const Caso& caso)
{
    const std::string chi = caso.nome.empty() ? "" : "il caso " + caso.nome + ": ";
    if (!caso.conIngresso)
        throw ErroreDati(chi + "manca l'ingresso (--ingresso, --ingresso-file o --ingresso-sessione)");
    if (!caso.conUscita)
        throw ErroreDati(chi + "manca l'uscita attesa (--uscita, --uscita-file o --uscita-sessione)");
    if (caso.stato < 0)
        throw ErroreDati(chi + "manca lo stato di uscita (--stato)");
}

std::vector<Caso> leggiCasi(std::istream& testo, const std::string& nome, const fs::path& base)
{
    std::vector<Caso> elenco;
    std::string riga;
    int numeroRiga = 0;
    // Where the case being read began: a case that lacks an option is told there.
    int inizioCaso = 0;
    // A case is known to be whole only when the next one begins or the text ends, so the check
    // runs then, and its error names the line where the case began.
    auto chiudi = [&] {
        if (!elenco.empty()) {
            try {
                completa(elenco.back());
            } catch (const ErroreDati& e) {
                throw ErroreDati(nome + ":" + std::to_string(inizioCaso) + ": " + e.what());
            }
        }
    };
    while (std::getline(testo, riga)) {
        numeroRiga++;
        try {
            // getline removes only the LF; without this, a CR LF file would leave a CR at the end
            // of each value, and its blank lines would not count as empty.
            if (!riga.empty() && riga.back() == '\r')
                riga.pop_back();
            if (riga.empty() || riga[0] == '#')
                continue;
            if (riga.compare(0, 7, "--caso=") == 0) {
                // The previous case is checked before the list and inizioCaso move on, or its
                // error would name the new case's line.
                chiudi();
                elenco.emplace_back();
                inizioCaso = numeroRiga;
                if (riga.size() == 7)
                    throw ErroreDati("--caso= vuole il nome del caso");
            } else if (elenco.empty())
                throw ErroreDati("un'opzione prima del primo --caso=NOME: " + riga);
            if (!applicaOpzione(elenco.back(), riga, base))
                throw ErroreDati("opzione sconosciuta: " + nomeDi(riga));
            // Runs only on the line that opens a case, once its name is stored; i + 1 keeps the
            // new case from being compared with itself.
            for (std::size_t i = 0; inizioCaso == numeroRiga && i + 1 < elenco.size(); i++)
                if (elenco[i].nome == elenco.back().nome)
                    throw ErroreDati("un secondo caso di nome " + elenco.back().nome);
        } catch (const ErroreDati& e) {
            const std::string messaggio = e.what();
            if (messaggio.compare(0, nome.size() + 1, nome + ":") == 0)
                throw;
            throw ErroreDati(nome + ":" + std::to_string(numeroRiga) + ": " + messaggio);
        }
    }
    // The last case has no --caso line after it to start its check.
    chiudi();
    if (elenco.empty())
        throw ErroreDati(nome + ": nessun caso: il file non ha righe --caso=NOME");
    return elenco;
}

std::vector<Caso> leggiCasi(const fs::path& file)
{
    std::ifstream testo(file, std::ios::binary);
    if (!testo)
        throw ErroreDati("non si legge il file dei casi " + file.string());
    // For a bare file name parent_path is empty, and relativo then leaves the option's paths as
    // they are.
    return leggiCasi(testo, file.string(), file.parent_path());
}

}
