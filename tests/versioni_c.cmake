# The plain C version of every exercise (versioni_c/<program>.c), what the
# course teaches a student to write with printf and scanf, built as a
# student builds it, with the system's C compiler and no library of the
# project. Each passes every counted case of the checker: natively with the
# answers a line at a time and all at once, and in the Windows build, made
# with MinGW-w64, under Wine. The informative cases that a C version handles
# (the end of the input, results beyond 32 bits, a numbers file that is not
# all integers, a full disk) are run and counted too, so that they stay
# handled.
enable_language(C)

# versione_c_informativi_<program>: the informative cases its C version passes.
foreach(programma fusione_array lettere_contate lettere_ordinate parole_crescenti parole_crescenti_breve
                  parole_discendenti)
    set(versione_c_informativi_${programma} fine_ingresso)
endforeach()
set(versione_c_informativi_grafico_vendite pausa_senza_ingresso)
set(versione_c_informativi_quattro_in_fila nessun_ingresso)
set(versione_c_informativi_gara_tuffi fine_ingresso numero_massimo)
set(versione_c_informativi_esponenti oltre_32_bit due_sessantadue due_sessantatre due_settanta
    cubo_sotto_il_limite cubo_oltre_il_limite base_massima_al_quadrato base_massima)
set(versione_c_informativi_somma_numeri somma_oltre_32_bit somma_sotto_32_bit file_vuoto solo_spazi parola segno_solo)
# A numbers file that cannot be read, and a full disk, are made on POSIX only.
if(NOT CMAKE_CROSSCOMPILING)
    list(APPEND versione_c_informativi_somma_numeri cartella_illeggibile)
    set(versione_c_informativi_scrivi_leggi_numeri disco_pieno)
endif()

get_property(programmi GLOBAL PROPERTY PROGRAMMI)
foreach(programma ${programmi})
    set(versione versione_c_${programma})
    add_executable(${versione} ${PROJECT_SOURCE_DIR}/versioni_c/${programma}.c)
    set_target_properties(${versione} PROPERTIES OUTPUT_NAME ${programma}
        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/versioni_c
        C_STANDARD 11 C_STANDARD_REQUIRED ON C_EXTENSIONS OFF)
    if(NOT MSVC)
        target_compile_options(${versione} PRIVATE -Wall -Wextra -Wpedantic
                               $<$<BOOL:${AVVISI_COME_ERRORI}>:-Werror>)
    endif()

    casi_noti(${programma} ${versione_c_informativi_${programma}})
    set(informativi)
    foreach(caso ${versione_c_informativi_${programma}})
        list(APPEND informativi --caso=${caso})
    endforeach()
    if(CMAKE_CROSSCOMPILING)
        # The programs of a package, tested where it was unpacked, are tested
        # with nothing built: the C versions, which no package holds built,
        # are not.
        if(PROGRAMMI_WINDOWS)
            continue()
        endif()
        set(verifica_c ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:verifica> ${programma} $<TARGET_FILE:${versione}>)
        add_test(NAME ${programma}.versione_c_windows COMMAND ${verifica_c})
        set(prove ${programma}.versione_c_windows)
        if(informativi)
            add_test(NAME ${programma}.versione_c_windows_informativi COMMAND ${verifica_c} ${informativi} --tutti)
            list(APPEND prove ${programma}.versione_c_windows_informativi)
        endif()
        set_tests_properties(${prove} PROPERTIES TIMEOUT 300)
    else()
        set(verifica_c verifica ${programma} $<TARGET_FILE:${versione}>)
        add_test(NAME ${programma}.versione_c COMMAND ${verifica_c})
        add_test(NAME ${programma}.versione_c_tutto_insieme COMMAND ${verifica_c} --ingresso=tutto)
        if(informativi)
            add_test(NAME ${programma}.versione_c_informativi COMMAND ${verifica_c} ${informativi} --tutti)
        endif()
    endif()
endforeach()

# At a terminal, as a student runs them (strumenti/terminale.cpp): a question
# is on the screen before its answer is typed, though printf wrote no newline
# after it; the end of the input ends the program at the next question; the
# pause written in C waits for Enter and ends with it.
if(NOT CMAKE_CROSSCOMPILING)
    function(versione_c_terminale programma caso)
        add_test(NAME ${programma}.versione_c_terminale_${caso}
                 COMMAND terminale --programma=$<TARGET_FILE:versione_c_${programma}> --caso=${caso} ${ARGN})
    endfunction()
    versione_c_terminale(quattro_in_fila primo_prompt "--schermo=###\\r\\nGIOCATORE 1 => Inserisci colonna (0-6): ")
    versione_c_terminale(tabelline primo_prompt "--schermo=Inserire un numero intero N: ")
    versione_c_terminale(ordina_tre fine_due_volte "--schermo=Inserisci il primo numero intero: "
                         "--risposte=Inserisci il secondo numero intero: ")
    versione_c_terminale(ordina_tre pausa_invio --risposte=1\\n2\\n3\\n "--schermo=3, 2, 1 \\r\\n\\r\\n")
    versione_c_terminale(grafico_vendite pausa_invio --risposte=1\\n2\\n3\\n4\\n5\\n6\\n "--schermo=1 mese fa: *\\r\\n")
endif()
