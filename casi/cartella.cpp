// cartella.cpp - a case's folder made ready, and checked after the run.
#include "cartella.h"

#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace dati {

// Builds the folder a case runs in and, after the run, lists how it differs from what the case
// expects. Preparation stops at its first failure with ErroreDati, whereas the check gathers its
// differences in one list, so a single call can report several.
void preparaCartella(const Caso& caso, const fs::path& cartella)
{
    for (const auto& [nome, contenuto] : caso.file) {
        std::ofstream file(cartella / nome, std::ios::binary);
        file << contenuto;
        // Closing first flushes the buffered bytes, so the test below also catches a write that
        // fails only then.
        file.close();
        if (!file)
            throw ErroreDati("non si scrive il file " + nome + " del caso");
    }
    std::error_code errore;
    for (const auto& nome : caso.cartelle) {
        // create_directory also returns false when the folder already exists, so a name given
        // twice stops here.
        if (!fs::create_directory(cartella / nome, errore))
            throw ErroreDati("non si crea la cartella " + nome + " del caso");
    }
    for (const auto& [nome, destinazione] : caso.collegamenti) {
        fs::create_symlink(destinazione, cartella / nome, errore);
        if (errore)
            throw ErroreDati("non si crea il collegamento " + nome + " del caso: " + errore.message());
    }
}

std::vector<FileSbagliato> controllaCartella(const Caso& caso, const fs::path& cartella)
{
    std::vector<FileSbagliato> sbagliati;
    for (const auto& [nome, contenuto] : caso.attesi) {
        std::error_code errore;
        // A missing name gives a status that is neither link nor regular file, so it ends below as
        // mancante.
        const fs::file_status stato = fs::symlink_status(cartella / nome, errore);
        if (fs::is_symlink(stato)) {
            sbagliati.push_back({nome, FileSbagliato::Come::collegamento, contenuto, ""});
            continue;
        }
        if (!fs::is_regular_file(stato)) {
            sbagliati.push_back({nome, FileSbagliato::Come::mancante, contenuto, ""});
            continue;
        }
        std::string lasciato;
        try {
            // One byte more is enough to tell a longer file: with "abc" expected, "abcdef" is read
            // up to "abcd" and differs.
            lasciato = leggiTutto(cartella / nome, contenuto.size() + 1);
        } catch (const ErroreDati&) {
            sbagliati.push_back({nome, FileSbagliato::Come::illeggibile, contenuto, ""});
            continue;
        }
        if (lasciato != contenuto)
            sbagliati.push_back({nome, FileSbagliato::Come::diverso, contenuto, lasciato});
    }
    for (const auto& nome : caso.assenti) {
        std::error_code errore;
        if (fs::exists(fs::symlink_status(cartella / nome, errore)))
            sbagliati.push_back({nome, FileSbagliato::Come::presente, "", ""});
    }
    return sbagliati;
}

}
