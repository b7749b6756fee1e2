# The checker's Windows side, under Wine: students' programs in plain C built
# for Windows as a student builds them, and what verifica makes of them.
enable_language(C)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
set(cartella_windows ${CMAKE_CURRENT_SOURCE_DIR}/windows)

add_executable(studente_ordina_tre_pausa ${cartella_windows}/ordina_tre_pausa.c)
add_executable(esce_con ${cartella_windows}/esce_con.c)
add_executable(interrotto ${cartella_windows}/interrotto.c)
# A program alone in its folder, without the DLL it was linked with.
add_library(libreria SHARED ${cartella_windows}/libreria.c)
set_target_properties(libreria PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/libreria)
add_executable(con_dll ${cartella_windows}/con_dll.c)
target_link_libraries(con_dll PRIVATE libreria)
set_target_properties(con_dll PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/senza_dll)

if(PROGRAMMI_WINDOWS)
    set(verifica_windows ${PROGRAMMI_WINDOWS}/verifica.exe)
else()
    set(verifica_windows $<TARGET_FILE:verifica>)
endif()

# resoconto_windows(<test> <status> CONTIENE <regex>... [NON_CONTIENE <regex>...]
# ARGOMENTI <arguments of verifica>...)
function(resoconto_windows nome stato)
    cmake_parse_arguments(PARSE_ARGV 2 r "" "" "CONTIENE;NON_CONTIENE;ARGOMENTI")
    add_test(NAME verifica.${nome}
             COMMAND ${CMAKE_COMMAND} -DWINE=${CMAKE_CROSSCOMPILING_EMULATOR} -DVERIFICA=${verifica_windows}
                     -DSTATO=${stato} "-DCONTIENE=${r_CONTIENE}" "-DNON_CONTIENE=${r_NON_CONTIENE}"
                     "-DARGOMENTI=${r_ARGOMENTI}" -P ${cartella_windows}/resoconto_wine.cmake)
    set_tests_properties(verifica.${nome} PROPERTIES TIMEOUT 300)
endfunction()

# PAUSE with no fflush before it: under Wine its invitation is "Press any key
# to continue... ", without a newline of its own, and it comes before the
# newline that the program wrote last, still in its buffer. Every case passes,
# with the note on the order.
resoconto_windows(pausa_senza_fflush 0 ARGOMENTI ordina_tre $<TARGET_FILE:studente_ordina_tre_pausa>
    CONTIENE "\nuguali: superato\n    nota: la pulizia dello schermo o la pausa arrivano prima di testo scritto"
             "\n9 casi su 9 superati\n$")

# The statuses with which Windows ends a program that faults or cannot load,
# named; a missing DLL above all, the usual fault of a program built without
# -static and copied alone.
foreach(stato_nome
        "C0000135:manca una DLL che il programma usa \\(0xC0000135\\)"
        "C0000139:una DLL non ha una funzione che il programma usa \\(0xC0000139\\)"
        "C0000142:una DLL non si è avviata \\(0xC0000142\\)"
        "C000013A:interrotto con Ctrl-C \\(0xC000013A\\)"
        "C0000005:accesso alla memoria non valido \\(0xC0000005\\)"
        "C0000094:divisione intera per zero \\(0xC0000094\\)"
        "C00000FD:pila esaurita, forse per una ricorsione senza fine \\(0xC00000FD\\)"
        "C0000409:controllo di sicurezza fallito, come una scrittura oltre un array \\(0xC0000409\\)")
    string(REGEX MATCH "^[^:]*" codice "${stato_nome}")
    string(REGEX REPLACE "^[^:]*:" "" nome "${stato_nome}")
    resoconto_windows(stato_${codice} 1 ARGOMENTI tabelline $<TARGET_FILE:esce_con> --caso=uno_uno -- ${codice}
        CONTIENE "^uno_uno: il programma si è interrotto: ${nome}\n")
endforeach()
resoconto_windows(dll_mancante 1 ARGOMENTI tabelline $<TARGET_FILE:con_dll> --caso=uno_uno
    CONTIENE "^uno_uno: il programma si è interrotto: manca una DLL che il programma usa \\(0xC0000135\\)\n"
             "\n    suggerimento: [^\n]*manca una DLL: compila con `-static`")

# Ctrl-C: every program of the running cases ends, with what it started, and
# the cases' folders are removed.
add_test(NAME verifica.interruzione
         COMMAND sh ${cartella_windows}/interruzione.sh ${CMAKE_CROSSCOMPILING_EMULATOR} ${verifica_windows}
                 $<TARGET_FILE:interrotto> ${CMAKE_CURRENT_BINARY_DIR}/interruzione)
set_tests_properties(verifica.interruzione PROPERTIES TIMEOUT 120)

# A case's program runs with no privilege and at low integrity, and only its
# case's folder, labelled low, can it write. Wine accepts the token and the
# label and enforces neither (its programs report their first token, at high
# integrity, and the folder unlabelled): here the test holds the case's folder
# writable through them, and shows the rest in its note.
add_executable(integrita ${cartella_windows}/integrita.c)
resoconto_windows(diritti_del_caso 1 ARGOMENTI tabelline $<TARGET_FILE:integrita> --caso=uno_uno
    CONTIENE "nota: il programma ha scritto sullo standard error: integrita·[0-9a-f]+,·cartella·[0-9a-f]+,·fuori·(si|no),·dentro·si")

# The clear under Wine, where CLS leaves nothing in a pipe: known by the CLS
# command that the program ran, and missing where it ran none, or one that
# failed (clear is no command of Windows), as on Linux.
foreach(pulizia cls clear nessuna)
    add_executable(grafico_vendite_${pulizia} ${cartella_windows}/grafico_vendite_windows.c)
    if(NOT pulizia STREQUAL "nessuna")
        target_compile_definitions(grafico_vendite_${pulizia} PRIVATE "PULIZIA=\"${pulizia}\"")
    endif()
endforeach()
add_executable(grafico_vendite_due_cls ${cartella_windows}/grafico_vendite_windows.c)
target_compile_definitions(grafico_vendite_due_cls PRIVATE "PULIZIA=\"cls\"" DUE_PULIZIE)
resoconto_windows(pulizia_in_piu 1 ARGOMENTI grafico_vendite $<TARGET_FILE:grafico_vendite_due_cls>
    CONTIENE "^esempio: lo schermo è pulito con CLS 2 volte, ma va pulito una volta\n")
resoconto_windows(pulizia_cls 0 ARGOMENTI grafico_vendite $<TARGET_FILE:grafico_vendite_cls>
    CONTIENE "^esempio: superato\n" "\n1 caso su 1 superato; 1 informativo non contato\n$")
# On the screen: the last answer typed, then where the clear belongs the chart.
set(pulizia_mancante "^esempio: uscita diversa alla riga 9, colonna 1\n"
    "\n    riga 9, attesa:   \\[schermo pulito\\]\n    riga 9, ottenuta: GRAFICO·VENDITE\n")
resoconto_windows(pulizia_mancante 1 ARGOMENTI grafico_vendite $<TARGET_FILE:grafico_vendite_nessuna>
    CONTIENE ${pulizia_mancante})
resoconto_windows(pulizia_clear 1 ARGOMENTI grafico_vendite $<TARGET_FILE:grafico_vendite_clear>
    CONTIENE ${pulizia_mancante} NON_CONTIENE "più risposte su una riga")

# A start that fails for the system's sake is tried again, and then is the
# checker's own error, status 2, never a verdict on the program.
add_test(NAME verifica.avvio_non_riuscito
         COMMAND ${CMAKE_COMMAND} -DWINE=${CMAKE_CROSSCOMPILING_EMULATOR} -DVERIFICA=${verifica_windows}
                 -DPROGRAMMA=$<TARGET_FILE:esce_con> -DCARTELLA=${CMAKE_CURRENT_BINARY_DIR}/avvio_non_riuscito
                 -P ${cartella_windows}/avvio_non_riuscito.cmake)
