apertura(ordina_tre [[________________________________________________________________\n\n   PROGRAMMA CHE ORDINA TRE VALORI INTERI INSERITI DALL'UTENTE\n________________________________________________________________\n\nInserisci il primo numero intero: Inserisci il secondo numero intero: Inserisci il terzo numero intero: ]])
set(pausa [[Premere un tasto per continuare . . . \n]])

# Every order of the smallest integer, 0 and the largest, input already ascending and descending among them:
# each exchange step, and values compared without subtracting.
foreach(ordine "-2147483648 0 2147483647" "-2147483648 2147483647 0" "0 -2147483648 2147483647"
               "0 2147483647 -2147483648" "2147483647 -2147483648 0" "2147483647 0 -2147483648")
    string(REPLACE " " "_" nome "estremi${ordine}")
    caso(ordina_tre ${nome} INGRESSO "${ordine}"
        USCITA [[\nL'ordine crescente dei tre numeri inseriti e': -2147483648, 0, 2147483647 \n\n]]
        [[L'ordine decrescente dei tre numeri inseriti e': 2147483647, 0, -2147483648 \n\n]] "${pausa}" STATO 0)
endforeach()

# Equal values stay side by side; negatives and zero order by value.
caso(ordina_tre uguali INGRESSO [[4 4 4]]
    USCITA [[\nL'ordine crescente dei tre numeri inseriti e': 4, 4, 4 \n\n]]
    [[L'ordine decrescente dei tre numeri inseriti e': 4, 4, 4 \n\n]] "${pausa}" STATO 0)
sessione(ordina_tre due_uguali 0)
caso(ordina_tre negativi INGRESSO [[-7 0 -1]]
    USCITA [[\nL'ordine crescente dei tre numeri inseriti e': -7, -1, 0 \n\n]]
    [[L'ordine decrescente dei tre numeri inseriti e': 0, -1, -7 \n\n]] "${pausa}" STATO 0)
