// file_numeri.h - the reader of the numbers file "numeri.txt", shared by the
// programs that show its numbers.
#ifndef FILE_NUMERI_H
#define FILE_NUMERI_H

#include <cstdio>

// The numbers file "numeri.txt" of the current directory, opened in modo
// ("w" or "r"); when it cannot be opened, messaggio is written and the
// program ends with status 1.
std::FILE* apriFile(const char* modo, const char* messaggio);

// Shows every number of the open file, each followed by a blank, and returns
// their sum; numero holds the number last taken. The numbers are separated by
// white space; a token that is not an integer, or a read error, ends the
// program with status 1 after the numbers before it.
long long mostraNumeri(std::FILE* file, int& numero);

#endif
