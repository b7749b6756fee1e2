// confronto.h - when a program's output equals the expected one, and where
// it first differs. The expected output is always the one written on Linux.
#ifndef CONFRONTO_H
#define CONFRONTO_H

#include <cstddef>
#include <string>

namespace dati {

// What the Linux build writes for a screen clear and for a pause.
extern const std::string schermoPulito;
extern const std::string invitoPausa;

enum class Modo {
    // Byte for byte.
    esatto,
    // The screen clear and the pause by their meaning. A clear is any of the
    // common ANSI forms, or a form feed; a pause is one line of invitation,
    // in any language, with or without its newline. Everything else byte
    // for byte.
    significato,
    // As significato, for a program built for Windows: its newlines come as
    // CR LF, and a clear may leave nothing at all (CLS writes nothing to a pipe).
    windows,
};

struct Confronto {
    bool uguali = false;
    // The output as compared: under Windows, CR LF read as LF.
    std::string ottenuto;
    // Where they part, in the expected output and in the compared one.
    std::size_t atteso = 0;
    std::size_t dove = 0;
    // The compared output up to where they part, each clear and pause
    // written as in the expected output, then the rest as it came: the
    // text whose lines are shown beside the expected ones.
    std::string allineato;
    // Equal only with a clear or a pause met before text that the program
    // wrote ahead of it: its own output waited in its buffer while the
    // command wrote straight to the pipe.
    bool anticipato = false;
    // Where they part, as the reader of the expected output counts: its
    // line and column from 1, the expected line there and the compared
    // one, each with its newline if it has one, and the expected line
    // before them, if there is one.
    std::size_t riga = 0;
    std::size_t colonna = 0;
    std::string rigaAttesa;
    std::string rigaOttenuta;
    bool conPrima = false;
    std::string rigaPrima;
};

// The line of text that holds the byte at dove, with its newline.
std::string rigaDi(const std::string& testo, std::size_t dove);

// CR LF read as LF, as a Windows program's text output is read.
std::string senzaCR(const std::string& testo);

Confronto confronta(const std::string& atteso, const std::string& ottenuto, Modo modo);

}

#endif
