# The pause takes the one character after the last read, and nothing else of
# the input, however long: each character left is written back after it.
trascrizione(prova_pausa tasto_preso [[ab c\n]]
    [[aPremere un tasto per continuare . . . \nc\n]] 1)
string(REPEAT "0123456789" 3000 cifre)
trascrizione(prova_pausa ingresso_lungo "ab${cifre}"
    "aPremere un tasto per continuare . . . \\n${cifre}\\n" 1)
# Nothing left for the pause: it still ends, and so does the input.
trascrizione(prova_pausa nessun_tasto [[a]]
    [[aPremere un tasto per continuare . . . \n\n]] 1)
