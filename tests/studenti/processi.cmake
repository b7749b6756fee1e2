# verifica and the processes it starts (processi.sh): the program's start,
# its limits, what is left of it, the sandbox, the input given when the
# program waits for it, verifica's own failures and stops. processi.c is
# built once per behaviour, pausa.c once per pause, as a student builds them.
if(WIN32)
    return()
endif()
set(comportamenti CALCOLO NIPOTE SOTTOFONDO RIGA IMBROGLIO SEGNALI TERMINALE SCRITTORE MEMORIA CHIUSA MUTO USR1
    SENZA_FINE FORMATO)
foreach(comportamento ${comportamenti})
    string(TOLOWER ${comportamento} nome)
    add_executable(processi_${nome} processi.c)
    target_compile_definitions(processi_${nome} PRIVATE COMPORTAMENTO=${comportamento})
endforeach()
foreach(pausa GIUSTA AVANZO NESSUNA)
    string(TOLOWER ${pausa} nome)
    add_executable(pausa_${nome} pausa.c)
    target_compile_definitions(pausa_${nome} PRIVATE PAUSA=${pausa})
endforeach()
set(prove avvio pausa domanda un_processore nipote sottofondo interruzione ingresso_chiuso cartella_temporanea memoria senza_term
    terminale segnali scrittore formato_windows muto mille imbroglio senza_recinto recinto_guasto byte_speciali usr1 riga)
foreach(prova ${prove})
    add_test(NAME verifica.${prova}
             COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/processi.sh $<TARGET_FILE:verifica> $<TARGET_FILE_DIR:processi_calcolo>
                     ${CMAKE_CURRENT_SOURCE_DIR}/resoconti ${prova})
endforeach()
# One processor each: a case's time is its own computation, and its
# neighbours' must not slow it; verifica's stop waits for its cases.
set_tests_properties(verifica.un_processore verifica.interruzione PROPERTIES RUN_SERIAL ON)
# The processes of the user nobody bounded: any other test that runs as
# nobody at the same time takes some of them.
set_tests_properties(verifica.avvio PROPERTIES RUN_SERIAL ON)
# A checker blocked on the input of a program that never takes it would not
# come back at all: told within a minute.
set_tests_properties(verifica.muto PROPERTIES TIMEOUT 60)
