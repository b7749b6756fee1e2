# After the banner and the invitation: the five prompts and the header, then
# the five words in descending byte order, one per line, with no final newline.
apertura(parole_discendenti [[......................................................\n PROGRAMMA CHE ORDINA CINQUE PAROLE INSERITE IN INPUT\n......................................................\nInserisci 5 parole e poi provvedo ad ordiartele:\n]])

# The rows shared with the other word sorters (cinque_parole.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/cinque_parole.cmake)
cinque_parole_ordinate(parole_discendenti
    [[Inserisci la 1 parola: Inserisci la 2 parola: Inserisci la 3 parola: Inserisci la 4 parola: Inserisci la 5 parola: \nLe parole ordinate in senso decrescente sono: ]]
    [[\n]] [[]] DECRESCENTE)

# The repeated words of the shared rows, each typed at its prompt as the guide shows them.
sessione(parole_discendenti ripetute_una_per_riga 0)

# Input ending before the third word.
caso(parole_discendenti fine_ingresso INGRESSO [[uno due]]
    USCITA [[Inserisci la 1 parola: Inserisci la 2 parola: Inserisci la 3 parola: \n]] STATO 1 LIBERO)
