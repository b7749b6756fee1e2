# verifica's hints that only Windows gives, tested under Wine: a program
# handed in without the DLL it needs, and answers thrown away by
# fflush(stdin). The report is matched, as Wine's console writes CR LF.
enable_language(C)
add_library(mancante SHARED ${CMAKE_CURRENT_LIST_DIR}/mancante.c)
set_target_properties(mancante PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/altrove)
add_executable(studente_con_dll ${CMAKE_CURRENT_LIST_DIR}/con_dll.c)
target_link_libraries(studente_con_dll PRIVATE mancante)
set_target_properties(studente_con_dll PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/consegna)
add_test(NAME verifica.dll_mancante
         COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:verifica> dll $<TARGET_FILE:studente_con_dll>
                 --casi=${CMAKE_CURRENT_LIST_DIR}/casi_windows)
set_tests_properties(verifica.dll_mancante PROPERTIES PASS_REGULAR_EXPRESSION
    "stato di uscita -1073741515, atteso 0\r?\n    suggerimento: lo stato 0xC0000135 dice che manca una DLL: compila con `-static`")

add_executable(tabelline_fflush ${CMAKE_CURRENT_LIST_DIR}/tabelline_sbagliata.c)
target_compile_definitions(tabelline_fflush PRIVATE SBAGLIO=FFLUSH)
add_test(NAME verifica.fflush_stdin
         COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:verifica> tabelline $<TARGET_FILE:tabelline_fflush>
                 --caso=tre_due)
set_tests_properties(verifica.fflush_stdin PROPERTIES PASS_REGULAR_EXPRESSION
    "suggerimento: più risposte su una riga sono lette come una sola: il programma butta via il resto della riga dopo una risposta, come fa fflush\\(stdin\\) su Windows")
