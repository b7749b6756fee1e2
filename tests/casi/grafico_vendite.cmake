apertura(grafico_vendite [[Programma che crea un grafico a barre delle vendite degli ultimi 6 mesi.\n\nVendite di 1 mese fa: Vendite di 2 mese fa: Vendite di 3 mese fa: Vendite di 4 mese fa: Vendite di 5 mese fa: Vendite di 6 mese fa: ]])

# The first figure is drawn on the bottom row; 0 and negatives give the label only; bars of 1 and 80.
sessione(grafico_vendite esempio 0)

# Nothing left for the pause to take: the program still ends normally.
caso(grafico_vendite pausa_senza_ingresso INGRESSO [[1 2 3 4 5 6]]
    USCITA [[\x1b[H\x1b[2JGRAFICO VENDITE\n]]
    [[6 mesi fa: ******\n5 mesi fa: *****\n4 mesi fa: ****\n3 mesi fa: ***\n2 mesi fa: **\n1 mese fa: *\n]]
    [[Premere un tasto per continuare . . . \n]] STATO 0)

# The Windows console (wine.cmake), in the Windows build only.
if(CMAKE_CROSSCOMPILING)
    # The figures typed are drawn after the screen is cleared, the first on the
    # bottom row.
    set(dialogo)
    set(cifre 3 1 4 1 5 9)
    foreach(mese RANGE 1 6)
        list(POP_FRONT cifre cifra)
        list(APPEND dialogo "--domanda=Vendite di ${mese} mese fa: " --risposta=${cifra})
    endforeach()
    console_windows(grafico_vendite ${dialogo}
        "--riga=GRAFICO VENDITE"
        "--riga=6 mesi fa: *********"
        "--riga=5 mesi fa: *****"
        "--riga=4 mesi fa: *"
        "--riga=3 mesi fa: ****"
        "--riga=2 mesi fa: *"
        "--riga=1 mese fa: ***")
endif()

# At a terminal (strumenti/terminale.cpp), standard output a pipe of one page
# that fills before the pause's invitation is out: Ctrl-Z while the pause's
# write waits, on a blocking pipe and on a non-blocking one.
if(NOT CMAKE_CROSSCOMPILING)
    string(REPEAT "*" 20000 barra)
    foreach(caso pausa_sospesa_tubo_pieno pausa_sospesa_tubo_pieno_non_bloccante)
        prova_terminale(grafico_vendite ${caso} --risposte=20000\\n1\\n1\\n1\\n1\\n1\\n
            "--schermo=${apertura_grafico_vendite}\\x1b[H\\x1b[2JGRAFICO VENDITE\\n6 mesi fa: *\\n5 mesi fa: *\\n4 mesi fa: *\\n3 mesi fa: *\\n2 mesi fa: *\\n1 mese fa: ${barra}\\n")
    endforeach()
endif()
