// interno.h - what the console's own sources share and the programs never
// call: the platform's side of the console, and the failures at its edge.
#ifndef CONSOLE_INTERNO_H
#define CONSOLE_INTERNO_H

#include <cstddef>
#include <istream>
#include <ostream>

// The console made ready for the program's texts before its first line, and
// given back as it was when the program ends.
void preparaConsole();
void ripristinaConsole();

// The name the program was started by, without its folder, into nome.
void nomeProgramma(char* nome, std::size_t dimensione);

// One line on standard error: the program's name, what failed and its cause.
void segnalaErrore(const char* cosa, const char* causa);

// The next character of the input as it is, white space included; the end
// of input (EOF) once the input has ended or cannot be read.
int prendiCarattere(std::istream& ingresso, std::ostream& uscita);

#endif
