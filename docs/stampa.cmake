# stampa.cmake - the guide's editions on paper: the build PROVE is installed
# into the fresh folder CARTELLA, and headless Chromium prints each page of
# its documents folder to PDF, which pdftotext reads back (-bbox-layout) for
# the tool DOCUMENTI to check (documenti --stampa):
#   docs/guida.html           A4, nothing wider than the page, each of the
#                             PROGRAMMI starts a page, every line of the
#                             SORGENTI in the text, no heading or label of
#                             GUIDA stranded at the foot of a page;
#   docs/guida_studenti.html  the same, with no listing;
#   docs/schede/<program>.html  A4, nothing wider, at most two pages.
#   DOCUMENTI  the tool; DOCDIR  the documents' folder, from CARTELLA
#   CHROMIUM, PDFTOTEXT  empty when not found: the test then says so and ends
#   PROGRAMMI, SORGENTI  lists joined by commas
#   PROVA  a folder for the PDFs and the browser's profile
if(NOT CHROMIUM OR NOT PDFTOTEXT)
    message("chromium or pdftotext not found: the guide is not printed "
            "(on Debian: apt-get install chromium poppler-utils)")
    return()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/installa_prove.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/chromium.cmake)
set(documenti ${CARTELLA}/${DOCDIR}/docs)

set(errori "")
# stampa(<page> <options of documenti --stampa>...)
function(stampa pagina)
    get_filename_component(nome ${pagina} NAME_WE)
    set(pdf ${PROVA}/${nome}.pdf)
    execute_process(COMMAND ${CHROMIUM} ${opzioni_chromium} --no-pdf-header-footer --print-to-pdf=${pdf}
                            file://${documenti}/${pagina}
                    OUTPUT_QUIET ERROR_VARIABLE avvisi RESULT_VARIABLE esito TIMEOUT 120)
    if(NOT esito EQUAL 0 OR NOT EXISTS ${pdf})
        set(errori "${errori}chromium did not print ${pagina} (status ${esito}):\n${avvisi}\n" PARENT_SCOPE)
        return()
    endif()
    execute_process(COMMAND ${PDFTOTEXT} -bbox-layout ${pdf} ${PROVA}/${nome}.bbox RESULT_VARIABLE esito)
    execute_process(COMMAND ${DOCUMENTI} --stampa=${PROVA}/${nome}.bbox ${ARGN}
                    OUTPUT_VARIABLE resoconto RESULT_VARIABLE esito)
    message("${pagina}: ${resoconto}")
    if(NOT esito EQUAL 0)
        set(errori "${errori}${resoconto}" PARENT_SCOPE)
    endif()
endfunction()

stampa(guida.html --esercizi=${PROGRAMMI} --sorgenti=${SORGENTI} --titoli=${GUIDA})
stampa(guida_studenti.html --esercizi=${PROGRAMMI} --titoli=${GUIDA})
string(REPLACE "," ";" programmi "${PROGRAMMI}")
foreach(programma ${programmi})
    stampa(schede/${programma}.html --pagine-massime=2)
endforeach()
file(REMOVE_RECURSE ${PROVA}/profilo)
if(errori)
    message(FATAL_ERROR "${errori}")
endif()
