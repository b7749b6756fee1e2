// sistema.h - what the checker asks of the system besides running a program:
// where it is, which system it is, its console and its temporary folders.
// Defined in sistema_posix.cpp, and beside the process start in
// processo_windows.cpp.
#ifndef SISTEMA_H
#define SISTEMA_H

#include <string>

// The folder of the running executable.
std::string cartellaEseguibile();

// The system's own: its programs' output reads as a Windows console's.
bool suWindows();

// Standard output is a terminal, where colours may show.
bool uscitaSuTerminale();

// Makes the report's UTF-8 show right on the console, where one needs it,
// and the checker's own streams safe for its cases' pipes.
void preparaConsole();

// Throws, with an Italian line, when the temporary folders cannot be made:
// the checker's own failure, no verdict on a program.
void controllaCartellaTemporanea();

// A fresh temporary folder, and its removal with all it holds, whatever
// permissions the program left on it.
std::string cartellaTemporanea();
void rimuoviCartella(const std::string& cartella);

// How many cases may run at once, each with a processor of its own.
unsigned processoriLiberi();

#endif
