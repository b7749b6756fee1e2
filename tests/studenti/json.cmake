cmake_minimum_required(VERSION 3.21)
# verifica --formato=json for the student's somma_numeri on three cases, read
# back: one case passes, one fails, one is informative and not counted.
execute_process(COMMAND ${VERIFICA} ${ARGOMENTI} --formato=json OUTPUT_VARIABLE json RESULT_VARIABLE stato)
execute_process(COMMAND ${VERIFICA} ${ARGOMENTI} OUTPUT_VARIABLE testo)
if(NOT stato EQUAL 1)
    message(FATAL_ERROR "verifica --formato=json ended with status ${stato}, expected 1")
endif()
# Each path in the object, and the value it must hold.
set(attesi
    "programma" "somma_numeri"
    "casi" 3 "contati" 2 "superati" 1 "falliti" 1 "informativi_non_contati" 1 "superato" OFF
    "risultati,0,nome" "un_numero" "risultati,0,esito" "superato" "risultati,0,differenza" "null"
    "risultati,1,nome" "parola" "risultati,1,informativo" ON "risultati,1,contato" OFF
    "risultati,1,esito" "uscita_diversa" "risultati,1,stato" 0 "risultati,1,stato_atteso" 1
    "risultati,2,nome" "file_mancante" "risultati,2,superato" OFF "risultati,2,righe_date" 0
    "risultati,2,differenza,riga" 2 "risultati,2,differenza,colonna" 17
    "risultati,2,differenza,attesa" "Errore·durante·l’apertura·del·file."
    "risultati,2,troncato" OFF)
# controlla_valore(<json> <path, split at ","> <value> <what ran>): the path
# is in the object and holds the value; "null" asks for a null.
function(controlla_valore json percorso valore eseguito)
    string(REPLACE "," ";" percorso "${percorso}")
    string(JSON trovato ERROR_VARIABLE errore GET "${json}" ${percorso})
    if(errore)
        message(FATAL_ERROR "${eseguito}: ${percorso}: ${errore}\n${json}")
    endif()
    # A null reads as the empty string, as an empty text does: its type tells them apart.
    if(valore STREQUAL "null")
        string(JSON trovato TYPE "${json}" ${percorso})
        set(valore NULL)
    endif()
    if(NOT trovato STREQUAL valore)
        message(FATAL_ERROR "${eseguito}: ${percorso} holds \"${trovato}\", expected \"${valore}\"\n${json}")
    endif()
endfunction()

list(LENGTH attesi quanti)
math(EXPR ultimo "${quanti} - 1")
foreach(i RANGE 0 ${ultimo} 2)
    math(EXPR j "${i} + 1")
    list(GET attesi ${i} percorso)
    list(GET attesi ${j} valore)
    controlla_valore("${json}" "${percorso}" "${valore}" "verifica ${ARGOMENTI}")
endforeach()
string(JSON casi LENGTH "${json}" risultati)
if(NOT casi EQUAL 3)
    message(FATAL_ERROR "risultati holds ${casi} cases, expected 3")
endif()
# The text tells the same counts.
string(JSON superati GET "${json}" superati)
string(JSON contati GET "${json}" contati)
string(JSON informativi GET "${json}" informativi_non_contati)
if(NOT testo MATCHES "\n${superati} cas[oi] su ${contati} superat[oi]; ${informativi} informativ[oi] non contat[oi]\n$")
    message(FATAL_ERROR "the text's summary does not tell ${superati} of ${contati}, ${informativi} informative:\n${testo}")
endif()

# A long line is cut, and the result says so: the numbers of a file of
# 70,000 bytes differ at their end, shown from a little before it.
list(GET ARGOMENTI 1 eseguibile)
execute_process(COMMAND ${VERIFICA} somma_numeri ${eseguibile} --caso=blocchi_e_token_errato --formato=json
                OUTPUT_VARIABLE json)
string(JSON troncato GET "${json}" risultati 0 troncato)
string(JSON colonna GET "${json}" risultati 0 differenza colonna)
string(JSON ottenuta GET "${json}" risultati 0 differenza ottenuta)
if(NOT troncato STREQUAL "ON" OR NOT colonna EQUAL 70001 OR NOT ottenuta MATCHES "^\\.\\.\\.(-123·)+12·$")
    message(FATAL_ERROR "the long line is not cut where it differs, or not said to be:\n${json}")
endif()

# A case's name that is not UTF-8 still gives a whole report, the byte
# replaced.
string(ASCII 255 byte)
string(ASCII 239 191 189 sostituto)
file(MAKE_DIRECTORY ${CARTELLA}/casi_nomi)
file(READ ${CASI}/tabelline.casi casi)
string(REPLACE "--caso=uno_due" "--caso=uno${byte}due" casi "${casi}")
file(WRITE ${CARTELLA}/casi_nomi/tabelline.casi "${casi}")
execute_process(COMMAND ${VERIFICA} tabelline ${TABELLINE} --casi=${CARTELLA}/casi_nomi --formato=json
                OUTPUT_VARIABLE json RESULT_VARIABLE stato)
string(JSON nome ERROR_VARIABLE errore GET "${json}" risultati 0 nome)
string(FIND "${json}" "${byte}" crudo)
if(NOT stato EQUAL 0 OR errore OR NOT nome STREQUAL "uno${sostituto}due" OR NOT crudo EQUAL -1)
    message(FATAL_ERROR "a name that is not UTF-8 does not give a valid report (status ${stato}):\n${json}")
endif()

# One value of the report of each run: <arguments of verifica, split at
# "|"> <path in the object> <value>.
set(valori
    "tabelline|${CICLO}|--caso=uno_uno|--tempo=1" "risultati,0,stato" "null"
    "tabelline|${CICLO}|--caso=uno_uno|--tempo=1" "risultati,0,esito" "tempo_scaduto"
    "tabelline|${CRLF}|--caso=uno_uno" "risultati,0,differenza,riga_prima" "null"
    "tabelline|${CRLF}|--caso=uno_uno" "risultati,0,differenza,riga" 1
    # At the first line, before any question: no answer given yet.
    "tabelline|${CRLF}|--caso=uno_uno" "risultati,0,righe_date" 0
    # An output that ends after its one answer was taken.
    "piccolo|${PICCOLO}|--casi=${CASI_PICCOLI}|--caso=virgola|--|punteggio" "risultati,0,righe_date" 1
    "tabelline|${CRLF}|--caso=uno_uno" "tutti" OFF
    "tabelline|${CRLF}|--caso=uno_uno|--tutti" "tutti" ON
    "piccolo|${PICCOLO}|--casi=${CASI_PICCOLI}|--caso=errori|--|byte_ff" "risultati,0,errori" "\\xff"
    "piccolo|${PICCOLO}|--casi=${CASI_PICCOLI}|--caso=errori|--|errori|201" "risultati,0,troncato" ON
    "piccolo|${PICCOLO}|--casi=${CASI_PICCOLI}|--caso=errori|--|errori|200" "risultati,0,troncato" OFF
    "piccolo|${PICCOLO}|--casi=${CASI_PICCOLI}|--caso=contatore|--|contatore" "risultati,0,ultime_righe,0"
        "riga 1: Numero:·«2147483647»")
list(LENGTH valori quanti)
math(EXPR ultimo "${quanti} - 1")
foreach(i RANGE 0 ${ultimo} 3)
    math(EXPR j "${i} + 1")
    math(EXPR k "${i} + 2")
    list(GET valori ${i} argomenti)
    list(GET valori ${j} percorso)
    list(GET valori ${k} valore)
    string(REPLACE "|" ";" argomenti "${argomenti}")
    execute_process(COMMAND ${VERIFICA} --formato=json ${argomenti} OUTPUT_VARIABLE json)
    controlla_valore("${json}" "${percorso}" "${valore}" "verifica ${argomenti}")
endforeach()
