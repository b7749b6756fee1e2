// sessione.h - a session file: one run of a program written as the screen
// shows it to the user at a terminal, so that the guide can show it and a
// transcript test can run it.
//
// The file is the program's output, byte for byte, with what the user does
// marked:
//   {{answer}}                 an answer typed after its prompt, then Enter: the
//                              marker stands at the end of its line, and the
//                              answer and that newline are the program's input
//                              (the terminal echoes them; the program does not
//                              write them);
//   (lo schermo viene pulito)  where the program clears the screen: it and the
//                              newline after it stand for the bytes
//                              "\x1b[H\x1b[2J"; on the screen it stands on a
//                              line of its own;
//   ’                          the byte 0x92 that the program writes, the
//                              apostrophe of the Windows-1252 code page.
// The input is the answers in order, each with its newline. The screen is the
// file without the braces of the answers, each screen clear on its own line.
#ifndef SESSIONE_H
#define SESSIONE_H

#include <filesystem>
#include <string>

namespace dati {

struct Sessione {
    std::string ingresso;
    std::string uscita;
    std::string schermo;
};

// The session of a file; ErroreDati, with the file and its line, if it is malformed.
Sessione leggiSessione(const std::filesystem::path& percorso);

}

#endif
