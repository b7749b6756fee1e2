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

# The Windows console (wine.cmake), in the Windows build only.
if(CMAKE_CROSSCOMPILING)
    # No screen clear: the whole dialogue stays on the screen, each answer echoed
    # after its question.
    set(regola ________________________________________________________________)
    console_windows(ordina_tre
        "--domanda=Inserisci il primo numero intero: " --risposta=5
        "--domanda=Inserisci il secondo numero intero: " --risposta=2
        "--domanda=Inserisci il terzo numero intero: " --risposta=7
        --riga=${regola}
        --riga=
        "--riga=   PROGRAMMA CHE ORDINA TRE VALORI INTERI INSERITI DALL'UTENTE"
        --riga=${regola}
        --riga=
        "--riga=Inserisci il primo numero intero: 5"
        "--riga=Inserisci il secondo numero intero: 2"
        "--riga=Inserisci il terzo numero intero: 7"
        --riga=
        "--riga=L'ordine crescente dei tre numeri inseriti e': 2, 5, 7 "
        --riga=
        "--riga=L'ordine decrescente dei tre numeri inseriti e': 7, 5, 2 "
        --riga=)
endif()

# Standard input a socket whose other end resets the connection while the
# program waits for what follows the third answer: the answer is taken, the
# results written, and the pause, with nothing it can read, ends the program
# with status 1; the read error is on standard error.
if(NOT CMAKE_CROSSCOMPILING)
    add_test(NAME ordina_tre.pausa_presa_interrotta
             COMMAND imprevisti --programma=$<TARGET_FILE:ordina_tre> --caso=presa_interrotta "--ingresso=1 2 3"
                     "--uscita=${apertura_ordina_tre}\\nL'ordine crescente dei tre numeri inseriti e': 1, 2, 3 \\n\\nL'ordine decrescente dei tre numeri inseriti e': 3, 2, 1 \\n\\n${pausa}"
                     --stato=1 "--inizio-errori=ordina_tre: errore di lettura: ")
endif()

# At a terminal (strumenti/terminale.cpp), beside the cases of every pausing
# program: the input ended before the pause, which then waits for nothing
# and leaves alone the line typed ahead for the shell; Ctrl-Z at the pause on
# a non-blocking terminal; the terminal lost at the pause, which the read
# error tells on standard error.
if(NOT CMAKE_CROSSCOMPILING)
    prova_terminale(ordina_tre fine_prima_della_pausa --risposte=1\\n2\\n3 "--schermo=3, 2, 1 \\r\\n\\r\\n" --dopo=ls\\n)
    prova_terminale(ordina_tre pausa_sospesa_non_bloccante ${pausa_ordina_tre})
    prova_terminale(ordina_tre pausa_terminale_perso_causa ${perso_ordina_tre})
endif()
