# No banner: the five short prompts, then the header and the five words in
# ascending byte order, each on a line of its own and followed by a blank.
apertura(parole_crescenti_breve [[]] STATO_LIBERO)

# The rows shared with the other word sorters (cinque_parole.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/cinque_parole.cmake)
cinque_parole_ordinate(parole_crescenti_breve
    [[Inserisci la 1 parola Inserisci la 2 parola Inserisci la 3 parola Inserisci la 4 parola Inserisci la 5 parola Le stringhe ordinate sono :]]
    [[\n]] [[ ]] CRESCENTE)

# The repeated words of the shared rows, each typed at its prompt as the guide shows them.
sessione(parole_crescenti_breve ripetute_una_per_riga 0)

# Input ending before the third word.
caso(parole_crescenti_breve fine_ingresso INGRESSO [[uno due]]
    USCITA [[Inserisci la 1 parola Inserisci la 2 parola Inserisci la 3 parola \n]] STATO 1 LIBERO)
