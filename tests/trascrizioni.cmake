# Transcript tests: every case of tests/casi/ (the rows' grammar is in
# casi/righe.cmake) becomes the test <program>.<case>, which the runner of
# ${comando_trascrizione} runs from the file of cases the checker reads,
# written once at configure. The rows of the test tools' own programs,
# which no package holds, are read here, into this folder.
#
# The including folder sets comando_trascrizione: the runner and the options
# that every case of its build shares.
casi_leggi(${CMAKE_CURRENT_BINARY_DIR}/casi prova_pausa)
get_property(casi_nomi GLOBAL PROPERTY CASI_NOMI)
foreach(caso_intero ${casi_nomi})
    string(REGEX MATCH "^[^.]+" programma ${caso_intero})
    string(LENGTH ${programma} lunghezza)
    string(SUBSTRING ${caso_intero} ${lunghezza} -1 nome)
    string(SUBSTRING ${nome} 1 -1 nome)
    get_property(file_casi GLOBAL PROPERTY CASI_FILE_${programma})
    add_test(NAME ${caso_intero}
             COMMAND ${comando_trascrizione} --programma=$<TARGET_FILE:${programma}> --casi=${file_casi} --caso=${nome})
endforeach()
# The openings, for the rows at the edge of the process that build on them.
get_property(programmi_con_casi GLOBAL PROPERTY PROGRAMMI)
foreach(programma ${programmi_con_casi} prova_pausa)
    get_property(apertura_${programma} GLOBAL PROPERTY CASI_APERTURA_${programma})
endforeach()
