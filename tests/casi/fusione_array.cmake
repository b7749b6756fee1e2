apertura(fusione_array [[......................................................\n  PROGRAMMA CHE STAMPA UN ARRAY FUSIONE DI ALTRI DUE\n......................................................\n\nInserisci quanti elementi vuoi gestire <MAX 10>: ]])
set(altra [[Altra operazione di fusione? <premi s o S per confermare>: ]])
set(dieci_posizioni [[Inserici l'elemento di posizione 0: Inserici l'elemento di posizione 1: Inserici l'elemento di posizione 2: Inserici l'elemento di posizione 3: Inserici l'elemento di posizione 4: Inserici l'elemento di posizione 5: Inserici l'elemento di posizione 6: Inserici l'elemento di posizione 7: Inserici l'elemento di posizione 8: Inserici l'elemento di posizione 9: ]])

# The worked example: 1 2 3 and 4 5 6 merge into 1 4 2 5 3 6.
sessione(fusione_array esempio 0)

# Counts of 0, below 0 and above 10 write the size prompt again; 1 is accepted.
caso(fusione_array misure_rifiutate INGRESSO [[0\n-3\n11\n1\n7\n-8\nN\n]]
    USCITA [[\nInserisci quanti elementi vuoi gestire <MAX 10>: \nInserisci quanti elementi vuoi gestire <MAX 10>: \nInserisci quanti elementi vuoi gestire <MAX 10>: ]]
    [[Caricamento primo array\nInserici l'elemento di posizione 0: ]]
    [[Caricamento secondo array\nInserici l'elemento di posizione 0: ]]
    [[Caricamento terzo array tramite i primi due\n\x1b[H\x1b[2J\n]]
    [[Gli elementi del primo array sono: 7 \nGli elementi del secondo array sono: -8 \nGli elementi del terzo array sono: 7 -8 \n\n]]
    "${altra}" [[\x1b[H\x1b[2J]]
    STATO 0)

# The largest count fills the merged array to its last slot.
caso(fusione_array dieci_elementi INGRESSO [[10\n1 2 3 4 5 6 7 8 9 10\n11 12 13 14 15 16 17 18 19 20\nx\n]]
    USCITA [[Caricamento primo array\n]] "${dieci_posizioni}"
    [[Caricamento secondo array\n]] "${dieci_posizioni}"
    [[Caricamento terzo array tramite i primi due\n\x1b[H\x1b[2J\n]]
    [[Gli elementi del primo array sono: 1 2 3 4 5 6 7 8 9 10 \n]]
    [[Gli elementi del secondo array sono: 11 12 13 14 15 16 17 18 19 20 \n]]
    [[Gli elementi del terzo array sono: 1 11 2 12 3 13 4 14 5 15 6 16 7 17 8 18 9 19 10 20 \n\n]]
    "${altra}" [[\x1b[H\x1b[2J]]
    STATO 0)

# s and S (after blanks and empty lines) start a new cycle, banner included, with a count of its own.
caso(fusione_array tre_cicli INGRESSO [[3\n1 2 3\n4 5 6\ns\n1\n5\n6\n\n\n  S\n2\n-1 -2\n-3 -4\nn\n]]
    USCITA [[Caricamento primo array\nInserici l'elemento di posizione 0: Inserici l'elemento di posizione 1: Inserici l'elemento di posizione 2: ]]
    [[Caricamento secondo array\nInserici l'elemento di posizione 0: Inserici l'elemento di posizione 1: Inserici l'elemento di posizione 2: ]]
    [[Caricamento terzo array tramite i primi due\n\x1b[H\x1b[2J\n]]
    [[Gli elementi del primo array sono: 1 2 3 \nGli elementi del secondo array sono: 4 5 6 \nGli elementi del terzo array sono: 1 4 2 5 3 6 \n\n]]
    "${altra}" [[\x1b[H\x1b[2J]]
    DA_CAPO
    [[Caricamento primo array\nInserici l'elemento di posizione 0: ]]
    [[Caricamento secondo array\nInserici l'elemento di posizione 0: ]]
    [[Caricamento terzo array tramite i primi due\n\x1b[H\x1b[2J\n]]
    [[Gli elementi del primo array sono: 5 \nGli elementi del secondo array sono: 6 \nGli elementi del terzo array sono: 5 6 \n\n]]
    "${altra}" [[\x1b[H\x1b[2J]]
    DA_CAPO
    [[Caricamento primo array\nInserici l'elemento di posizione 0: Inserici l'elemento di posizione 1: ]]
    [[Caricamento secondo array\nInserici l'elemento di posizione 0: Inserici l'elemento di posizione 1: ]]
    [[Caricamento terzo array tramite i primi due\n\x1b[H\x1b[2J\n]]
    [[Gli elementi del primo array sono: -1 -2 \nGli elementi del secondo array sono: -3 -4 \nGli elementi del terzo array sono: -1 -3 -2 -4 \n\n]]
    "${altra}" [[\x1b[H\x1b[2J]]
    STATO 0)

# Input ending at the repeat answer: a newline and status 1.
caso(fusione_array fine_ingresso INGRESSO [[1\n1\n2\n]]
    USCITA [[Caricamento primo array\nInserici l'elemento di posizione 0: ]]
    [[Caricamento secondo array\nInserici l'elemento di posizione 0: ]]
    [[Caricamento terzo array tramite i primi due\n\x1b[H\x1b[2J\n]]
    [[Gli elementi del primo array sono: 1 \nGli elementi del secondo array sono: 2 \nGli elementi del terzo array sono: 1 2 \n\n]]
    "${altra}" [[\n]]
    STATO 1 LIBERO)
