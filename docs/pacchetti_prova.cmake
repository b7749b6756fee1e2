# pacchetti_prova.cmake - the two packages' contents, as the components of the
# build PROVE install them into the fresh folder CARTELLA: the students' one
# (programmi and studenti) holds LEGGIMI.txt, every program of PROGRAMMI (a
# list joined by commas) and the page console.html that runs them in the
# browser, and neither the guide nor a source; the teachers' one, the
# full install, holds a LEGGIMI.txt that names the guide's page PAGINA (a path
# in the install), a file there.
file(REMOVE_RECURSE ${CARTELLA})
foreach(componente programmi studenti)
    execute_process(COMMAND ${CMAKE_COMMAND} --install ${PROVE} --prefix ${CARTELLA}/studenti
                            --component ${componente}
                    OUTPUT_QUIET RESULT_VARIABLE esito)
    if(NOT esito EQUAL 0)
        message(FATAL_ERROR "cmake --install ${PROVE} --component ${componente} failed")
    endif()
endforeach()
set(errori "")
file(GLOB_RECURSE vietati RELATIVE ${CARTELLA}/studenti
     ${CARTELLA}/studenti/*.cpp ${CARTELLA}/studenti/*.h ${CARTELLA}/studenti/*.md
     ${CARTELLA}/studenti/*.html)
# Among the pages, the one that runs the programs in the browser is theirs.
list(FILTER vietati EXCLUDE REGEX "(^|/)web/console\\.html$")
foreach(file ${vietati})
    string(APPEND errori "the students' package holds ${file}\n")
endforeach()
string(REPLACE "," ";" PROGRAMMI "${PROGRAMMI}")
foreach(programma ${PROGRAMMI} LEGGIMI.txt console.html)
    file(GLOB_RECURSE trovato ${CARTELLA}/studenti/${programma} ${CARTELLA}/studenti/*/${programma})
    if(NOT trovato)
        string(APPEND errori "the students' package has no ${programma}\n")
    endif()
endforeach()

set(CARTELLA ${CARTELLA}/docenti)
include(${CMAKE_CURRENT_LIST_DIR}/installa_prove.cmake)
file(READ ${CARTELLA}/LEGGIMI.txt leggimi)
string(FIND "${leggimi}" "${PAGINA}" dove)
if(dove EQUAL -1)
    string(APPEND errori "the teachers' LEGGIMI.txt does not name ${PAGINA}\n")
elseif(NOT EXISTS ${CARTELLA}/${PAGINA})
    string(APPEND errori "the teachers' LEGGIMI.txt names ${PAGINA}, which is not installed\n")
endif()
if(errori)
    message(FATAL_ERROR "${errori}")
endif()
