// cartella.h - a case's working folder: made ready with the case's files,
// folders and links before its run (--file, --cartella, --collegamento), and
// checked afterwards against the files it expects there (--atteso) and the
// names that must not be there (--assente).
#ifndef CARTELLA_H
#define CARTELLA_H

#include <filesystem>
#include <string>
#include <vector>

#include "casi.h"

namespace dati {

// Puts the case's files, folders and links into cartella, which exists;
// ErroreDati, naming what, if one cannot be made.
void preparaCartella(const Caso& caso, const std::filesystem::path& cartella);

// One way a folder differs from what the case expects in it afterwards.
struct FileSbagliato {
    enum class Come {
        // An expected file is not there, or is not a file (a folder).
        mancante,
        // A link stands where an expected file should: never followed.
        collegamento,
        // It is there, and its content is not the expected one.
        diverso,
        // It is there, and cannot be read.
        illeggibile,
        // A name that must not be there is, as a file, a folder or a link.
        presente,
    };
    std::string nome;
    Come come;
    // For diverso: the expected content, and the file's, read up to one
    // byte past the expected size.
    std::string atteso;
    std::string ottenuto;
};

// Every difference of cartella from what the case expects, in the order of
// its options. A link is never followed.
std::vector<FileSbagliato> controllaCartella(const Caso& caso, const std::filesystem::path& cartella);

}

#endif
