# The worked example: 2 rows by 3 columns; row i of the transpose is column i of the source.
trascrizione(trasposta esempio_2x3
    [[2 3\n1 2 3\n4 5 6\n]]
    [[...............................................\n PROGRAMMA CHE COSTRUISCE LA MATRICE TRASPOSTA\n...............................................\n\nDimensionamento della matrice\n\nInserisci il n.righe matrice <max 10>: Inserisci il n.colonne matrice <max 10>: \nCaricamento della matrice\n\nInserisci l'elemento di posizione 0 0: Inserisci l'elemento di posizione 0 1: Inserisci l'elemento di posizione 0 2: Inserisci l'elemento di posizione 1 0: Inserisci l'elemento di posizione 1 1: Inserisci l'elemento di posizione 1 2: \x1b[H\x1b[2J\nElementi della matrice\n\n1 2 3 \n4 5 6 \n\nMatrice trasposta\nElementi della matrice\n\n1 4 \n2 5 \n3 6 \n]]
    0)

# Refused counts repeat their own prompt only; one row of 10 becomes 10 rows of one.
trascrizione(trasposta misure_rifiutate
    [[0\n11\n-1\n1\n0\n11\n10\n1 2 3 4 5 6 7 8 9 10\n]]
    [[...............................................\n PROGRAMMA CHE COSTRUISCE LA MATRICE TRASPOSTA\n...............................................\n\nDimensionamento della matrice\n\nInserisci il n.righe matrice <max 10>: Inserisci il n.righe matrice <max 10>: Inserisci il n.righe matrice <max 10>: Inserisci il n.righe matrice <max 10>: Inserisci il n.colonne matrice <max 10>: Inserisci il n.colonne matrice <max 10>: Inserisci il n.colonne matrice <max 10>: \nCaricamento della matrice\n\nInserisci l'elemento di posizione 0 0: Inserisci l'elemento di posizione 0 1: Inserisci l'elemento di posizione 0 2: Inserisci l'elemento di posizione 0 3: Inserisci l'elemento di posizione 0 4: Inserisci l'elemento di posizione 0 5: Inserisci l'elemento di posizione 0 6: Inserisci l'elemento di posizione 0 7: Inserisci l'elemento di posizione 0 8: Inserisci l'elemento di posizione 0 9: \x1b[H\x1b[2J\nElementi della matrice\n\n1 2 3 4 5 6 7 8 9 10 \n\nMatrice trasposta\nElementi della matrice\n\n1 \n2 \n3 \n4 \n5 \n6 \n7 \n8 \n9 \n10 \n]]
    0)

# One column of 10 rows becomes a single row.
trascrizione(trasposta colonna_di_dieci
    [[10 1\n10\n20\n30\n40\n50\n60\n70\n80\n90\n100\n]]
    [[...............................................\n PROGRAMMA CHE COSTRUISCE LA MATRICE TRASPOSTA\n...............................................\n\nDimensionamento della matrice\n\nInserisci il n.righe matrice <max 10>: Inserisci il n.colonne matrice <max 10>: \nCaricamento della matrice\n\nInserisci l'elemento di posizione 0 0: Inserisci l'elemento di posizione 1 0: Inserisci l'elemento di posizione 2 0: Inserisci l'elemento di posizione 3 0: Inserisci l'elemento di posizione 4 0: Inserisci l'elemento di posizione 5 0: Inserisci l'elemento di posizione 6 0: Inserisci l'elemento di posizione 7 0: Inserisci l'elemento di posizione 8 0: Inserisci l'elemento di posizione 9 0: \x1b[H\x1b[2J\nElementi della matrice\n\n10 \n20 \n30 \n40 \n50 \n60 \n70 \n80 \n90 \n100 \n\nMatrice trasposta\nElementi della matrice\n\n10 20 30 40 50 60 70 80 90 100 \n]]
    0)
