apertura(tabelline [[______________________________________\n\nPROGRAMMA CHE STAMPA LE TABELLINE\n______________________________________\n\nInserire un numero intero N: ]])
set(richiesta_k [[Inserire un numero intero K: ]])
set(riga [[__________________________\n]])

# One table of one line; three tables of two lines; N and K in either order.
caso(tabelline uno_uno INGRESSO [[1\n1\n]]
    USCITA "${richiesta_k}" [[\nLe tabelline richieste sono:\n\n]]
    "${riga}" [[1 x 1=1\n]] "${riga}" STATO 0)
caso(tabelline tre_due INGRESSO [[3 2]]
    USCITA "${richiesta_k}" [[\nLe tabelline richieste sono:\n\n]]
    "${riga}" [[1 x 1=1\n1 x 2=2\n]] "${riga}"
    [[\n]] "${riga}" [[2 x 1=2\n2 x 2=4\n]] "${riga}"
    [[\n]] "${riga}" [[3 x 1=3\n3 x 2=6\n]] "${riga}" STATO 0)
# The same, N and K typed each on its line.
sessione(tabelline tre_due_una_per_riga 0)
caso(tabelline due_quattro INGRESSO [[2 4]]
    USCITA "${richiesta_k}" [[\nLe tabelline richieste sono:\n\n]]
    "${riga}" [[1 x 1=1\n1 x 2=2\n1 x 3=3\n1 x 4=4\n]] "${riga}"
    [[\n]] "${riga}" [[2 x 1=2\n2 x 2=4\n2 x 3=6\n2 x 4=8\n]] "${riga}" STATO 0)

# Values below 1 repeat only their own prompt.
caso(tabelline rifiutati INGRESSO [[0 -1 2 0 1]]
    USCITA [[Inserire un numero intero N: Inserire un numero intero N: ]] "${richiesta_k}" "${richiesta_k}"
    [[\nLe tabelline richieste sono:\n\n]]
    "${riga}" [[1 x 1=1\n]] "${riga}"
    [[\n]] "${riga}" [[2 x 1=2\n]] "${riga}" STATO 0)

# Output longer than the output buffer comes out whole and in order.
trascrizione_da_file(tabelline molte_righe 0)
