// file_numeri.cpp - the numbers file read a block at a time, its numbers shown
// a block at a time, so that a file of millions of numbers is quick to show:
// read a character at a time with getc, each number written with %d, the
// ten million numbers of bench/ take 2.7 times as long.
#include "file_numeri.h"

#include "console.h"

namespace {

// Two blocks of this size live on the stack: small enough for any stack a
// program may be given, large enough that a block costs little.
constexpr int dimensioneBlocco = 16384;
constexpr int fineDelFile = -1;

bool cifra(int carattere)
{
    return carattere >= '0' && carattere <= '9';
}


// The text of the numbers taken so far goes to the console.
void mostraTesto(char* testo, int& scritti)
{
    testo[scritti] = '\0';
    scriviTesto("%s", testo);
    scritti = 0;
}

[[noreturn]] void erroreLettura(char* testo, int scritti)
{
    mostraTesto(testo, scritti);
    scriviTesto("\nErrore durante la lettura del file.");
    terminaProgramma(1);
}

}

std::FILE* apriFile(const char* modo, const char* messaggio)
{
    // The open may wait (a pipe of that name, a slow network folder): the
    // lines before it are on the screen meanwhile.
    svuotaUscita();
    std::FILE* file = std::fopen("numeri.txt", modo);
    if (file == nullptr) {
        scriviTesto(messaggio);
        terminaProgramma(1);
    }
    return file;
}

long long mostraNumeri(std::FILE* file, int& numero)
{
    // The block read ends with a zero byte, which is neither white space nor
    // a digit: the loops over a run of either stop there without counting
    // what is left, and only then is the block found to be over.
    char blocco[dimensioneBlocco + 1];
    const char* prossimo = blocco;
    const char* fineBlocco = blocco;
    blocco[0] = '\0';
    char testo[dimensioneBlocco + 1];
    int scritti = 0;
    int inizio = 0;
    long long somma = 0;

    // At the end of the block, the next one; false at the end of the file. A
    // read error shows only the numbers taken whole.
    auto altroBlocco = [&]() {
        std::size_t letti = std::fread(blocco, 1, dimensioneBlocco, file);
        if (std::ferror(file) != 0)
            erroreLettura(testo, inizio);
        blocco[letti] = '\0';
        prossimo = blocco;
        fineBlocco = blocco + letti;
        return letti > 0;
    };
    // The next character of the file, not yet taken, or fineDelFile.
    auto guarda = [&]() {
        if (prossimo == fineBlocco && !altroBlocco())
            return fineDelFile;
        return static_cast<int>(static_cast<unsigned char>(*prossimo));
    };

    for (;;) {
        // Room for the longest number, -2147483648, and its blank.
        if (scritti > dimensioneBlocco - 12)
            mostraTesto(testo, scritti);
        inizio = scritti;

        int carattere = guarda();
        while (spazioBianco(carattere)) {
            prossimo++;
            while (spazioBianco(*prossimo))
                prossimo++;
            carattere = guarda();
        }
        if (carattere == fineDelFile)
            break;

        // A token is a number when it is an optional sign and digits, up to
        // the next white space or the end of the file. Its decimal form is
        // copied to the text as the digits are taken: a minus sign, no plus
        // sign, no leading zeros.
        bool negativo = carattere == '-';
        if (carattere == '+' || carattere == '-') {
            if (negativo)
                testo[scritti++] = '-';
            prossimo++;
            carattere = guarda();
        }
        if (!cifra(carattere))
            erroreLettura(testo, inizio);
        while (carattere == '0') {
            prossimo++;
            carattere = guarda();
        }
        const long long limite = negativo ? 2147483648LL : 2147483647LL;
        long long grandezza = 0;
        while (cifra(carattere)) {
            // The digits of this block, up to its final zero byte, each
            // looked at once.
            unsigned int valoreCifra = static_cast<unsigned int>(carattere - '0');
            do {
                testo[scritti++] = *prossimo++;
                grandezza = grandezza * 10 + valoreCifra;
                if (grandezza > limite)
                    erroreLettura(testo, inizio);
                valoreCifra = static_cast<unsigned int>(static_cast<unsigned char>(*prossimo)) - '0';
            } while (valoreCifra <= 9);
            carattere = guarda();
        }
        if (carattere != fineDelFile && !spazioBianco(carattere))
            erroreLettura(testo, inizio);
        if (grandezza == 0) {
            scritti = inizio;
            testo[scritti++] = '0';
        }
        testo[scritti++] = ' ';

        numero = static_cast<int>(negativo ? -grandezza : grandezza);
        somma += numero;
    }
    mostraTesto(testo, scritti);
    return somma;
}
