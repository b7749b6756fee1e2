# Transcript tests: every case of tests/casi/ (the rows' grammar is in
# casi/righe.cmake) becomes the test <program>.<case>, which the runner of
# ${comando_trascrizione} runs from the file of cases written here, the one
# the checker reads.
#
# The including folder sets comando_trascrizione: the runner and the options
# that every case of its build shares.
set(casi_per_le_prove ON)
file(GLOB elenchi_di_casi CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/casi/*.cmake)
set(programmi_dei_casi "")
foreach(elenco ${elenchi_di_casi})
    get_filename_component(nome ${elenco} NAME_WE)
    # A file of rows that others include, not a program's own.
    if(NOT nome STREQUAL "cinque_parole")
        list(APPEND programmi_dei_casi ${nome})
    endif()
endforeach()
casi_leggi(${CMAKE_CURRENT_BINARY_DIR}/casi ${programmi_dei_casi})
set(casi_per_le_prove OFF)
