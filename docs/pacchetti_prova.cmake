# pacchetti_prova.cmake - the two packages' contents, as the components of the
# build PROVE install them into the fresh folder CARTELLA: the students' one
# (programmi, studenti and guida_studenti) holds LEGGIMI.txt, every program of
# PROGRAMMI (a list joined by commas), the page console.html that runs them in
# the browser and the students' edition of the guide, PAGINA_STUDENTI (a path
# in the install), which its LEGGIMI.txt names, and no source, nor any other
# document; the teachers' one, the full install, holds a LEGGIMI.txt that
# names the guide's page PAGINA and the students' edition, files there.
file(REMOVE_RECURSE ${CARTELLA})
foreach(componente programmi studenti guida_studenti)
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
get_filename_component(cartella_studenti ${PAGINA_STUDENTI} DIRECTORY)
foreach(file ${vietati})
    if(NOT file MATCHES "^${cartella_studenti}/(guida_studenti\\.(html|md)|schede/[a-z_]+\\.html)$")
        string(APPEND errori "the students' package holds ${file}\n")
    endif()
endforeach()
file(READ ${CARTELLA}/studenti/LEGGIMI.txt leggimi)
string(FIND "${leggimi}" "${PAGINA_STUDENTI}" dove)
if(dove EQUAL -1)
    string(APPEND errori "the students' LEGGIMI.txt does not name ${PAGINA_STUDENTI}\n")
elseif(NOT EXISTS ${CARTELLA}/studenti/${PAGINA_STUDENTI})
    string(APPEND errori "the students' LEGGIMI.txt names ${PAGINA_STUDENTI}, which is not installed\n")
endif()
if(leggimi MATCHES "pacchetto degli insegnanti")
    string(APPEND errori "the students' LEGGIMI.txt still sends them to the teachers' package\n")
endif()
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
foreach(pagina ${PAGINA} ${PAGINA_STUDENTI})
    string(FIND "${leggimi}" "${pagina}" dove)
    if(dove EQUAL -1)
        string(APPEND errori "the teachers' LEGGIMI.txt does not name ${pagina}\n")
    elseif(NOT EXISTS ${CARTELLA}/${pagina})
        string(APPEND errori "the teachers' LEGGIMI.txt names ${pagina}, which is not installed\n")
    endif()
endforeach()
if(errori)
    message(FATAL_ERROR "${errori}")
endif()
