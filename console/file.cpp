// file.cpp - integers taken from an open text file, as fscanf(file, "%d\t")
// takes them: the numbers file's readers.
#include "console.h"

#include <cstdio>

namespace {

bool cifra(int carattere)
{
    return carattere >= '0' && carattere <= '9';
}

// The next character of the file, white space skipped; EOF at the end of the
// file or at a read error.
int saltaSpazi(std::FILE* file)
{
    int carattere = std::getc(file);
    while (carattere != EOF && spazioBianco(carattere))
        carattere = std::getc(file);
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
    bool negativo = carattere == '-';
    if (carattere == '+' || carattere == '-')
        carattere = std::getc(file);
    if (!cifra(carattere))
        return false;

    const long long limite = negativo ? 2147483648LL : 2147483647LL;
    long long grandezza = 0;
    while (cifra(carattere)) {
        grandezza = grandezza * 10 + (carattere - '0');
        if (grandezza > limite)
            return false;
        carattere = std::getc(file);
    }
    if (carattere == EOF ? std::ferror(file) != 0 : !spazioBianco(carattere))
        return false;
    while (carattere != EOF && spazioBianco(carattere))
        carattere = std::getc(file);
    if (carattere != EOF)
        std::ungetc(carattere, file);
    numero = static_cast<int>(negativo ? -grandezza : grandezza);
    return true;
}
