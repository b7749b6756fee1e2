// in_memoria.h - a source and a destination in memory for the console's
// buffers, shared by the unit tests and the fuzz target.
#ifndef IN_MEMORIA_H
#define IN_MEMORIA_H

#include "interno.h"

#include <algorithm>
#include <cstdarg>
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

// The console's prompts and formatted output on buffers of their own, their
// values given as to printf and matched to the format by the compiler.
[[gnu::format(printf, 5, 6)]] inline int chiediInteroDa(dettaglio::BufferIngresso& ingresso,
                                                        dettaglio::BufferUscita& uscita, int minimo, int massimo,
                                                        const char* formato, ...)
{
    std::va_list valori;
    va_start(valori, formato);
    const int valore = dettaglio::chiediIntero(ingresso, uscita, minimo, massimo, formato, valori);
    va_end(valori);
    return valore;
}

[[gnu::format(printf, 3, 4)]] inline float chiediRealeDa(dettaglio::BufferIngresso& ingresso,
                                                         dettaglio::BufferUscita& uscita, const char* formato, ...)
{
    std::va_list valori;
    va_start(valori, formato);
    const float valore = dettaglio::chiediReale(ingresso, uscita, formato, valori);
    va_end(valori);
    return valore;
}

[[gnu::format(printf, 2, 3)]] inline void scriviTestoSu(dettaglio::BufferUscita& uscita, const char* formato, ...)
{
    std::va_list valori;
    va_start(valori, formato);
    dettaglio::scriviTesto(uscita, formato, valori);
    va_end(valori);
}

#endif
