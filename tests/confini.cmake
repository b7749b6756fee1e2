# The edge of the process: every program of the build run with a standard
# output that cannot be written, a standard input that cannot be read,
# streams that are non-blocking, a small stack and little memory, by the
# transcript runner with its options of the edge (strumenti/trascrizione.cpp).
# Each case is one row:
#   confine(<program> <case> [runner options])
# Included after the files of cases, whose openings the rows here build on.
function(confine programma caso)
    add_test(NAME ${programma}.${caso} COMMAND trascrizione --programma=$<TARGET_FILE:${programma}> ${ARGN})
endfunction()

# A failed write ends a program with status 1 and its cause on standard error.
function(confine_scrittura programma caso impostazione causa)
    confine(${programma} ${caso} ${impostazione} --stato=1 "--errori=${programma}: errore di scrittura: ${causa}\\n"
            ${confine_${programma}} ${ARGN})
endfunction()

# A failed read ends a program as the end of input does at its first
# question: what it wrote before that read, a newline and status 1, and here
# the cause on standard error. A program that never reads its input ends
# instead as senza_ingresso_<program> says.
function(confine_lettura programma caso impostazione causa)
    if(DEFINED senza_ingresso_${programma})
        set(fine ${senza_ingresso_${programma}})
    else()
        set(prima "${apertura_${programma}}")
        if(DEFINED prima_${programma})
            set(prima "${prima_${programma}}")
        endif()
        set(fine "--uscita=${prima}\\n" --stato=1 "--errori=${programma}: errore di lettura: ${causa}\\n")
    endif()
    confine(${programma} ${caso} ${impostazione} ${fine} ${confine_${programma}})
endfunction()

# What a program writes before its first read is its opening (apertura() in
# casi/), unless its opening already holds the prompts after the first one
# (FINO_A: the opening up to the end of its first prompt), or does not yet
# hold the first prompt (POI: the opening, then the first prompt).
function(prima_lettura programma come prompt)
    set(apertura "${apertura_${programma}}")
    if(come STREQUAL "FINO_A")
        string(FIND "${apertura}" "${prompt}" inizio)
        if(inizio LESS 0)
            message(FATAL_ERROR "prima_lettura(${programma}): the opening does not hold ${prompt}")
        endif()
        string(LENGTH "${prompt}" lunghezza)
        math(EXPR fine "${inizio} + ${lunghezza}")
        string(SUBSTRING "${apertura}" 0 ${fine} prima)
    else()
        set(prima "${apertura}${prompt}")
    endif()
    set(prima_${programma} "${prima}" PARENT_SCOPE)
endfunction()

prima_lettura(grafico_vendite FINO_A [[Vendite di 1 mese fa: ]])
prima_lettura(ordina_tre FINO_A [[Inserisci il primo numero intero: ]])
prima_lettura(lettere_ordinate FINO_A [[Inserire la stringa n. 1 di lunghezza massima 15: ]])
prima_lettura(lettere_contate FINO_A [[Inserire la stringa n. 1 di lunghezza massima 15: ]])
prima_lettura(parole_discendenti POI [[Inserisci la 1 parola: ]])
prima_lettura(parole_crescenti POI [[\nInserisci la 1 parola: ]])
prima_lettura(parole_crescenti_breve POI [[Inserisci la 1 parola ]])
prima_lettura(scrivi_leggi_numeri POI [[Inserisci il 1^ numero: ]])

# somma_numeri never reads its input: it finds a numbers file, and whatever
# its input it shows the file's numbers and their sum.
set(confine_somma_numeri "--file=numeri.txt=1 2 3 ")
set(senza_ingresso_somma_numeri
    "--uscita=${apertura_somma_numeri}I numeri inseriti sono:\\n1 2 3 \\nSomma=6\\n\\n" --stato=0)

# The answers of a whole dialogue, for the cases that compare a run at the
# edge with one where nothing is in the way.
set(risposte_quattro_in_fila "0 0 1 1 2 2 3")
set(risposte_fusione_array "3 1 2 3 4 5 6 s 1 7 8 n")
set(risposte_trasposta "2 3 1 2 3 4 5 6")
set(risposte_disegno_figure "2 2 1 4 2 2")
set(risposte_grafico_vendite "3 0 1 80 2 5 x")
set(risposte_massimo_comune "12 18")
set(risposte_tabelline "3 2")
set(risposte_esponenti "2 10")
set(risposte_ordina_tre "3 1 2 x")
set(risposte_parole_discendenti "alfa Zeta beta Alfa zeta")
set(risposte_parole_crescenti "alfa Zeta beta Alfa zeta")
set(risposte_parole_crescenti_breve "alfa Zeta beta Alfa zeta")
set(risposte_lettere_ordinate "Roma Amor")
set(risposte_lettere_contate "Roma Amor")
set(risposte_scrivi_leggi_numeri "1 2 3 4 5 6 7 8 9 10")
set(risposte_gara_tuffi "2 1 6 7 8 9 10 2 5 5 5 5 5")
set(risposte_gara_tuffi_semplice "1 7 6 7 8 9 10")

# The stack and the address space of a sanitized build are not a program's.
# The presets that build with the sanitizers say so.
option(SANITIZZATO "The build runs under the sanitizers: no cases of a small stack or little memory" OFF)
set(con_limiti ON)
if(SANITIZZATO)
    set(con_limiti OFF)
endif()
set(senza_memoria "errore di memoria: memoria insufficiente\\n")

get_property(programmi GLOBAL PROPERTY PROGRAMMI)
foreach(programma ${programmi})
    confine_scrittura(${programma} uscita_piena --uscita-su=piena "spazio esaurito sul dispositivo")
    confine_scrittura(${programma} uscita_chiusa --uscita-su=chiusa "descrittore di file non valido")
    confine_lettura(${programma} ingresso_cartella --ingresso-da=cartella "si tratta di una cartella")
    confine_lettura(${programma} ingresso_chiuso --ingresso-da=chiuso "descrittore di file non valido")
    # Nothing in the way but the stream or the limit: the program ends as
    # with nothing in the way. Where an allocation fails, status 1 and its
    # cause are as good.
    set(dialogo --come-normale "--ingresso=${risposte_${programma}}" ${confine_${programma}})
    if(NOT DEFINED senza_ingresso_${programma})
        confine(${programma} ingresso_non_bloccante --ingresso-da=tubo_non_bloccante ${dialogo})
    endif()
    if(con_limiti)
        confine(${programma} pila_piccola --pila=128 ${dialogo})
        list(REMOVE_ITEM dialogo --come-normale)
        confine(${programma} memoria_scarsa --memoria-scarsa --stato=1 "--errori=${programma}: ${senza_memoria}"
                ${dialogo})
    endif()
endforeach()

# More output than a pipe holds, into a non-blocking one read late: every byte
# arrives.
set(enorme_tabelline "200 200")
set(enorme_esponenti "1 100000")
set(enorme_grafico_vendite "1000000 1 1 1 1 1 x")
foreach(programma tabelline esponenti grafico_vendite)
    confine(${programma} uscita_non_bloccante --uscita-su=tubo_non_bloccante --come-normale
            "--ingresso=${enorme_${programma}}")
endforeach()

# A numbers file that is a named pipe: the program's opening is on the screen
# while the open waits for the pipe's other end.
confine(somma_numeri file_fifo --fifo --come-normale ${confine_somma_numeri} "--prima=${apertura_somma_numeri}")
confine(scrivi_leggi_numeri file_fifo --fifo --come-normale --file=numeri.txt=
        "--ingresso=${risposte_scrivi_leggi_numeri}" "--prima=${apertura_scrivi_leggi_numeri}")

# The console cannot be written, with three of the ten answers typed: the
# opening, written before the numbers file is opened, already fails, and no
# numbers file is made.
confine_scrittura(scrivi_leggi_numeri uscita_interrotta_dopo_tre --uscita-su=interrotta "pipe interrotta"
                  "--ingresso=7 8 9" --assente=numeri.txt)

# Hours of output that nobody can receive stop at once.
set(enorme "--ingresso=2147483647 2147483647" --limite=3)
confine_scrittura(tabelline uscita_piena_enorme --uscita-su=piena "spazio esaurito sul dispositivo" ${enorme})
confine_scrittura(tabelline uscita_interrotta_enorme --uscita-su=interrotta "pipe interrotta" ${enorme})

# Every power of 1 up to the largest exponent: 4 GB of "1 ", a power at a
# time, and then the counter stops. Some seconds in a native build; a
# sanitized one would take many minutes, so it runs without this case.
if(NOT CMAKE_CXX_FLAGS MATCHES "sanitize")
    confine(esponenti base_uno_esponente_massimo --uscita-su=nulla "--ingresso=1 2147483647" --stato=0 --limite=240)
    set_tests_properties(esponenti.base_uno_esponente_massimo PROPERTIES TIMEOUT 300)
endif()

# Standard input a folder and standard error closed: the failed read's line has nowhere to go, and above all
# not into the numbers file, opened after the standard streams were taken care of, which stays empty.
confine(scrivi_leggi_numeri ingresso_cartella_errori_chiusi --ingresso-da=cartella --errori-chiusi
        "--uscita=${prima_scrivi_leggi_numeri}\\n" --stato=1 --atteso=numeri.txt=)
