// file.cpp - integers taken from an open text file, as fscanf(file, "%d\t")
// takes them: the numbers file's readers. The characters come from the
// file's own buffer, so that the file is never read past the white space
// after the number taken, and its digits go through the same reader as the
// answers.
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

// The file's characters, looked at one at a time and taken. With the GNU C
// library the buffer's bounds are public members of FILE, and a run of
// digits is read straight from the buffer, with no call (bench/README.md);
// a refill is one getc, whose character is then left in the buffer by
// stepping back over it. Any other library takes a getc a character, and
// one ungetc gives the file back the character looked at last.
struct DalFile {
    std::FILE* file;
#if defined(__GLIBC__)
    int guarda()
    {
        if (file->_IO_read_ptr < file->_IO_read_end)
            return static_cast<unsigned char>(*file->_IO_read_ptr);
        const int carattere = getc_unlocked(file);
        if (carattere != EOF)
            file->_IO_read_ptr--;
        return carattere;
    }
    void prendi() { file->_IO_read_ptr++; }
    void lascia() {}
#else
    int guardato = EOF;
    bool pronto = false;
    int guarda()
    {
        if (!pronto) {
            guardato = CONSOLE_PRENDI(file);
            pronto = true;
        }
        return guardato;
    }
    void prendi() { pronto = false; }
    void lascia()
    {
        if (pronto && guardato != EOF)
            std::ungetc(guardato, file);
        pronto = false;
    }
#endif
    // What the reader of integers asks: the character looked at taken, and
    // the next one looked at.
    int avanza()
    {
        prendi();
        return guarda();
    }
};

// The next character that is not white space, looked at and left in the
// file; EOF at the end of the file or at a read error.
int saltaSpazi(DalFile& flusso)
{
    int carattere = flusso.guarda();
    while (carattere != EOF && spazioBianco(carattere))
        carattere = flusso.avanza();
    return carattere;
}

}

bool fineFile(std::FILE* file)
{
    DalFile flusso{file};
    const int carattere = saltaSpazi(flusso);
    flusso.lascia();
    return carattere == EOF && std::ferror(file) == 0;
}

bool leggiIntero(std::FILE* file, int& numero)
{
    DalFile flusso{file};
    int carattere = saltaSpazi(flusso);
    int letto = 0;
    const bool intero = dettaglio::cifreIntere(flusso, carattere, letto) &&
                        (carattere == EOF ? std::ferror(file) == 0 : spazioBianco(carattere));
    if (intero)
        saltaSpazi(flusso);
    flusso.lascia();
    if (intero)
        numero = letto;
    return intero;
}
