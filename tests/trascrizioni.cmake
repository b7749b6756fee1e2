# Transcript tests. A file of cases declares once what its program writes
# first, whatever the answers (its banner, fixed lines and first prompts):
#   apertura(<program> <text>)
# and then each case is one row:
#   caso(<program> <case> INGRESSO <answers> USCITA <output>... STATO <status>
#        [OPZIONI <runner option>...])
# The expected output is the opening followed by the pieces of output, joined;
# a piece DA_CAPO stands for the opening again, where the program starts over.
# In place of USCITA and its pieces, COME <other case> expects the whole output
# of that case, from its session file or its .out file. Answers and output are
# written as bracket arguments in the runner's escapes (\n \t \r \\ \xHH; a
# semicolon must be written \x3b), or as "${name}" of such a text. A piece may
# begin with -- and may hold [; none may be one of the five keywords.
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

function(caso programma nome)
    if(NOT DEFINED apertura_${programma})
        message(FATAL_ERROR "caso(${programma} ${nome}): no apertura(${programma} ...) before it")
    endif()
    cmake_parse_arguments(PARSE_ARGV 2 caso "" "INGRESSO;COME;STATO" "USCITA;OPZIONI")
    # The texts are taken one argument at a time, never from a list: a list
    # joins the arguments that follow an unbalanced [ into one.
    set(parole_chiave INGRESSO USCITA COME STATO OPZIONI)
    set(parola "")
    set(ingresso "")
    set(risposte 0)
    set(uscita "${apertura_${programma}}")
    set(opzioni "")
    set(numero_opzioni 0)
    math(EXPR ultimo "${ARGC} - 1")
    foreach(i RANGE 2 ${ultimo})
        if(ARGV${i} IN_LIST parole_chiave)
            set(parola ${ARGV${i}})
            set(data_${parola} ON)
        elseif(parola STREQUAL "INGRESSO")
            set(ingresso "${ARGV${i}}")
            math(EXPR risposte "${risposte} + 1")
        elseif(parola STREQUAL "USCITA")
            if(ARGV${i} STREQUAL "DA_CAPO")
                string(APPEND uscita "${apertura_${programma}}")
            else()
                string(APPEND uscita "${ARGV${i}}")
            endif()
        elseif(parola STREQUAL "OPZIONI")
            list(APPEND opzioni "${ARGV${i}}")
            math(EXPR numero_opzioni "${numero_opzioni} + 1")
        endif()
    endforeach()
    if(caso_UNPARSED_ARGUMENTS OR NOT risposte EQUAL 1 OR NOT caso_STATO MATCHES "^[0-9]+$"
       OR (data_USCITA AND data_COME) OR NOT (data_USCITA OR data_COME)
       OR (data_COME AND NOT DEFINED caso_COME))
        message(FATAL_ERROR "caso(${programma} ${nome}): expected INGRESSO <answers>, USCITA <output>... "
                            "or COME <case>, STATO <status>, and then OPZIONI <runner option>... if any")
    endif()
    list(LENGTH opzioni n)
    if(NOT n EQUAL numero_opzioni)
        message(FATAL_ERROR "caso(${programma} ${nome}): a runner option holds [ or a semicolon, "
                            "which a list of options cannot carry: write \\x5b or \\x3b")
    endif()
    if(data_COME)
        set(uscita "")
        set(altro ${CMAKE_CURRENT_SOURCE_DIR}/files/${programma}/${caso_COME})
        if(EXISTS ${altro}.schermo)
            list(PREPEND opzioni --uscita-sessione=${altro}.schermo)
        else()
            list(PREPEND opzioni --uscita-file=${altro}.out)
        endif()
    endif()
    add_test(NAME ${programma}.${nome}
             COMMAND ${comando_trascrizione} --programma=$<TARGET_FILE:${programma}>
                     "--ingresso=${ingresso}" "--uscita=${uscita}" --stato=${caso_STATO} ${opzioni})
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
