# righe.cmake - the rows of tests/casi/ as data: each program's cases written,
# at configure, into one file of cases, <folder>/<program>.casi, with the
# session and fixture files it names copied beside it into <folder>/<program>/.
# The checker reads them there, and so do the transcript tests.
# The format is casi/casi.h's: one option a line, a case opened by --caso=.
#
# A file of rows holds rows only. It declares once what its program writes
# first, whatever the answers (its banner, fixed lines and first prompts),
# and STATO_LIBERO where the exercise leaves the exit status open:
#   apertura(<program> <text> [STATO_LIBERO])
# and then each case is one row:
#   caso(<program> <case> INGRESSO <answers> USCITA <output>... STATO <status>
#        [OPZIONI <runner option>...] [LIBERO] [SOLO_POSIX])
# The expected output is the opening followed by the pieces of output, joined;
# a piece DA_CAPO stands for the opening again, where the program starts over.
# In place of USCITA and its pieces, COME <other case> expects the whole output
# of that case, from its session file or its .out file. Answers and output are
# written as bracket arguments in the runner's escapes (\n \t \r \\ \xHH; a
# semicolon must be written \x3b), or as "${name}" of such a text. A piece may
# begin with -- and may hold [; none may be one of the keywords.
# Long cases take their input and output from files/<program>/<case>.in and
# .out, byte for byte:
#   trascrizione_da_file(<program> <case> <status> [runner options] [LIBERO] [SOLO_POSIX])
# The cases that the guide shows take both from files/<program>/<case>.schermo,
# the session written as the screen shows it, its answers marked (casi/sessione.h):
#   sessione(<program> <case> <status> [runner options] [LIBERO] [SOLO_POSIX])
# Each program has one; the guide's test of that program compares the two.
#
# A case's marks stand on its row: LIBERO for what the exercise leaves to the
# implementer (the end of input, a malformed answer, a value beyond the
# integer range, a failed write the exercise does not report), which the
# checker shows and counts only when asked; SOLO_POSIX for what holds on
# POSIX systems only (a symbolic link, a directory read as a file). A row
# with --collegamento and no SOLO_POSIX stops configuring, as does any word
# a row does not know.
#
# Every argument is read by its index and written out at once: kept in a
# CMake list, an output holding "[" would merge the options after it.
#
# casi_noti(<program> <case>...) stops configuring at a name that names no
# case of the program.
#
# casi_leggi(<folder> <program>...) reads tests/casi/<program>.cmake for each
# program, once, and writes the files. Each case is kept in the global
# property CASI_NOMI as <program>.<case>, its file of cases in CASI_FILE_<program>
# and its opening in CASI_APERTURA_<program>, for the tests to run them;
# the session files that the guide shows in SESSIONI_DELLA_GUIDA, as
# <program>=<file>.
#
# Included by the top CMakeLists.txt, it writes the cases of every program
# into build/bin/casi/; it may also be included by a script (cmake -P), as
# the tests of the rows do.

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

# The end of every row: the case's marks, and its text added to its
# program's file.
function(casi_registra programma nome blocco libero solo_posix)
    get_property(nomi GLOBAL PROPERTY CASI_NOMI)
    if("${programma}.${nome}" IN_LIST nomi)
        message(FATAL_ERROR "${programma}.${nome}: a second case of that name")
    endif()
    if(blocco MATCHES "(^|\n)--collegamento=" AND NOT solo_posix)
        message(FATAL_ERROR "${programma}.${nome}: a symbolic link holds on POSIX only: mark the row SOLO_POSIX")
    endif()
    if(libero)
        string(APPEND blocco "--libero\n")
    endif()
    get_property(stato_libero GLOBAL PROPERTY CASI_STATO_LIBERO_${programma})
    if(stato_libero)
        string(APPEND blocco "--stato-libero\n")
    endif()
    if(solo_posix)
        string(APPEND blocco "--solo-posix\n")
    endif()
    set_property(GLOBAL APPEND_STRING PROPERTY CASI_TESTO_${programma} "--caso=${nome}\n${blocco}\n")
    set_property(GLOBAL APPEND PROPERTY CASI_NOMI ${programma}.${nome})
endfunction()

function(apertura programma testo)
    if(ARGC GREATER 3 OR (ARGC EQUAL 3 AND NOT ARGV2 STREQUAL "STATO_LIBERO"))
        message(FATAL_ERROR "apertura(${programma} <text> [STATO_LIBERO]): unknown word after the text")
    endif()
    set_property(GLOBAL PROPERTY CASI_STATO_LIBERO_${programma} OFF)
    if(ARGC EQUAL 3)
        set_property(GLOBAL PROPERTY CASI_STATO_LIBERO_${programma} ON)
    endif()
    set_property(GLOBAL PROPERTY CASI_APERTURA_${programma} "${testo}")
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
    set(fuori "")
    set(libero OFF)
    set(solo_posix OFF)
    math(EXPR ultimo "${ARGC} - 1")
    foreach(i RANGE 2 ${ultimo})
        if(ARGV${i} IN_LIST parole_chiave)
            if(parola STREQUAL "MARCHI" AND fuori STREQUAL "")
                set(fuori "${ARGV${i}}")
            endif()
            set(parola ${ARGV${i}})
            set(data_${parola} ON)
        elseif(ARGV${i} STREQUAL "LIBERO" OR ARGV${i} STREQUAL "SOLO_POSIX")
            # The marks close the row.
            set(parola MARCHI)
            if(ARGV${i} STREQUAL "LIBERO")
                set(libero ON)
            else()
                set(solo_posix ON)
            endif()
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
        elseif(parola STREQUAL "STATO" AND stati EQUAL 0)
            set(stato "${ARGV${i}}")
            math(EXPR stati "${stati} + 1")
        elseif(parola STREQUAL "OPZIONI")
            casi_riga(opzioni "${ARGV${i}}")
        elseif(fuori STREQUAL "")
            set(fuori "${ARGV${i}}")
        endif()
    endforeach()
    if(NOT fuori STREQUAL "")
        message(FATAL_ERROR "caso(${programma} ${nome}): a word out of place: ${fuori} "
                            "(the marks are LIBERO and SOLO_POSIX, after everything else)")
    endif()
    if(NOT risposte EQUAL 1)
        message(FATAL_ERROR "caso(${programma} ${nome}): INGRESSO takes one text of answers, not ${risposte}")
    endif()
    if(NOT stati EQUAL 1 OR NOT stato MATCHES "^[0-9]+$")
        message(FATAL_ERROR "caso(${programma} ${nome}): STATO takes one status, a number from 0 up")
    endif()
    if((data_USCITA AND data_COME) OR NOT (data_USCITA OR data_COME) OR (data_COME AND come STREQUAL ""))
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
    casi_registra(${programma} ${nome} "${blocco}${opzioni}" ${libero} ${solo_posix})
endfunction()

# A case whose input and output are files: the two options that name them,
# the status, then the row's own options (which hold no [ or ;, so that they
# pass through a call whole) and its marks.
function(casi_da_file programma caso stato opzione_ingresso ingresso opzione_uscita uscita)
    if(NOT stato MATCHES "^[0-9]+$")
        message(FATAL_ERROR "${programma}.${caso}: the status is a number from 0 up, not ${stato}")
    endif()
    set(blocco "")
    casi_opzione_file(blocco ${programma} ${opzione_ingresso} ${ingresso})
    casi_opzione_file(blocco ${programma} ${opzione_uscita} ${uscita})
    casi_riga(blocco "--stato=${stato}")
    set(libero OFF)
    set(solo_posix OFF)
    set(i 7)
    while(i LESS ARGC)
        if(ARGV${i} STREQUAL "LIBERO")
            set(libero ON)
        elseif(ARGV${i} STREQUAL "SOLO_POSIX")
            set(solo_posix ON)
        elseif(NOT ARGV${i} MATCHES "^--" OR libero OR solo_posix)
            message(FATAL_ERROR "${programma}.${caso}: a word out of place: ${ARGV${i}} "
                                "(runner options begin with --; the marks LIBERO and SOLO_POSIX come last)")
        else()
            casi_riga(blocco "${ARGV${i}}")
        endif()
        math(EXPR i "${i} + 1")
    endwhile()
    casi_registra(${programma} ${caso} "${blocco}" ${libero} ${solo_posix})
endfunction()

function(trascrizione_da_file programma caso stato)
    set(file ${PROJECT_SOURCE_DIR}/tests/files/${programma}/${caso})
    casi_da_file(${programma} ${caso} ${stato} --ingresso-file ${file}.in --uscita-file ${file}.out ${ARGN})
endfunction()

function(sessione programma caso stato)
    set(file ${PROJECT_SOURCE_DIR}/tests/files/${programma}/${caso}.schermo)
    casi_da_file(${programma} ${caso} ${stato} --ingresso-sessione ${file} --uscita-sessione ${file} ${ARGN})
    set_property(GLOBAL APPEND PROPERTY SESSIONI_DELLA_GUIDA ${programma}=${file})
endfunction()

# casi_noti(<program> <case>...): each names a case of the program's rows, as
# a list of cases kept beside them must; a name that names none, a misspelt
# one, stops configuring.
function(casi_noti programma)
    get_property(nomi GLOBAL PROPERTY CASI_NOMI)
    foreach(nome ${ARGN})
        if(NOT "${programma}.${nome}" IN_LIST nomi)
            message(FATAL_ERROR "${programma}.${nome}: no case of that name")
        endif()
    endforeach()
endfunction()

# Reads the files of rows of the given programs and writes their cases into
# the folder. A function: what the rows set stays in it.
function(casi_leggi cartella)
    set(casi_cartella ${cartella})
    foreach(casi_programma ${ARGN})
        set_property(GLOBAL PROPERTY CASI_TESTO_${casi_programma} "")
        if(NOT CMAKE_SCRIPT_MODE_FILE)
            get_property(casi_prove_prima DIRECTORY PROPERTY TESTS)
            get_property(casi_bersagli_prima DIRECTORY PROPERTY BUILDSYSTEM_TARGETS)
        endif()
        include(${PROJECT_SOURCE_DIR}/tests/casi/${casi_programma}.cmake)
        if(NOT CMAKE_SCRIPT_MODE_FILE)
            get_property(casi_prove DIRECTORY PROPERTY TESTS)
            get_property(casi_bersagli DIRECTORY PROPERTY BUILDSYSTEM_TARGETS)
            if(NOT "${casi_prove}" STREQUAL "${casi_prove_prima}" OR
               NOT "${casi_bersagli}" STREQUAL "${casi_bersagli_prima}")
                message(FATAL_ERROR "tests/casi/${casi_programma}.cmake: a file of rows holds rows only; "
                                    "its tests and targets belong in tests/")
            endif()
        endif()
        get_property(casi_testo GLOBAL PROPERTY CASI_TESTO_${casi_programma})
        if(casi_testo STREQUAL "")
            message(FATAL_ERROR "tests/casi/${casi_programma}.cmake: no case of ${casi_programma}")
        endif()
        file(WRITE ${casi_cartella}/${casi_programma}.casi
             "# The cases of ${casi_programma}, written by casi/righe.cmake from tests/casi/${casi_programma}.cmake.\n\n"
             "${casi_testo}")
        set_property(GLOBAL PROPERTY CASI_FILE_${casi_programma} ${casi_cartella}/${casi_programma}.casi)
    endforeach()
endfunction()
