# verifica's hints that only Windows gives, tested under Wine: answers thrown
# away by fflush(stdin) (a program without its DLL is in windows/windows.cmake).
# The report is matched, as Wine's console writes CR LF.
enable_language(C)
add_executable(tabelline_fflush ${CMAKE_CURRENT_LIST_DIR}/tabelline_sbagliata.c)
target_compile_definitions(tabelline_fflush PRIVATE SBAGLIO=FFLUSH)
add_test(NAME verifica.fflush_stdin
         COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:verifica> tabelline $<TARGET_FILE:tabelline_fflush>
                 --caso=tre_due)
set_tests_properties(verifica.fflush_stdin PROPERTIES PASS_REGULAR_EXPRESSION
    "suggerimento: più risposte su una riga sono lette come una sola: il programma butta via il resto della riga dopo una risposta, come fa fflush\\(stdin\\) su Windows")
