# Writes or checks docs/sessioni.md, one example session of each program.
#
#   cmake -DCTEST=<ctest> -DPROVE=<build folder> -DSORGENTI=<source folder>
#         -DSESSIONI=<program>:<case>,... [-DPROGRAMMA=<program>]
#         (-DSCRIVI=<page> | -DCONFRONTA=<folder>) -P sessioni.cmake
#
# A session is the transcript test <program>.<case> exactly as CTest runs it:
# its answers, expected output and status are read from the test's command in
# `ctest --show-only=json-v1`, so the page shows what the test checks, with no
# second reading of the case rows. SCRIVI writes the whole page. CONFRONTA
# writes it, or only the section of PROGRAMMA, into <folder> and compares it
# byte for byte with the same part of docs/sessioni.md; a program's section
# must also be linked from the README.
cmake_minimum_required(VERSION 3.20)

foreach(variabile CTEST PROVE SORGENTI SESSIONI)
    if(NOT DEFINED ${variabile})
        message(FATAL_ERROR "sessioni.cmake: -D${variabile}=... is required")
    endif()
endforeach()
set(pagina_docs ${SORGENTI}/docs/sessioni.md)
set(rigenera "cmake --build ${PROVE} --target sessioni")

# --- What a byte looks like on the page -------------------------------------
# Printable ASCII and the newline stand for themselves; a backslash is written
# \\ and every other byte \xhh, so that the page is plain text and exact.

function(mostra_byte esadecimale risultato)
    string(TOLOWER "${esadecimale}" esadecimale)
    math(EXPR valore "0x${esadecimale}")
    if(valore EQUAL 10)
        set(pezzo "\n")
    elseif(valore EQUAL 92)
        set(pezzo "\\\\")
    elseif(valore GREATER_EQUAL 32 AND valore LESS_EQUAL 126)
        string(ASCII ${valore} pezzo)
    else()
        set(pezzo "\\x${esadecimale}")
    endif()
    set(${risultato} "${pezzo}" PARENT_SCOPE)
endfunction()

# Bytes as they are, from a file or between the escapes of a text.
function(mostra_grezzo testo risultato)
    string(FIND "${testo}" "\\" barra)
    if(barra EQUAL -1 AND testo MATCHES "^[ -~\n]*$")
        set(${risultato} "${testo}" PARENT_SCOPE)
        return()
    endif()
    string(HEX "${testo}" esadecimale)
    string(REGEX MATCHALL ".." coppie "${esadecimale}")
    set(pagina "")
    foreach(coppia IN LISTS coppie)
        mostra_byte(${coppia} pezzo)
        string(APPEND pagina "${pezzo}")
    endforeach()
    set(${risultato} "${pagina}" PARENT_SCOPE)
endfunction()

# A text in the transcript runner's escapes: \n \t \r \\ and \xHH.
function(mostra_testo testo risultato)
    set(pagina "")
    while(NOT testo STREQUAL "")
        string(FIND "${testo}" "\\" barra)
        if(barra EQUAL -1)
            mostra_grezzo("${testo}" pezzo)
            string(APPEND pagina "${pezzo}")
            break()
        endif()
        string(SUBSTRING "${testo}" 0 ${barra} prima)
        mostra_grezzo("${prima}" pezzo)
        string(APPEND pagina "${pezzo}")
        string(SUBSTRING "${testo}" ${barra} 4 escape)
        if(escape MATCHES "^\\\\x([0-9A-Fa-f][0-9A-Fa-f])")
            mostra_byte(${CMAKE_MATCH_1} pezzo)
            set(lunghezza 4)
        elseif(escape MATCHES "^\\\\[ntr\\\\]")
            string(SUBSTRING "${escape}" 1 1 lettera)
            set(byte 0a)
            if(lettera STREQUAL "t")
                set(byte 09)
            elseif(lettera STREQUAL "r")
                set(byte 0d)
            elseif(lettera STREQUAL "\\")
                set(byte 5c)
            endif()
            mostra_byte(${byte} pezzo)
            set(lunghezza 2)
        else()
            message(FATAL_ERROR "unknown escape at: ${escape}")
        endif()
        string(APPEND pagina "${pezzo}")
        math(EXPR barra "${barra} + ${lunghezza}")
        string(SUBSTRING "${testo}" ${barra} -1 testo)
    endwhile()
    set(${risultato} "${pagina}" PARENT_SCOPE)
endfunction()

function(mostra_file percorso risultato)
    file(READ "${percorso}" testo)
    file(SIZE "${percorso}" dimensione)
    string(LENGTH "${testo}" letti)
    if(NOT letti EQUAL dimensione)
        message(FATAL_ERROR "${percorso}: a zero byte cannot be shown")
    endif()
    mostra_grezzo("${testo}" pagina)
    set(${risultato} "${pagina}" PARENT_SCOPE)
endfunction()

# A fenced block; a text without a final newline says so under the block.
function(blocco testo risultato)
    string(FIND "${testo}" "```" recinto)
    if(NOT recinto EQUAL -1)
        message(FATAL_ERROR "a text holds ``` and cannot be fenced:\n${testo}")
    endif()
    if(testo MATCHES "\n$")
        set(${risultato} "```text\n${testo}```\n" PARENT_SCOPE)
    else()
        set(${risultato} "```text\n${testo}\n```\n*(no newline at the end)*\n" PARENT_SCOPE)
    endif()
endfunction()

# --- The tests, as CTest runs them -------------------------------------------

string(REPLACE "," ";" sessioni "${SESSIONI}")
set(programmi "")
set(nomi "")
foreach(sessione IN LISTS sessioni)
    string(REPLACE ":" ";" coppia "${sessione}")
    list(GET coppia 0 programma)
    list(GET coppia 1 caso)
    list(APPEND programmi ${programma})
    set(caso_di_${programma} ${caso})
    if(NOT DEFINED PROGRAMMA OR PROGRAMMA STREQUAL programma)
        string(REPLACE "." "\\." nome "${programma}.${caso}")
        list(APPEND nomi "${nome}")
    endif()
endforeach()
if(DEFINED PROGRAMMA AND NOT DEFINED caso_di_${PROGRAMMA})
    message(FATAL_ERROR "${PROGRAMMA} has no session in -DSESSIONI")
endif()
list(JOIN nomi "|" espressione)
execute_process(COMMAND ${CTEST} --show-only=json-v1 -R "^(${espressione})$"
                WORKING_DIRECTORY ${PROVE}
                OUTPUT_VARIABLE json ERROR_VARIABLE errori RESULT_VARIABLE esito)
if(NOT esito EQUAL 0)
    message(FATAL_ERROR "ctest --show-only in ${PROVE} failed:\n${errori}")
endif()
string(JSON quanti LENGTH "${json}" tests)
if(quanti GREATER 0)
    math(EXPR ultimo "${quanti} - 1")
    foreach(i RANGE ${ultimo})
        string(JSON nome GET "${json}" tests ${i} name)
        string(JSON nodo GET "${json}" tests ${i} backtrace)
        set(nodo_di_${nome} ${nodo})
        string(JSON argomenti ERROR_VARIABLE senza LENGTH "${json}" tests ${i} command)
        if(senza)
            # CTest gives no command while the runner is not built.
            message(FATAL_ERROR "CTest has no command for ${nome}: build ${PROVE} first")
        endif()
        math(EXPR argomenti "${argomenti} - 1")
        foreach(j RANGE ${argomenti})
            string(JSON argomento GET "${json}" tests ${i} command ${j})
            set(argomento_${j}_di_${nome} "${argomento}")
        endforeach()
        set(argomenti_di_${nome} ${argomenti})
    endforeach()
endif()

# The case row must be in the program's own file of cases.
function(verifica_provenienza nome programma)
    set(atteso "${SORGENTI}/tests/casi/${programma}.cmake")
    set(nodo ${nodo_di_${nome}})
    while(NOT nodo STREQUAL "")
        string(JSON file GET "${json}" backtraceGraph nodes ${nodo} file)
        string(JSON file GET "${json}" backtraceGraph files ${file})
        if(file STREQUAL atteso)
            return()
        endif()
        string(JSON nodo ERROR_VARIABLE mancante GET "${json}" backtraceGraph nodes ${nodo} parent)
        if(mancante)
            break()
        endif()
    endwhile()
    message(FATAL_ERROR "the test ${nome} is not a row of tests/casi/${programma}.cmake")
endfunction()

function(percorso_relativo percorso risultato)
    file(RELATIVE_PATH relativo "${SORGENTI}" "${percorso}")
    set(${risultato} "${relativo}" PARENT_SCOPE)
endfunction()

# --- One section ---------------------------------------------------------------

function(sezione programma risultato)
    set(caso ${caso_di_${programma}})
    set(nome ${programma}.${caso})
    if(NOT DEFINED argomenti_di_${nome})
        message(FATAL_ERROR "no test ${nome} in ${PROVE}: the session of ${programma} names a case that does not exist")
    endif()
    verifica_provenienza(${nome} ${programma})
    get_filename_component(esecutore "${argomento_0_di_${nome}}" NAME_WE)
    if(NOT esecutore STREQUAL "trascrizione")
        message(FATAL_ERROR "${nome} is not a transcript test")
    endif()

    set(prima "")
    set(dopo "")
    set(fonti "")
    foreach(j RANGE 1 ${argomenti_di_${nome}})
        set(argomento "${argomento_${j}_di_${nome}}")
        if(argomento MATCHES "^--ingresso=(.*)$")
            mostra_testo("${CMAKE_MATCH_1}" risposte)
        elseif(argomento MATCHES "^--ingresso-file=(.*)$")
            mostra_file("${CMAKE_MATCH_1}" risposte)
            percorso_relativo("${CMAKE_MATCH_1}" relativo)
            string(APPEND fonti ", its answers in [`${relativo}`](../${relativo})")
        elseif(argomento MATCHES "^--uscita=(.*)$")
            mostra_testo("${CMAKE_MATCH_1}" uscita)
        elseif(argomento MATCHES "^--uscita-file=(.*)$")
            mostra_file("${CMAKE_MATCH_1}" uscita)
            percorso_relativo("${CMAKE_MATCH_1}" relativo)
            string(APPEND fonti ", its output in [`${relativo}`](../${relativo})")
        elseif(argomento MATCHES "^--stato=([0-9]+)$")
            set(stato ${CMAKE_MATCH_1})
        elseif(argomento MATCHES "^--file=([^=]+)=(.*)$")
            set(file ${CMAKE_MATCH_1})
            mostra_testo("${CMAKE_MATCH_2}" contenuto)
            set(prima_${file} "${contenuto}")
            blocco("${contenuto}" testo)
            string(APPEND prima "The file `${file}` in the folder before the run:\n\n${testo}\n")
        elseif(argomento MATCHES "^--atteso=([^=]+)=(.*)$")
            set(file ${CMAKE_MATCH_1})
            mostra_testo("${CMAKE_MATCH_2}" contenuto)
            if(DEFINED prima_${file} AND prima_${file} STREQUAL contenuto)
                string(APPEND dopo "The file `${file}` after the run: as it was.\n\n")
            else()
                blocco("${contenuto}" testo)
                string(APPEND dopo "The file `${file}` after the run:\n\n${testo}\n")
            endif()
        elseif(argomento MATCHES "^--programma=")
        else()
            # A folder prepared otherwise, a time limit, an emulator: not a plain session.
            message(FATAL_ERROR "${nome}: ${argomento} cannot be shown; choose another case")
        endif()
    endforeach()

    set(testo "## `${programma}`\n\n")
    string(APPEND testo "From the case `${caso}` in [`tests/casi/${programma}.cmake`](../tests/casi/${programma}.cmake)")
    string(APPEND testo "${fonti}, run as the test `${nome}`.\n\n")
    string(APPEND testo "${prima}")
    if(risposte STREQUAL "")
        string(APPEND testo "Answers: none.\n\n")
    else()
        blocco("${risposte}" pezzo)
        string(APPEND testo "Answers:\n\n${pezzo}\n")
    endif()
    blocco("${uscita}" pezzo)
    string(APPEND testo "Output:\n\n${pezzo}\n")
    string(APPEND testo "${dopo}")
    string(APPEND testo "Exit status: ${stato}.\n")
    set(${risultato} "${testo}" PARENT_SCOPE)
endfunction()

# --- The page ------------------------------------------------------------------

set(introduzione [=[
# Example sessions

One session of each program: the answers, what the program writes and its
exit status. Each session is one of the program's transcript tests, named
under its heading, shown as the test runs it: the program starts in an empty
folder, reads the answers from a file as its standard input, and must write
exactly this output and end with this status. The test
`<program>.sessione_documentata` fails when the program's section and its case
differ, and `documentazione.sessioni` when any byte of the page does; after a
change to the cases, `cmake --build build --target sessioni` writes the page
again.

How to read a session:

- The answers come from a file, so they are not echoed: in the output each
  prompt is followed at once by what the program writes next. Several answers
  on one line are taken one at a time, as if typed one by one.
- The output is the one written on Linux, byte for byte, blanks at the end of
  a line included. A byte that is not printable ASCII is written `\xhh`, its
  value in hexadecimal, and a backslash is written `\\`: `\x1b[H\x1b[2J` is
  the screen clear, and `\x92` is the apostrophe ’ of the Windows-1252 code
  page. On Windows a newline is written as CR LF, the screen is cleared by the
  command `CLS`, and the pause's invitation is the one of the command `PAUSE`.
- A block whose text does not end with a newline is followed by
  *(no newline at the end)*.
]=])

set(pagina "${introduzione}")
foreach(programma IN LISTS programmi)
    if(NOT DEFINED PROGRAMMA OR PROGRAMMA STREQUAL programma)
        sezione(${programma} testo)
        string(APPEND pagina "\n${testo}")
    endif()
endforeach()

if(DEFINED SCRIVI)
    file(WRITE "${SCRIVI}" "${pagina}")
    return()
endif()
if(NOT DEFINED CONFRONTA)
    message(FATAL_ERROR "sessioni.cmake: -DSCRIVI=<page> or -DCONFRONTA=<folder> is required")
endif()

if(NOT EXISTS "${pagina_docs}")
    message(FATAL_ERROR "${pagina_docs} is missing; write it with:\n  ${rigenera}")
endif()
file(READ "${pagina_docs}" scritta)
if(DEFINED PROGRAMMA)
    # The README's table of programs links to the section.
    file(READ "${SORGENTI}/README.md" leggimi)
    string(FIND "${leggimi}" "(docs/sessioni.md#${PROGRAMMA})" collegamento)
    if(collegamento EQUAL -1)
        message(FATAL_ERROR "README.md does not link to docs/sessioni.md#${PROGRAMMA}")
    endif()
    # Only this program's section: from its heading to the next one.
    set(atteso "${pagina}")
    string(LENGTH "${introduzione}" inizio)
    math(EXPR inizio "${inizio} + 1")
    string(SUBSTRING "${atteso}" ${inizio} -1 atteso)
    string(FIND "${scritta}" "\n## `${PROGRAMMA}`\n" inizio)
    if(inizio EQUAL -1)
        set(scritta "")
    else()
        math(EXPR inizio "${inizio} + 1")
        string(SUBSTRING "${scritta}" ${inizio} -1 scritta)
        string(FIND "${scritta}" "\n\n## `" fine)
        if(NOT fine EQUAL -1)
            math(EXPR fine "${fine} + 1")
            string(SUBSTRING "${scritta}" 0 ${fine} scritta)
        endif()
    endif()
    set(generata "${CONFRONTA}/sessione_${PROGRAMMA}.md")
    set(confrontata "${CONFRONTA}/sessione_${PROGRAMMA}.docs.md")
    set(cosa "the section of ${PROGRAMMA} in docs/sessioni.md")
else()
    set(atteso "${pagina}")
    set(generata "${CONFRONTA}/sessioni.md")
    set(confrontata "${pagina_docs}")
    set(cosa "docs/sessioni.md")
endif()
file(WRITE "${generata}" "${atteso}")
if(DEFINED PROGRAMMA)
    file(WRITE "${confrontata}" "${scritta}")
endif()
if(scritta STREQUAL atteso)
    return()
endif()
find_program(DIFF diff)
if(DIFF)
    execute_process(COMMAND ${DIFF} -u "${confrontata}" "${generata}")
endif()
message(FATAL_ERROR "${cosa} differs from the cases (- ${confrontata}, as written; "
                    "+ ${generata}, as the cases make it). Write the page again with:\n  ${rigenera}")
