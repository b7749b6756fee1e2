// in_memoria.h - a source and a destination in memory for the console's
// buffers, shared by the unit tests and the fuzz target.
#ifndef IN_MEMORIA_H
#define IN_MEMORIA_H

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

// A text handed to an input buffer a piece at a time, as a pipe or a
// terminal hands over what has arrived.
struct Testo {
    std::string testo;
    std::size_t pezzo;
    std::size_t preso = 0;
};

inline long daTesto(void* da, char* dove, std::size_t quanti)
{
    Testo& sorgente = *static_cast<Testo*>(da);
    const std::size_t parte = std::min({quanti, sorgente.pezzo, sorgente.testo.size() - sorgente.preso});
    std::memcpy(dove, sorgente.testo.data() + sorgente.preso, parte);
    sorgente.preso += parte;
    return static_cast<long>(parte);
}

// An output buffer's destination: the string that verso points to.
inline bool versoTesto(void* verso, const char* testo, std::size_t quanti)
{
    static_cast<std::string*>(verso)->append(testo, quanti);
    return true;
}

#endif
