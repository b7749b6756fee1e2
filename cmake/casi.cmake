# casi.cmake - the rows of tests/casi/ as data: each program's cases written,
# at configure, into one file of cases, <folder>/<program>.casi, with the
# session and fixture files it names copied beside it into <folder>/<program>/.
# The checker reads them there; the transcript tests read their own copy.
# The format is checker/casi.h's: one option a line, a case opened by --caso=.
#
# A file of cases declares once what its program writes first, whatever the
# answers (its banner, fixed lines and first prompts):
#   apertura(<program> <text>)
# and then each case is one row:
#   caso(<program> <case> INGRESSO <answers> USCITA <output>... STATO <status>
#        [OPZIONI <runner option>...])
# The expected output is the opening followed by the pieces of output, joined;
# a piece DA_CAPO stands for the opening again, where the program starts over.
# In place of USCITA and its pieces, COME <other case> expects the whole output
# of that case, from its session file or its .out file. Answers and output are
# written as bracket arguments in the runner's escapes (\n \t \r \\ \xHH; a
# semicolon must be written \x3b), or as "${name}" of such a text. A piece may
# begin with -- and may hold [; none may be one of the five keywords.
# Long cases take their input and output from files/<program>/<case>.in and
# .out, byte for byte:
#   trascrizione_da_file(<program> <case> <status> [runner options])
# The cases that the guide shows take both from files/<program>/<case>.schermo,
# the session written as the screen shows it, its answers marked (sessione.h):
#   sessione(<program> <case> <status> [runner options])
# Each program has one; the guide's test of that program compares the two.
#
# Every argument is read by its index and written out at once: kept in a
# CMake list, an output holding "[" would merge the options after it.
#
# casi_leggi(<folder> <programs>) reads tests/casi/<program>.cmake for each
# program and writes the files. With casi_per_le_prove set, each case also
# becomes the test <program>.<case>, run by ${comando_trascrizione}.
#
# Included by the top CMakeLists.txt, it writes the cases of every program
# into build/bin/casi/ by running itself as a script (cmake -P), where the
# row files' other calls do nothing; tests/trascrizioni.cmake reads the rows
# again, for the tests.

if(CMAKE_SCRIPT_MODE_FILE)
    cmake_minimum_required(VERSION 3.22)
endif()

# Cases of what the exercise leaves to the implementer: the end of input, a
# malformed answer (a word for a number, the comma in a vote, a vote beyond
# the range of a real), a numbers file with no number or a malformed one, a
# power or a sum beyond the integer range, a word longer than its slot, a
# failed write of the numbers file, which the exercise does not report. The checker shows them, and counts
# them only when asked.
set(casi_liberi
    quattro_in_fila.colonne_rifiutate quattro_in_fila.nessun_ingresso
    fusione_array.fine_ingresso
    disegno_figure.lato_uno_e_risposta_malformata
    grafico_vendite.pausa_senza_ingresso
    esponenti.oltre_32_bit esponenti.due_sessantadue esponenti.due_sessantatre esponenti.due_settanta
    esponenti.cubo_sotto_il_limite esponenti.cubo_oltre_il_limite esponenti.base_massima_al_quadrato
    esponenti.base_massima
    lettere_ordinate.fine_ingresso lettere_contate.fine_ingresso
    parole_discendenti.fine_ingresso parole_crescenti.fine_ingresso parole_crescenti_breve.fine_ingresso
    scrivi_leggi_numeri.ingresso_finito scrivi_leggi_numeri.disco_pieno
    somma_numeri.somma_oltre_32_bit somma_numeri.somma_sotto_32_bit somma_numeri.file_vuoto somma_numeri.solo_spazi
    somma_numeri.parola somma_numeri.carattere_di_controllo somma_numeri.cifre_e_lettere somma_numeri.due_segni somma_numeri.segno_solo
    somma_numeri.oltre_il_massimo somma_numeri.sotto_il_minimo somma_numeri.troppe_cifre
    somma_numeri.decimale somma_numeri.blocchi_e_token_errato
    gara_tuffi.virgola gara_tuffi.fuori_dal_campo_dei_reali gara_tuffi.pettorali gara_tuffi.numero_massimo gara_tuffi.fine_ingresso
    gara_tuffi_semplice.numero_rifiutato gara_tuffi_semplice.sotto_il_minimo_dei_reali
    parole_discendenti.lunga parole_crescenti.lunga parole_crescenti_breve.lunga
    lettere_ordinate.lunga lettere_contate.lunga)
# The same among the rows of the Windows build alone.
set(casi_liberi_windows quattro_in_fila.ctrl_z_subito quattro_in_fila.ctrl_z_dopo_una_mossa)
# And among those of the other systems alone.
set(casi_liberi_posix somma_numeri.cartella_illeggibile)
if(WIN32)
    list(APPEND casi_liberi ${casi_liberi_windows})
else()
    list(APPEND casi_liberi ${casi_liberi_posix})
endif()
# Programs whose exercise leaves the exit status to the implementer.
set(programmi_stato_libero quattro_in_fila grafico_vendite parole_crescenti parole_crescenti_breve)

# One line of the file of cases: a raw newline in a text is its escape.
function(casi_riga variabile testo)
    string(REPLACE "\r" "\\r" testo "${testo}")
    string(REPLACE "\n" "\\n" testo "${testo}")
    set(${variabile} "${${variabile}}${testo}\n" PARENT_SCOPE)
endfunction()

# An option that names a file: the file copied into the folder of cases, the
# option naming the copy relative to the file of cases.
function(casi_opzione_file variabile programma opzione percorso)
    get_filename_component(nome ${percorso} NAME)
    configure_file(${percorso} ${casi_cartella}/${programma}/${nome} COPYONLY)
    casi_riga(${variabile} "${opzione}=${programma}/${nome}")
    set(${variabile} "${${variabile}}" PARENT_SCOPE)
endfunction()

# The end of every row: the case's marks, its text added to its program's
# file, and its test.
function(casi_registra programma nome blocco)
    if("${programma}.${nome}" IN_LIST casi_liberi)
        string(APPEND blocco "--libero\n")
    endif()
    if(programma IN_LIST programmi_stato_libero)
        string(APPEND blocco "--stato-libero\n")
    endif()
    # A symbolic link, or a directory that opens as a file, is POSIX's.
    if(blocco MATCHES "\n--collegamento=" OR "${programma}.${nome}" STREQUAL "somma_numeri.cartella_illeggibile")
        string(APPEND blocco "--solo-posix\n")
    endif()
    set_property(GLOBAL APPEND_STRING PROPERTY CASI_TESTO_${programma} "--caso=${nome}\n${blocco}\n")
    set_property(GLOBAL APPEND PROPERTY CASI_PROGRAMMI ${programma})
    set_property(GLOBAL APPEND PROPERTY CASI_NOMI ${programma}.${nome})
    if(casi_per_le_prove)
        add_test(NAME ${programma}.${nome}
                 COMMAND ${comando_trascrizione} --programma=$<TARGET_FILE:${programma}>
                         --casi=${casi_cartella}/${programma}.casi --caso=${nome})
    endif()
endfunction()

function(apertura programma testo)
    set(apertura_${programma} "${testo}" PARENT_SCOPE)
endfunction()

function(caso programma nome)
    if(NOT DEFINED apertura_${programma})
        message(FATAL_ERROR "caso(${programma} ${nome}): no apertura(${programma} ...) before it")
    endif()
    set(parole_chiave INGRESSO USCITA COME STATO OPZIONI)
    set(parola "")
    set(ingresso "")
    set(risposte 0)
    set(stati 0)
    set(stato "")
    set(come "")
    set(uscita "${apertura_${programma}}")
    set(opzioni "")
    set(fuori OFF)
    math(EXPR ultimo "${ARGC} - 1")
    foreach(i RANGE 2 ${ultimo})
        if(ARGV${i} IN_LIST parole_chiave)
            set(parola ${ARGV${i}})
            set(data_${parola} ON)
        elseif(parola STREQUAL "INGRESSO")
            set(ingresso "${ARGV${i}}")
            math(EXPR risposte "${risposte} + 1")
        elseif(parola STREQUAL "USCITA")
            if(ARGV${i} STREQUAL "DA_CAPO")
                string(APPEND uscita "${apertura_${programma}}")
            else()
                string(APPEND uscita "${ARGV${i}}")
            endif()
        elseif(parola STREQUAL "COME" AND come STREQUAL "")
            set(come "${ARGV${i}}")
        elseif(parola STREQUAL "STATO")
            set(stato "${ARGV${i}}")
            math(EXPR stati "${stati} + 1")
        elseif(parola STREQUAL "OPZIONI")
            casi_riga(opzioni "${ARGV${i}}")
        else()
            set(fuori ON)
        endif()
    endforeach()
    if(fuori OR NOT risposte EQUAL 1 OR NOT stati EQUAL 1 OR NOT stato MATCHES "^[0-9]+$"
       OR (data_USCITA AND data_COME) OR NOT (data_USCITA OR data_COME) OR (data_COME AND come STREQUAL ""))
        message(FATAL_ERROR "caso(${programma} ${nome}): expected INGRESSO <answers>, USCITA <output>... "
                            "or COME <case>, STATO <status>, and then OPZIONI <runner option>... if any")
    endif()
    set(blocco "")
    casi_riga(blocco "--ingresso=${ingresso}")
    if(data_COME)
        set(altro ${PROJECT_SOURCE_DIR}/tests/files/${programma}/${come})
        if(EXISTS ${altro}.schermo)
            casi_opzione_file(blocco ${programma} --uscita-sessione ${altro}.schermo)
        else()
            casi_opzione_file(blocco ${programma} --uscita-file ${altro}.out)
        endif()
    else()
        casi_riga(blocco "--uscita=${uscita}")
    endif()
    casi_riga(blocco "--stato=${stato}")
    casi_registra(${programma} ${nome} "${blocco}${opzioni}")
endfunction()

# A case whose input and output are files: the two options that name them,
# the status, then the row's own options (which hold no [ or ;, so that they
# pass through a call whole).
function(casi_da_file programma caso stato opzione_ingresso ingresso opzione_uscita uscita)
    set(blocco "")
    casi_opzione_file(blocco ${programma} ${opzione_ingresso} ${ingresso})
    casi_opzione_file(blocco ${programma} ${opzione_uscita} ${uscita})
    casi_riga(blocco "--stato=${stato}")
    set(i 7)
    while(i LESS ARGC)
        casi_riga(blocco "${ARGV${i}}")
        math(EXPR i "${i} + 1")
    endwhile()
    casi_registra(${programma} ${caso} "${blocco}")
endfunction()

function(trascrizione_da_file programma caso stato)
    set(file ${PROJECT_SOURCE_DIR}/tests/files/${programma}/${caso})
    casi_da_file(${programma} ${caso} ${stato} --ingresso-file ${file}.in --uscita-file ${file}.out ${ARGN})
endfunction()

function(sessione programma caso stato)
    set(file ${PROJECT_SOURCE_DIR}/tests/files/${programma}/${caso}.schermo)
    casi_da_file(${programma} ${caso} ${stato} --ingresso-sessione ${file} --uscita-sessione ${file} ${ARGN})
    if(casi_per_le_prove)
        set_property(GLOBAL APPEND PROPERTY SESSIONI_DELLA_GUIDA ${programma}=${file})
    endif()
endfunction()

# Reads the files of cases of the given programs and writes their data into
# the folder. A macro: the openings stay visible to the includer.
macro(casi_leggi cartella)
    set(casi_cartella ${cartella})
    set_property(GLOBAL PROPERTY CASI_PROGRAMMI "")
    foreach(casi_programma ${ARGN})
        set_property(GLOBAL PROPERTY CASI_TESTO_${casi_programma} "")
        include(${PROJECT_SOURCE_DIR}/tests/casi/${casi_programma}.cmake)
    endforeach()
    get_property(casi_scritti GLOBAL PROPERTY CASI_PROGRAMMI)
    list(REMOVE_DUPLICATES casi_scritti)
    foreach(casi_programma ${casi_scritti})
        get_property(casi_testo GLOBAL PROPERTY CASI_TESTO_${casi_programma})
        file(WRITE ${casi_cartella}/${casi_programma}.casi
             "# The cases of ${casi_programma}, written by cmake/casi.cmake from tests/casi/${casi_programma}.cmake.\n\n"
             "${casi_testo}")
    endforeach()
endmacro()

if(CMAKE_SCRIPT_MODE_FILE)
    # Run as a script of its own at configure: the rows' files make no test
    # and no target here, whatever else they hold beside their rows.
    foreach(comando add_test add_executable target_link_libraries target_compile_definitions
                    set_target_properties set_tests_properties prova_terminale console_windows)
        cmake_language(EVAL CODE "function(${comando})\nendfunction()")
    endforeach()
    string(REPLACE "|" ";" CASI_PROGRAMMI "${CASI_PROGRAMMI}")
    casi_leggi(${CASI_CARTELLA} ${CASI_PROGRAMMI})
    # A case marked as left to the implementer that no row defines is a
    # misspelt or renamed case, which the checker would then count.
    get_property(casi_nomi GLOBAL PROPERTY CASI_NOMI)
    foreach(casi_libero ${casi_liberi})
        string(REGEX REPLACE "\\..*" "" casi_suo_programma ${casi_libero})
        if(casi_suo_programma IN_LIST CASI_PROGRAMMI AND NOT casi_libero IN_LIST casi_nomi)
            message(FATAL_ERROR "cmake/casi.cmake marks ${casi_libero}, which no row of tests/casi/ defines")
        endif()
    endforeach()
    return()
endif()

# The cases of every program, beside the programs and the checker, written
# by this file run as a script, apart from this configuration; again
# whenever a file of rows or of fixtures changes.
get_property(casi_programmi GLOBAL PROPERTY PROGRAMMI)
string(REPLACE ";" "|" casi_elenco "${casi_programmi}")
file(GLOB_RECURSE casi_sorgenti CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/casi/*.cmake
     ${PROJECT_SOURCE_DIR}/tests/files/*)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_FILE})
execute_process(COMMAND ${CMAKE_COMMAND} -DPROJECT_SOURCE_DIR=${PROJECT_SOURCE_DIR}
                        -DCASI_CARTELLA=${CMAKE_BINARY_DIR}/bin/casi "-DCASI_PROGRAMMI=${casi_elenco}"
                        -DCMAKE_CROSSCOMPILING=${CMAKE_CROSSCOMPILING} -DWIN32=${WIN32}
                        -P ${CMAKE_CURRENT_LIST_FILE}
                RESULT_VARIABLE casi_esito)
if(NOT casi_esito EQUAL 0)
    message(FATAL_ERROR "The files of cases could not be written (cmake/casi.cmake)")
endif()
