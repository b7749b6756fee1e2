// sistema.h - what the checker asks of the system besides running a program:
// where it is, which system it is, its console and its temporary folders.
// Defined beside the process start, in processo_posix.cpp and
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

// Makes the report's UTF-8 show right on the console, where one needs it.
void preparaConsole();

// A fresh temporary folder, and its removal with all it holds.
std::string cartellaTemporanea();

#endif
