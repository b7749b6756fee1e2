apertura(somma_numeri [[PROGRAMMA CHE LEGGE NUMERI DA UN FILE E NE STAMPA LA LORO SOMMA.\n]])

# The program asks nothing: in place of the answers, a row gives the numbers file it finds and
# must leave as it was:
#   caso_col_file(somma_numeri <case> <file content> <output> <status>)
function(caso_col_file programma nome contenuto uscita stato)
    caso(${programma} ${nome} INGRESSO [[]] USCITA "${uscita}" STATO ${stato}
         OPZIONI "--file=numeri.txt=${contenuto}" "--atteso=numeri.txt=${contenuto}" ${ARGN})
endfunction()

# The writer's file for one to ten.
sessione(somma_numeri file_dello_scrittore 0
    "--file=numeri.txt=1 2 3 4 5 6 7 8 9 10 " "--atteso=numeri.txt=1 2 3 4 5 6 7 8 9 10 ")

# Files made by other means: any white space between numbers, none after the last, any count.
caso_col_file(somma_numeri spazi_misti [[\t3\n-4\r\n5\x0b6\x0c 7]]
    [[I numeri inseriti sono:\n3 -4 5 6 7 \nSomma=17\n\n]] 0)
caso_col_file(somma_numeri un_numero [[  -42\n]]
    [[I numeri inseriti sono:\n-42 \nSomma=-42\n\n]] 0)
caso_col_file(somma_numeri trenta_numeri [[1 2 3 4 5 6 7 8 9 10\n11 12 13 14 15 16 17 18 19 20\n21 22 23 24 25 26 27 28 29 30\n]]
    [[I numeri inseriti sono:\n1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 \nSomma=465\n\n]] 0)
caso_col_file(somma_numeri forme_dei_numeri [[+007 -0 000 -00012 0000000000000000000000000000042]]
    [[I numeri inseriti sono:\n7 0 0 -12 42 \nSomma=37\n\n]] 0)

# The sum: negative, and beyond 32 bits either way.
caso_col_file(somma_numeri somma_negativa [[-10 3 -2 ]]
    [[I numeri inseriti sono:\n-10 3 -2 \nSomma=-9\n\n]] 0)
caso_col_file(somma_numeri somma_oltre_32_bit [[2147483647 2147483647 2147483647 ]]
    [[I numeri inseriti sono:\n2147483647 2147483647 2147483647 \nSomma=6442450941\n\n]] 0 LIBERO)
caso_col_file(somma_numeri somma_sotto_32_bit [[-2147483648 -2147483648 ]]
    [[I numeri inseriti sono:\n-2147483648 -2147483648 \nSomma=-4294967296\n\n]] 0 LIBERO)

# A file with no number: nothing is shown, the sum is 0.
caso_col_file(somma_numeri file_vuoto [[]]
    [[I numeri inseriti sono:\n\nSomma=0\n\n]] 0 LIBERO)
caso_col_file(somma_numeri solo_spazi [[ \n\t\r\n ]]
    [[I numeri inseriti sono:\n\nSomma=0\n\n]] 0 LIBERO)

# A token that is not a 32-bit integer stops the reader after the numbers before it, with no sum.
caso_col_file(somma_numeri parola [[1 2 x 3 ]]
    [[I numeri inseriti sono:\n1 2 \nErrore durante la lettura del file.]] 1 LIBERO)
# A control character right after the digits: the number before it is not a number of the file.
caso_col_file(somma_numeri carattere_di_controllo [[12\x01 5]]
    [[I numeri inseriti sono:\n\nErrore durante la lettura del file.]] 1 LIBERO)
caso_col_file(somma_numeri cifre_e_lettere [[1 12abc 3]]
    [[I numeri inseriti sono:\n1 \nErrore durante la lettura del file.]] 1 LIBERO)
caso_col_file(somma_numeri due_segni [[1\n5-3\n]]
    [[I numeri inseriti sono:\n1 \nErrore durante la lettura del file.]] 1 LIBERO)
caso_col_file(somma_numeri segno_solo [[1 + 3]]
    [[I numeri inseriti sono:\n1 \nErrore durante la lettura del file.]] 1 LIBERO)
caso_col_file(somma_numeri oltre_il_massimo [[1 2147483648]]
    [[I numeri inseriti sono:\n1 \nErrore durante la lettura del file.]] 1 LIBERO)
caso_col_file(somma_numeri sotto_il_minimo [[-2147483649 1]]
    [[I numeri inseriti sono:\n\nErrore durante la lettura del file.]] 1 LIBERO)
caso_col_file(somma_numeri troppe_cifre [[7 -99999999999999999999999999]]
    [[I numeri inseriti sono:\n7 \nErrore durante la lettura del file.]] 1 LIBERO)
caso_col_file(somma_numeri decimale [[1.5 2]]
    [[I numeri inseriti sono:\n\nErrore durante la lettura del file.]] 1 LIBERO)

# The file is missing: the reader's message with the byte 0x92, nothing after the title, status 1.
caso(somma_numeri file_mancante INGRESSO [[]]
    USCITA [[Errore durante l\x92apertura del file.]]
    STATO 1 OPZIONI --assente=numeri.txt)

# numeri.txt is a directory that opens but cannot be read: a read error.
if(NOT WIN32)
    caso(somma_numeri cartella_illeggibile INGRESSO [[]]
        USCITA [[I numeri inseriti sono:\n\nErrore durante la lettura del file.]]
        STATO 1 OPZIONI --cartella=numeri.txt LIBERO SOLO_POSIX)
endif()

# Files far longer than one read of the file's buffer, with 65536-byte ends after a minus sign, in the
# leading zeros, in the digits; a bad last token.
string(REPEAT "-0000123 " 14000 numeri_lunghi)
string(REPEAT "-123 " 14000 mostrati_lunghi)
foreach(nome_e_margine blocco_dopo_il_segno:6 blocco_tra_gli_zeri:4 blocco_tra_le_cifre:0)
    string(REPLACE ":" ";" nome_e_margine ${nome_e_margine})
    list(GET nome_e_margine 0 nome)
    list(GET nome_e_margine 1 margine)
    string(REPEAT " " ${margine} spazi)
    caso_col_file(somma_numeri ${nome} "${spazi}${numeri_lunghi}"
        "I numeri inseriti sono:\\n${mostrati_lunghi}\\nSomma=-1722000\\n\\n" 0)
endforeach()
caso_col_file(somma_numeri blocchi_e_token_errato "${numeri_lunghi}12x"
    "I numeri inseriti sono:\\n${mostrati_lunghi}\\nErrore durante la lettura del file." 1 LIBERO)
