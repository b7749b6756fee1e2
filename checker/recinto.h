// recinto.h - bubblewrap around a case's program, on Linux: the cases, the
// checker's folder, the homes and the temporary folders out of its sight,
// nothing writable but its own folder, a PID namespace that ends every
// process it starts with it.
#ifndef RECINTO_H
#define RECINTO_H

#include <string>
#include <vector>

// bubblewrap, found on the PATH and tried once: it may be there and not work
// (user namespaces refused).
struct Recinto {
    bool disponibile = false;
    std::string bwrap;
};
const Recinto& recinto();

// The words that run programma in cartella inside bubblewrap, out of sight
// of nascoste too; bubblewrap tells on the descriptor notizie when the
// program has started.
std::vector<std::string> nelRecinto(const Recinto& recinto, const std::string& programma,
                                    const std::string& cartella, const std::vector<std::string>& nascoste,
                                    int notizie);

// What exec would say of the file (0, EACCES, ENOEXEC...), asked before
// bubblewrap runs it: its exec would run a file of no known format as a
// shell script.
int eseguibile(const std::string& programma);

#endif
