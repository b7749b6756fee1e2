# pagina_nel_browser.cmake - opens the guide's web page in headless Chromium
# and checks it as the browser shows it: its language, its table of contents,
# every in-page anchor and every relative link, no Markdown mark and no
# comment left in its text, and a new page for each exercise when printed.
#   PAGINA     the page, inside the installed or unpacked folder
#   CARTELLA   that folder: every relative link must lead to a file in it
#   PROGRAMMI  the programs, one section each (a list joined by commas)
#   CHROMIUM   the browser; empty when it was not found
#   PROVA      a folder for the probe page and the browser's profile
#   PROVE      optional: a build, installed first into the fresh CARTELLA
if(NOT CHROMIUM)
    message("chromium not found: the guide's web page is not tested in a browser (on Debian: apt-get install chromium)")
    return()
endif()
if(DEFINED PROVE)
    include(${CMAKE_CURRENT_LIST_DIR}/installa_prove.cmake)
endif()
if(NOT EXISTS ${PAGINA})
    message(FATAL_ERROR "${PAGINA} does not exist")
endif()
get_filename_component(CARTELLA ${CARTELLA} REALPATH)
get_filename_component(PAGINA ${PAGINA} REALPATH)

include(${CMAKE_CURRENT_LIST_DIR}/chromium.cmake)
set(URL_PAGINA file://${PAGINA})
string(REPLACE "," ";" PROGRAMMI "${PROGRAMMI}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/pagina_nel_browser.html.in ${PROVA}/prova.html @ONLY)

execute_process(COMMAND ${CHROMIUM} ${opzioni_chromium} --dump-dom file://${PROVA}/prova.html
                OUTPUT_VARIABLE pagina ERROR_VARIABLE avvisi RESULT_VARIABLE esito TIMEOUT 120)
file(REMOVE_RECURSE ${PROVA}/profilo)
if(NOT esito EQUAL 0 OR NOT pagina MATCHES "<pre id=\"esito\">([^<]*)</pre>")
    message(FATAL_ERROR "chromium did not show the probe page (status ${esito}):\n${avvisi}")
endif()
string(REPLACE "&amp;" "&" risultato "${CMAKE_MATCH_1}")
string(REPLACE "&lt;" "<" risultato "${risultato}")
string(REPLACE "&gt;" ">" risultato "${risultato}")
if(NOT risultato MATCHES "\nEND\n$")
    message(FATAL_ERROR "the probe did not finish:\n${risultato}")
endif()

string(REPLACE "\n" ";" righe "${risultato}")
set(errori "")
set(file_controllati 0)
foreach(riga ${righe})
    if(riga MATCHES "^FILE file://(.*)$")
        set(bersaglio ${CMAKE_MATCH_1})
        math(EXPR file_controllati "${file_controllati} + 1")
        file(RELATIVE_PATH relativo ${CARTELLA} ${bersaglio})
        if(relativo MATCHES "^\\.\\./" OR NOT EXISTS ${bersaglio})
            string(APPEND errori "a link leads to ${bersaglio}, which is not a file of ${CARTELLA}\n")
        endif()
    elseif(riga MATCHES "^FILE ")
        string(APPEND errori "a relative link leads outside the local files: ${riga}\n")
    elseif(riga MATCHES "^LINKS ")
        set(collegamenti ${riga})
    elseif(NOT riga STREQUAL "END" AND NOT riga STREQUAL "")
        string(APPEND errori "${riga}\n")
    endif()
endforeach()
if(errori)
    message(FATAL_ERROR "${PAGINA}, as chromium shows it:\n${errori}")
endif()
message("${PAGINA}: ${collegamenti}, ${file_controllati} of them to files of the folder; all resolve")
