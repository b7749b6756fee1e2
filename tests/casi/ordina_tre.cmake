# Every order of the smallest integer, 0 and the largest: each exchange step,
# and values compared without subtracting.
set(estremi_ordinati [[________________________________________________________________\n\n   PROGRAMMA CHE ORDINA TRE VALORI INTERI INSERITI DALL'UTENTE\n________________________________________________________________\n\nInserisci il primo numero intero: Inserisci il secondo numero intero: Inserisci il terzo numero intero: \nL'ordine crescente dei tre numeri inseriti e': -2147483648, 0, 2147483647 \n\nL'ordine decrescente dei tre numeri inseriti e': 2147483647, 0, -2147483648 \n\nPremere un tasto per continuare . . . \n]])
foreach(ordine "-2147483648 0 2147483647" "-2147483648 2147483647 0" "0 -2147483648 2147483647"
               "0 2147483647 -2147483648" "2147483647 -2147483648 0" "2147483647 0 -2147483648")
    string(REPLACE " " "_" caso "estremi${ordine}")
    trascrizione(ordina_tre ${caso} "${ordine}" "${estremi_ordinati}" 0)
endforeach()
# Equal values stay side by side; negatives and zero order by value.
trascrizione(ordina_tre uguali [[4 4 4]]
    [[________________________________________________________________\n\n   PROGRAMMA CHE ORDINA TRE VALORI INTERI INSERITI DALL'UTENTE\n________________________________________________________________\n\nInserisci il primo numero intero: Inserisci il secondo numero intero: Inserisci il terzo numero intero: \nL'ordine crescente dei tre numeri inseriti e': 4, 4, 4 \n\nL'ordine decrescente dei tre numeri inseriti e': 4, 4, 4 \n\nPremere un tasto per continuare . . . \n]] 0)
trascrizione(ordina_tre due_uguali [[5\n2\n5\n]]
    [[________________________________________________________________\n\n   PROGRAMMA CHE ORDINA TRE VALORI INTERI INSERITI DALL'UTENTE\n________________________________________________________________\n\nInserisci il primo numero intero: Inserisci il secondo numero intero: Inserisci il terzo numero intero: \nL'ordine crescente dei tre numeri inseriti e': 2, 5, 5 \n\nL'ordine decrescente dei tre numeri inseriti e': 5, 5, 2 \n\nPremere un tasto per continuare . . . \n]] 0)
trascrizione(ordina_tre negativi [[-7 0 -1]]
    [[________________________________________________________________\n\n   PROGRAMMA CHE ORDINA TRE VALORI INTERI INSERITI DALL'UTENTE\n________________________________________________________________\n\nInserisci il primo numero intero: Inserisci il secondo numero intero: Inserisci il terzo numero intero: \nL'ordine crescente dei tre numeri inseriti e': -7, -1, 0 \n\nL'ordine decrescente dei tre numeri inseriti e': 0, -1, -7 \n\nPremere un tasto per continuare . . . \n]] 0)
trascrizione(ordina_tre crescenti [[1 2 3]]
    [[________________________________________________________________\n\n   PROGRAMMA CHE ORDINA TRE VALORI INTERI INSERITI DALL'UTENTE\n________________________________________________________________\n\nInserisci il primo numero intero: Inserisci il secondo numero intero: Inserisci il terzo numero intero: \nL'ordine crescente dei tre numeri inseriti e': 1, 2, 3 \n\nL'ordine decrescente dei tre numeri inseriti e': 3, 2, 1 \n\nPremere un tasto per continuare . . . \n]] 0)
trascrizione(ordina_tre decrescenti [[3 2 1]]
    [[________________________________________________________________\n\n   PROGRAMMA CHE ORDINA TRE VALORI INTERI INSERITI DALL'UTENTE\n________________________________________________________________\n\nInserisci il primo numero intero: Inserisci il secondo numero intero: Inserisci il terzo numero intero: \nL'ordine crescente dei tre numeri inseriti e': 1, 2, 3 \n\nL'ordine decrescente dei tre numeri inseriti e': 3, 2, 1 \n\nPremere un tasto per continuare . . . \n]] 0)
