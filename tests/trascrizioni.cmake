# Transcript tests. Each case is one call:
#   trascrizione(<program> <case> <input> <expected output> <status> [runner options])
# with input and output written as bracket arguments in the runner's escapes
# (\n \t \r \\ \xHH; a semicolon must be written \x3b), or, for long ones,
#   trascrizione_da_file(<program> <case> <status> [runner options])
# with files/<program>/<case>.in and .out taken byte for byte.
#
# The including folder sets comando_trascrizione: the runner and the options
# that every case of its build shares.
function(trascrizione programma caso ingresso uscita stato)
    add_test(NAME ${programma}.${caso}
             COMMAND ${comando_trascrizione} --programma=$<TARGET_FILE:${programma}>
                     "--ingresso=${ingresso}" "--uscita=${uscita}" --stato=${stato} ${ARGN})
endfunction()

function(trascrizione_da_file programma caso stato)
    set(cartella ${CMAKE_CURRENT_SOURCE_DIR}/files/${programma})
    add_test(NAME ${programma}.${caso}
             COMMAND ${comando_trascrizione} --programma=$<TARGET_FILE:${programma}>
                     --ingresso-file=${cartella}/${caso}.in --uscita-file=${cartella}/${caso}.out
                     --stato=${stato} ${ARGN})
endfunction()

# The console helpers' pause, seen between two reads.
add_executable(prova_pausa prova_pausa.cpp)
target_link_libraries(prova_pausa PRIVATE console opzioni)
set_target_properties(prova_pausa PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)

file(GLOB elenchi_di_casi CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/casi/*.cmake)
foreach(elenco ${elenchi_di_casi})
    include(${elenco})
endforeach()
