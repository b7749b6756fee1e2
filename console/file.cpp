// file.cpp - integers taken from an open text file, as fscanf(file, "%d\t")
// takes them: the numbers file's readers. The characters come from the
// file's own buffer, one at a time, so that the file is never read past the
// white space after the number taken, and its digits go through the same
// reader as the answers.
#include "console.h"
#include "interno.h"

#include <cstdio>

namespace {

// Without the lock of each call, a thread at a time being all a program
// has; the platform's name for it comes from the build (CONSOLE_PRENDI).
// Compiled by hand, with no such name, the plain getc does the same.
#ifndef CONSOLE_PRENDI
#define CONSOLE_PRENDI std::getc
#endif
int prendi(std::FILE* file)
{
    return CONSOLE_PRENDI(file);
}

struct DalFile {
    std::FILE* file;
    int avanza() { return prendi(file); }
};

// The next character that is not white space, taken from the file; EOF at
// the end of the file or at a read error.
int saltaSpazi(std::FILE* file)
{
    int carattere = prendi(file);
    while (carattere != EOF && spazioBianco(carattere))
        carattere = prendi(file);
    return carattere;
}

}

bool fineFile(std::FILE* file)
{
    const int carattere = saltaSpazi(file);
    if (carattere == EOF)
        return std::ferror(file) == 0;
    std::ungetc(carattere, file);
    return false;
}

bool leggiIntero(std::FILE* file, int& numero)
{
    int carattere = saltaSpazi(file);
    DalFile flusso{file};
    int letto = 0;
    if (!dettaglio::cifreIntere(flusso, carattere, letto))
        return false;
    if (carattere == EOF ? std::ferror(file) != 0 : !spazioBianco(carattere))
        return false;
    while (carattere != EOF && spazioBianco(carattere))
        carattere = prendi(file);
    if (carattere != EOF)
        std::ungetc(carattere, file);
    numero = letto;
    return true;
}
