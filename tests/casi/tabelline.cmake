# One table of one line; three tables of two lines; N and K in either order.
trascrizione(tabelline uno_uno [[1\n1\n]]
    [[______________________________________\n\nPROGRAMMA CHE STAMPA LE TABELLINE\n______________________________________\n\nInserire un numero intero N: Inserire un numero intero K: \nLe tabelline richieste sono:\n\n__________________________\n1 x 1=1\n__________________________\n]] 0)
trascrizione(tabelline tre_due [[3 2]]
    [[______________________________________\n\nPROGRAMMA CHE STAMPA LE TABELLINE\n______________________________________\n\nInserire un numero intero N: Inserire un numero intero K: \nLe tabelline richieste sono:\n\n__________________________\n1 x 1=1\n1 x 2=2\n__________________________\n\n__________________________\n2 x 1=2\n2 x 2=4\n__________________________\n\n__________________________\n3 x 1=3\n3 x 2=6\n__________________________\n]] 0)
trascrizione(tabelline due_quattro [[2 4]]
    [[______________________________________\n\nPROGRAMMA CHE STAMPA LE TABELLINE\n______________________________________\n\nInserire un numero intero N: Inserire un numero intero K: \nLe tabelline richieste sono:\n\n__________________________\n1 x 1=1\n1 x 2=2\n1 x 3=3\n1 x 4=4\n__________________________\n\n__________________________\n2 x 1=2\n2 x 2=4\n2 x 3=6\n2 x 4=8\n__________________________\n]] 0)
# Values below 1 repeat only their own prompt.
trascrizione(tabelline rifiutati [[0 -1 2 0 1]]
    [[______________________________________\n\nPROGRAMMA CHE STAMPA LE TABELLINE\n______________________________________\n\nInserire un numero intero N: Inserire un numero intero N: Inserire un numero intero N: Inserire un numero intero K: Inserire un numero intero K: \nLe tabelline richieste sono:\n\n__________________________\n1 x 1=1\n__________________________\n\n__________________________\n2 x 1=2\n__________________________\n]] 0)
# Output longer than the output buffer comes out whole and in order.
trascrizione_da_file(tabelline molte_righe 0)
