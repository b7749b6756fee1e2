
# The test program writes nothing of its own before its first read.
apertura(prova_pausa [[]])
string(REPEAT "0123456789" 3000 cifre)

# The pause takes just the character after the last read, however long the input; every character left is written back after it.
caso(prova_pausa tasto_preso INGRESSO [[ab c\n]] USCITA [[aPremere un tasto per continuare . . . \nc\n]] STATO 1)
caso(prova_pausa ingresso_lungo INGRESSO "ab${cifre}" USCITA [[aPremere un tasto per continuare . . . \n]] "${cifre}" [[\n]] STATO 1)

# Nothing left for the pause: it still ends, and so does the input.
caso(prova_pausa nessun_tasto INGRESSO [[a]] USCITA [[aPremere un tasto per continuare . . . \n\n]] STATO 1)
