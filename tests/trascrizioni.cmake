# Transcript tests. A file of cases declares once what its program writes
# first, whatever the answers (its banner, fixed lines and first prompts):
#   apertura(<program> <text>)
# and then each case is one row:
#   caso(<program> <case> <answers> <output>... <status> [runner options])
# The expected output is the opening followed by the pieces of output, joined;
# a piece DA_CAPO stands for the opening again, where the program starts over.
# In place of the pieces, COME <other case> expects the whole output of that
# case, from its session file or its .out file. Answers and output are written
# as bracket arguments in the runner's escapes (\n \t \r \\ \xHH; a semicolon
# must be written \x3b), or as "${name}" of such a text; runner options begin
# with --.
# Long cases take their input and output from files/<program>/<case>.in and
# .out, byte for byte:
#   trascrizione_da_file(<program> <case> <status> [runner options])
# The cases that the guide shows take both from files/<program>/<case>.schermo,
# the session written as the screen shows it, its answers marked (sessione.h):
#   sessione(<program> <case> <status> [runner options])
# Each program has one; the guide's test of that program compares the two.
#
# The including folder sets comando_trascrizione: the runner and the options
# that every case of its build shares.
function(apertura programma testo)
    set(apertura_${programma} "${testo}" PARENT_SCOPE)
endfunction()

function(caso programma nome ingresso)
    if(NOT DEFINED apertura_${programma})
        message(FATAL_ERROR "caso(${programma} ${nome}): no apertura(${programma} ...) before it")
    endif()
    # Read from the end: the runner options, then the status, then the pieces.
    math(EXPR i "${ARGC} - 1")
    set(opzioni "")
    while(i GREATER 3 AND "${ARGV${i}}" MATCHES "^--")
        list(PREPEND opzioni "${ARGV${i}}")
        math(EXPR i "${i} - 1")
    endwhile()
    set(stato "${ARGV${i}}")
    if(i LESS 4 OR NOT stato MATCHES "^[0-9]+$")
        message(FATAL_ERROR "caso(${programma} ${nome}): expected <output>... <status> after the answers")
    endif()
    math(EXPR ultimo "${i} - 1")
    if(ARGV3 STREQUAL "COME")
        if(NOT ultimo EQUAL 4)
            message(FATAL_ERROR "caso(${programma} ${nome}): COME takes one case and nothing else")
        endif()
        set(uscita "")
        set(altro ${CMAKE_CURRENT_SOURCE_DIR}/files/${programma}/${ARGV4})
        if(EXISTS ${altro}.schermo)
            list(PREPEND opzioni --uscita-sessione=${altro}.schermo)
        else()
            list(PREPEND opzioni --uscita-file=${altro}.out)
        endif()
    else()
        set(uscita "${apertura_${programma}}")
        foreach(i RANGE 3 ${ultimo})
            if(ARGV${i} STREQUAL "DA_CAPO")
                string(APPEND uscita "${apertura_${programma}}")
            else()
                string(APPEND uscita "${ARGV${i}}")
            endif()
        endforeach()
    endif()
    add_test(NAME ${programma}.${nome}
             COMMAND ${comando_trascrizione} --programma=$<TARGET_FILE:${programma}>
                     "--ingresso=${ingresso}" "--uscita=${uscita}" --stato=${stato} ${opzioni})
endfunction()

function(trascrizione_da_file programma caso stato)
    set(cartella ${CMAKE_CURRENT_SOURCE_DIR}/files/${programma})
    add_test(NAME ${programma}.${caso}
             COMMAND ${comando_trascrizione} --programma=$<TARGET_FILE:${programma}>
                     --ingresso-file=${cartella}/${caso}.in --uscita-file=${cartella}/${caso}.out
                     --stato=${stato} ${ARGN})
endfunction()

function(sessione programma caso stato)
    set(file ${CMAKE_CURRENT_SOURCE_DIR}/files/${programma}/${caso}.schermo)
    add_test(NAME ${programma}.${caso}
             COMMAND ${comando_trascrizione} --programma=$<TARGET_FILE:${programma}>
                     --ingresso-sessione=${file} --uscita-sessione=${file} --stato=${stato} ${ARGN})
    set_property(GLOBAL APPEND PROPERTY SESSIONI_DELLA_GUIDA ${programma}=${file})
endfunction()

file(GLOB elenchi_di_casi CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/casi/*.cmake)
foreach(elenco ${elenchi_di_casi})
    include(${elenco})
endforeach()
