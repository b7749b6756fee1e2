# Rows that stop configuring, each with its own message, and rows that are
# written as the checker reads them. Run as a script:
#   cmake -DSORGENTI=<the project's sources> -DCARTELLA=<a scratch folder> -P righe_sbagliate.cmake
# Each row is read alone, as the file of rows of a program "prova", by a
# configuration of its own (this file run again with LEGGI set).
cmake_minimum_required(VERSION 3.22)

if(LEGGI)
    set(PROJECT_SOURCE_DIR ${CARTELLA})
    include(${SORGENTI}/casi/righe.cmake)
    casi_leggi(${CARTELLA}/casi prova)
    return()
endif()

set(apertura [=[apertura(prova [[Domanda: ]])]=])
# <name> <rows after the opening> <what the message says>, a row of three.
set(sbagliate
    marchio_sbagliato [=[caso(prova a INGRESSO [[1]] USCITA [[x]] STATO 0 LIBRO)]=]
    "a word out of place: LIBRO"
    marchio_prima_dello_stato [=[caso(prova a INGRESSO [[1]] USCITA [[x]] LIBERO STATO 0)]=]
    "a word out of place: STATO"
    due_ingressi [=[caso(prova a INGRESSO [[1 1]] [[2 2]] USCITA [[x]] STATO 0)]=]
    "INGRESSO takes one text of answers, not 2"
    nessun_ingresso [=[caso(prova a USCITA [[x]] STATO 0)]=]
    "INGRESSO takes one text of answers, not 0"
    due_stati [=[caso(prova a INGRESSO [[1]] USCITA [[x]] STATO 0 1)]=]
    "a word out of place: 1"
    stato_non_numero [=[caso(prova a INGRESSO [[1]] USCITA [[x]] STATO zero)]=]
    "STATO takes one status"
    uscita_e_come [=[caso(prova a INGRESSO [[1]] USCITA [[x]] COME b STATO 0)]=]
    "expected INGRESSO <answers>, USCITA <output>"
    collegamento_senza_solo_posix
    [=[caso(prova a INGRESSO [[1]] USCITA [[x]] STATO 0 OPZIONI --collegamento=numeri.txt=/dev/full)]=]
    "a symbolic link holds on POSIX only: mark the row SOLO_POSIX"
    caso_ripetuto [=[caso(prova a INGRESSO [[1]] USCITA [[x]] STATO 0)
caso(prova a INGRESSO [[2]] USCITA [[y]] STATO 0)]=]
    "prova.a: a second case of that name"
    da_file_marchio_sbagliato [=[trascrizione_da_file(prova lungo 0 LIBRO)]=]
    "prova.lungo: a word out of place: LIBRO"
    da_file_opzione_dopo_il_marchio [=[trascrizione_da_file(prova lungo 0 LIBERO --limite=3)]=]
    "a word out of place: --limite=3"
    da_file_stato_non_numero [=[trascrizione_da_file(prova lungo uno)]=]
    "the status is a number from 0 up, not uno"
    apertura_marchio_sbagliato [=[apertura(prova [[Domanda: ]] STATO_LIBRO)]=]
    "unknown word after the text"
    nessun_caso [=[]=]
    "no case of prova"
    nome_sconosciuto [=[caso(prova a INGRESSO [[1]] USCITA [[x]] STATO 0)
casi_noti(prova a b)]=]
    "prova.b: no case of that name")

set(scrittura ${CARTELLA}/scrittura)
set(fallite "")
set(i 0)
list(LENGTH sbagliate quante)
while(i LESS quante)
    math(EXPR j "${i} + 1")
    math(EXPR k "${i} + 2")
    list(GET sbagliate ${i} nome)
    list(GET sbagliate ${j} righe)
    list(GET sbagliate ${k} messaggio)
    file(REMOVE_RECURSE ${scrittura})
    file(WRITE ${scrittura}/tests/casi/prova.cmake "${apertura}\n${righe}\n")
    file(WRITE ${scrittura}/tests/files/prova/lungo.in "1\n")
    file(WRITE ${scrittura}/tests/files/prova/lungo.out "x")
    execute_process(COMMAND ${CMAKE_COMMAND} -DLEGGI=ON -DSORGENTI=${SORGENTI} -DCARTELLA=${scrittura}
                            -P ${CMAKE_CURRENT_LIST_FILE}
                    RESULT_VARIABLE esito ERROR_VARIABLE errori OUTPUT_QUIET)
    string(FIND "${errori}" "${messaggio}" trovato)
    if(esito EQUAL 0 OR trovato EQUAL -1)
        string(APPEND fallite "${nome}: status ${esito}, expected a message holding \"${messaggio}\":\n${errori}\n")
    endif()
    math(EXPR i "${i} + 3")
endwhile()

# Rows that are read: their file of cases, option by option, with the marks
# after the case's own options.
file(REMOVE_RECURSE ${scrittura})
file(WRITE ${scrittura}/tests/casi/prova.cmake [=[
apertura(prova [[Domanda: ]] STATO_LIBERO)
caso(prova a INGRESSO [[1\n]] USCITA [[\n]] DA_CAPO [[fine\x3b]] STATO 3 OPZIONI --cartella=c LIBERO)
caso(prova b INGRESSO [[]] USCITA [[x]] STATO 0 OPZIONI --collegamento=n=/dev/full SOLO_POSIX LIBERO)
trascrizione_da_file(prova lungo 0 --limite=3 SOLO_POSIX)
casi_noti(prova a b lungo)
]=])
file(WRITE ${scrittura}/tests/files/prova/lungo.in "1\n")
file(WRITE ${scrittura}/tests/files/prova/lungo.out "x")
execute_process(COMMAND ${CMAKE_COMMAND} -DLEGGI=ON -DSORGENTI=${SORGENTI} -DCARTELLA=${scrittura}
                        -P ${CMAKE_CURRENT_LIST_FILE}
                RESULT_VARIABLE esito ERROR_VARIABLE errori OUTPUT_QUIET)
set(atteso [=[# The cases of prova, written by casi/righe.cmake from tests/casi/prova.cmake.

--caso=a
--ingresso=1\n
--uscita=Domanda: \nDomanda: fine\x3b
--stato=3
--cartella=c
--libero
--stato-libero

--caso=b
--ingresso=
--uscita=Domanda: x
--stato=0
--collegamento=n=/dev/full
--libero
--stato-libero
--solo-posix

--caso=lungo
--ingresso-file=prova/lungo.in
--uscita-file=prova/lungo.out
--stato=0
--limite=3
--stato-libero
--solo-posix

]=])
if(NOT esito EQUAL 0)
    string(APPEND fallite "the rows that are read stopped configuring:\n${errori}\n")
elseif(NOT EXISTS ${scrittura}/casi/prova.casi OR NOT EXISTS ${scrittura}/casi/prova/lungo.in)
    string(APPEND fallite "the rows that are read wrote no file of cases, or no copy of their files\n")
else()
    file(READ ${scrittura}/casi/prova.casi scritto)
    if(NOT scritto STREQUAL atteso)
        string(APPEND fallite "the file of cases is\n${scritto}\nexpected\n${atteso}\n")
    endif()
endif()
file(REMOVE_RECURSE ${scrittura})

if(fallite)
    message(FATAL_ERROR "${fallite}")
endif()
