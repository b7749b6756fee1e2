# After the banner and the invitation: the five prompts and the header, then
# the five words in ascending byte order, one per line, with no final newline.
apertura(parole_crescenti [[________________________________________________________\n\nPROGRAMMA CHE ORDINA CINQUE PAROLE INSERITE IN INPUT\n________________________________________________________\n\nInserisci 5 parole e poi provvedo ad ordiartele:\n]] STATO_LIBERO)

# The rows shared with the other word sorters (cinque_parole.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/cinque_parole.cmake)
cinque_parole_ordinate(parole_crescenti
    [[\nInserisci la 1 parola: \nInserisci la 2 parola: \nInserisci la 3 parola: \nInserisci la 4 parola: \nInserisci la 5 parola: \n\nLe parole ordinate in senso crescente sono: ]]
    [[\n]] [[]] CRESCENTE)

# The repeated words of the shared rows, each typed at its prompt as the guide shows them.
sessione(parole_crescenti ripetute_una_per_riga 0)

# Input ending before the third word.
caso(parole_crescenti fine_ingresso INGRESSO [[uno due]]
    USCITA [[\nInserisci la 1 parola: \nInserisci la 2 parola: \nInserisci la 3 parola: \n]] STATO 1 LIBERO)
