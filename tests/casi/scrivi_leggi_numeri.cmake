apertura(scrivi_leggi_numeri [[PROGRAMMA CHE LEGGE 10 NUMERI INTERI E LI MEMORIZZA IN UN FILE.\n]])
set(dieci_richieste [[Inserisci il 1^ numero: Inserisci il 2^ numero: Inserisci il 3^ numero: Inserisci il 4^ numero: Inserisci il 5^ numero: Inserisci il 6^ numero: Inserisci il 7^ numero: Inserisci il 8^ numero: Inserisci il 9^ numero: Inserisci il 10^ numero: ]])

# Ten numbers, one a line: the file holds each one and a blank, 21 bytes in all, and is shown back.
sessione(scrivi_leggi_numeri uno_a_dieci 0 "--atteso=numeri.txt=1 2 3 4 5 6 7 8 9 10 ")

# Ten numbers on one line: signs, zeros, a plus sign with leading zeros and both extremes, in plain decimal form.
caso(scrivi_leggi_numeri forme_su_una_riga INGRESSO [[-5 0 +007 -2147483648 2147483647 -0 00 -1 100 42\n]]
    USCITA "${dieci_richieste}" [[I numeri inseriti sono:\n-5 0 7 -2147483648 2147483647 0 0 -1 100 42 \n]]
    STATO 0 OPZIONI [[--atteso=numeri.txt=-5 0 7 -2147483648 2147483647 0 0 -1 100 42 ]])

# An existing file is replaced whole, even a longer one.
caso(scrivi_leggi_numeri file_sostituito INGRESSO [[10 9 8 7 6 5 4 3 2 1]]
    USCITA "${dieci_richieste}" [[I numeri inseriti sono:\n10 9 8 7 6 5 4 3 2 1 \n]]
    STATO 0 OPZIONI [[--file=numeri.txt=111 222 333 444 555 666 777 888 999 1000 1111 1222\n-7\n]]
    [[--atteso=numeri.txt=10 9 8 7 6 5 4 3 2 1 ]])

# The file cannot be created: the writer's message, no prompt, status 1.
caso(scrivi_leggi_numeri file_non_creabile INGRESSO [[1 2 3 4 5 6 7 8 9 10\n]]
    USCITA [[ Errore durante l'apertura del file. ]]
    STATO 1 OPZIONI --cartella=numeri.txt)

# The disk is full: the numbers cannot be written out, which is reported instead of reading back.
caso(scrivi_leggi_numeri disco_pieno INGRESSO [[1 2 3 4 5 6 7 8 9 10\n]]
    USCITA "${dieci_richieste}" [[ Errore durante la scrittura del file. ]]
    STATO 1 OPZIONI --collegamento=numeri.txt=/dev/full LIBERO SOLO_POSIX)

# Input ends before the tenth number: a newline and status 1, and the file is left empty, as opening it left it.
caso(scrivi_leggi_numeri ingresso_finito INGRESSO [[1 2 3]]
    USCITA [[Inserisci il 1^ numero: Inserisci il 2^ numero: Inserisci il 3^ numero: Inserisci il 4^ numero: \n]]
    STATO 1 OPZIONI --atteso=numeri.txt= LIBERO)
