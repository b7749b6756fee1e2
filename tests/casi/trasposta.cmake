apertura(trasposta [[...............................................\n PROGRAMMA CHE COSTRUISCE LA MATRICE TRASPOSTA\n...............................................\n\nDimensionamento della matrice\n\nInserisci il n.righe matrice <max 10>: ]])
set(colonne [[Inserisci il n.colonne matrice <max 10>: ]])
set(caricamento [[\nCaricamento della matrice\n\n]])
set(mostra_matrice [[\x1b[H\x1b[2J\nElementi della matrice\n\n]])
set(mostra_trasposta [[\nMatrice trasposta\nElementi della matrice\n\n]])

# The worked example: 2 rows by 3 columns; row i of the transpose is column i of the source.
sessione(trasposta esempio_2x3 0)

# Refused counts repeat their own prompt only; one row of 10 becomes 10 rows of one.
caso(trasposta misure_rifiutate INGRESSO [[0\n11\n-1\n1\n0\n11\n10\n1 2 3 4 5 6 7 8 9 10\n]]
    USCITA [[Inserisci il n.righe matrice <max 10>: Inserisci il n.righe matrice <max 10>: Inserisci il n.righe matrice <max 10>: ]]
    "${colonne}" "${colonne}" "${colonne}" "${caricamento}"
    [[Inserisci l'elemento di posizione 0 0: Inserisci l'elemento di posizione 0 1: Inserisci l'elemento di posizione 0 2: ]]
    [[Inserisci l'elemento di posizione 0 3: Inserisci l'elemento di posizione 0 4: Inserisci l'elemento di posizione 0 5: ]]
    [[Inserisci l'elemento di posizione 0 6: Inserisci l'elemento di posizione 0 7: Inserisci l'elemento di posizione 0 8: ]]
    [[Inserisci l'elemento di posizione 0 9: ]]
    "${mostra_matrice}" [[1 2 3 4 5 6 7 8 9 10 \n]]
    "${mostra_trasposta}" [[1 \n2 \n3 \n4 \n5 \n6 \n7 \n8 \n9 \n10 \n]] STATO 0)

# One column of 10 rows becomes a single row.
caso(trasposta colonna_di_dieci INGRESSO [[10 1\n10\n20\n30\n40\n50\n60\n70\n80\n90\n100\n]]
    USCITA "${colonne}" "${caricamento}"
    [[Inserisci l'elemento di posizione 0 0: Inserisci l'elemento di posizione 1 0: Inserisci l'elemento di posizione 2 0: ]]
    [[Inserisci l'elemento di posizione 3 0: Inserisci l'elemento di posizione 4 0: Inserisci l'elemento di posizione 5 0: ]]
    [[Inserisci l'elemento di posizione 6 0: Inserisci l'elemento di posizione 7 0: Inserisci l'elemento di posizione 8 0: ]]
    [[Inserisci l'elemento di posizione 9 0: ]]
    "${mostra_matrice}" [[10 \n20 \n30 \n40 \n50 \n60 \n70 \n80 \n90 \n100 \n]]
    "${mostra_trasposta}" [[10 20 30 40 50 60 70 80 90 100 \n]] STATO 0)
