# installazione.cmake - what `cmake --install` puts in place, and the two
# packages CPack makes of it (`cmake --build <build folder> --target package`):
# the students' and the teachers'.
#
# The install is made of four components:
#   programmi  the eighteen programs, and whatever else a student runs beside
#              them (installed with COMPONENT programmi elsewhere too): the
#              page console.html with the programs' modules, in web/;
#   studenti   the students' LEGGIMI.txt, which names no source;
#   guida_studenti  the students' edition of the guide (docs/guida_studenti.html
#              and .md) and the exercises' sheets (docs/schede/<program>.html),
#              where pandoc is found: no source and no model solution;
#   docenti    the teachers' LEGGIMI.txt, the guide (docs/guida.md and, where
#              a renderer is found, its web page docs/guida.html), the session
#              files that the guide names and the programs' sources (the .cpp
#              and .h files of every program's folder and of console/, and
#              each program's plain C version, versioni_c/<program>.c), laid
#              out as in the repository, so that every relative link of the
#              guide, ../<folder>/<file>.cpp, leads to its file.
# The students' package holds programmi, studenti and guida_studenti, the
# teachers' programmi, docenti and guida_studenti. `cmake --install` installs
# the teachers' content: studenti is left out of a full install, as its
# LEGGIMI.txt would take the place of the teachers' one.
#
# On Windows the install is one folder, as a student unpacks it: the programs
# beside LEGGIMI.txt and the teachers' folders. Elsewhere the programs are in
# bin/, LEGGIMI.txt beside bin/ (where whoever unpacks the archive looks
# first), and the teachers' documents in share/doc/<project>/.
# Only the programs are installed, never the test tools.
include(GNUInstallDirs)

# Each package is named <project>-<version>-<system>-<studenti|docenti> and
# holds one folder of the same name.
if(WIN32)
    set(CPACK_GENERATOR ZIP)
    if(CMAKE_SIZEOF_VOID_P EQUAL 8)
        set(CPACK_SYSTEM_NAME win64)
    else()
        set(CPACK_SYSTEM_NAME win32)
    endif()
else()
    set(CPACK_GENERATOR TGZ)
    set(CPACK_SYSTEM_NAME ${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR})
endif()
set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-${CPACK_SYSTEM_NAME})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Eighteen small interactive console programs in Italian")
set(CPACK_STRIP_FILES ON)
# One archive of the chosen components, each installed on its own, so that the
# students' component, left out of a full install, is installed too.
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_COMPONENTS_ALL programmi docenti guida_studenti)
# pacchetto.cmake, read by cpack, makes both packages in one run.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/pacchetto.cmake)
set(CPACK_COMANDO_CPACK ${CMAKE_CPACK_COMMAND})

if(WIN32)
    set(cartella_programmi .)
    set(cartella_leggimi .)
    set(cartella_documenti .)
    set(guida_html "docs\\guida.html")
    set(pagina_web "web\\console.html")
    set(guida_md "docs\\guida.md")
    set(guida_studenti_html "docs\\guida_studenti.html")
    set(schede "docs\\schede")
    set(cartella_codice "")
else()
    set(cartella_programmi ${CMAKE_INSTALL_BINDIR})
    set(cartella_leggimi .)
    set(cartella_documenti ${CMAKE_INSTALL_DOCDIR})
    set(guida_html ${CMAKE_INSTALL_DOCDIR}/docs/guida.html)
    set(pagina_web ${CMAKE_INSTALL_DOCDIR}/web/console.html)
    set(guida_md ${CMAKE_INSTALL_DOCDIR}/docs/guida.md)
    set(guida_studenti_html ${CMAKE_INSTALL_DOCDIR}/docs/guida_studenti.html)
    set(schede ${CMAKE_INSTALL_DOCDIR}/docs/schede)
    set(cartella_codice ", in ${CMAKE_INSTALL_DOCDIR}")
endif()

get_property(programmi GLOBAL PROPERTY PROGRAMMI)
install(TARGETS ${programmi} RUNTIME DESTINATION ${cartella_programmi} COMPONENT programmi)

# The page console.html, where the programs run in the browser, and their
# modules (web/), made by the browser's build: the preset web or ci-web, to be
# built before this one. Both packages hold it, beside the guide's folder so
# that the guide's links, ../web/console.html?programma=<program>, lead to
# it. Without that build, a page in its place says that this install has none.
set(pagina_console "")
foreach(cartella build-web build-ci-web)
    if(NOT pagina_console AND EXISTS ${PROJECT_SOURCE_DIR}/${cartella}/pagina/console.html)
        set(pagina_console ${PROJECT_SOURCE_DIR}/${cartella}/pagina)
    endif()
endforeach()
set(PAGINA_CONSOLE "${pagina_console}" CACHE PATH "The browser's build of the page console.html (<build>/pagina), installed with the programs")
if(PAGINA_CONSOLE AND EXISTS ${PAGINA_CONSOLE}/console.html)
    install(DIRECTORY ${PAGINA_CONSOLE}/ DESTINATION ${cartella_documenti}/web COMPONENT programmi)
else()
    message(STATUS "The page console.html is not built (the preset web): the install holds a page that says so")
    install(FILES ${PROJECT_SOURCE_DIR}/web/src/assente.html DESTINATION ${cartella_documenti}/web
            RENAME console.html COMPONENT programmi)
endif()

# The sources of the programs: console/ and every program's folder.
set(cartelle_sorgenti ${PROJECT_SOURCE_DIR}/console)
foreach(programma ${programmi})
    get_target_property(cartella ${programma} SOURCE_DIR)
    list(APPEND cartelle_sorgenti ${cartella})
endforeach()
list(REMOVE_DUPLICATES cartelle_sorgenti)
install(DIRECTORY ${cartelle_sorgenti} DESTINATION ${cartella_documenti} COMPONENT docenti
        FILES_MATCHING PATTERN "*.cpp" PATTERN "*.h")

# The plain C version of every program, as a student writes it with printf
# and scanf, in versioni_c/ beside the sources.
foreach(programma ${programmi})
    set(versione_c ${PROJECT_SOURCE_DIR}/versioni_c/${programma}.c)
    if(NOT EXISTS ${versione_c})
        message(FATAL_ERROR "${programma} has no plain C version: ${versione_c} is missing")
    endif()
    install(FILES ${versione_c} DESTINATION ${cartella_documenti}/versioni_c COMPONENT docenti)
endforeach()

# The guide, its web page and the session files it names, by their paths from
# the top of the repository.
set(guida ${PROJECT_SOURCE_DIR}/docs/guida.md)
install(FILES ${guida} DESTINATION ${cartella_documenti}/docs COMPONENT docenti)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${guida})
file(STRINGS ${guida} righe_sessione REGEX "^<!-- sessione: .* -->$")
foreach(riga ${righe_sessione})
    string(REGEX REPLACE "^<!-- sessione: (.*) -->$" "\\1" sessione "${riga}")
    get_filename_component(cartella_sessione ${sessione} DIRECTORY)
    install(FILES ${PROJECT_SOURCE_DIR}/${sessione} DESTINATION ${cartella_documenti}/${cartella_sessione}
            COMPONENT docenti)
endforeach()
include(${PROJECT_SOURCE_DIR}/docs/pagina.cmake)
if(TARGET pagina_guida)
    install(FILES ${pagina_guida} DESTINATION ${cartella_documenti}/docs COMPONENT docenti)
    install(FILES ${pagine_studenti} DESTINATION ${cartella_documenti}/docs COMPONENT guida_studenti)
    install(FILES ${schede_studenti} DESTINATION ${cartella_documenti}/docs/schede COMPONENT guida_studenti)
endif()
if(NOT WIN32)
    install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${cartella_documenti} COMPONENT docenti)
endif()

# LEGGIMI.txt, one for each package: cmake/LEGGIMI.txt.in, with the parts
# that depend on the system and on the package taken from cmake/leggimi/.
set(leggimi ${CMAKE_CURRENT_LIST_DIR}/LEGGIMI.txt.in)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${leggimi})
file(READ ${leggimi} testo_leggimi)
foreach(programma ${programmi})
    if(NOT testo_leggimi MATCHES "\n  ${programma} ")
        message(FATAL_ERROR "${programma} has no line in the program list of ${leggimi}")
    endif()
endforeach()
# parte(<variable> <fragment>): the fragment cmake/leggimi/<fragment>.txt, its
# @variables@ filled, in <variable>.
function(parte variabile frammento)
    set(file_frammento ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/leggimi/${frammento}.txt)
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file_frammento})
    file(READ ${file_frammento} testo)
    string(CONFIGURE "${testo}" testo @ONLY)
    string(REGEX REPLACE "\n$" "" testo "${testo}")
    set(${variabile} "${testo}" PARENT_SCOPE)
endfunction()
if(WIN32)
    set(sistema windows)
    # Notepad and the TYPE command want CR LF line ends; the byte order mark
    # makes Notepad read UTF-8 whatever the system's code page.
    set(fine_riga CRLF)
    string(ASCII 239 187 191 segno_utf8)
else()
    set(sistema linux)
    set(fine_riga UNIX)
    set(segno_utf8 "")
endif()
foreach(pacchetto studenti docenti)
    set(CARTELLA ${CPACK_PACKAGE_FILE_NAME}-${pacchetto})
    set(GUIDA_HTML ${guida_html})
    set(PAGINA_WEB ${pagina_web})
    set(GUIDA_MD ${guida_md})
    set(GUIDA_STUDENTI_HTML ${guida_studenti_html})
    set(SCHEDE ${schede})
    set(CODICE "${cartella_codice}")
    parte(AVVIO avvio_${sistema})
    parte(CONTENUTO contenuto_${pacchetto})
    parte(FINE_INGRESSO fine_ingresso_${sistema})
    parte(VERIFICA verifica_${sistema})
    set(SEGNO_UTF8 "${segno_utf8}")
    # Filled first, then written, so that the line ends of the fragments are
    # made CR LF too.
    string(CONFIGURE "${testo_leggimi}" testo @ONLY)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/leggimi/${pacchetto}/LEGGIMI.txt CONTENT "${testo}"
         @ONLY NEWLINE_STYLE ${fine_riga})
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/leggimi/studenti/LEGGIMI.txt DESTINATION ${cartella_leggimi}
        COMPONENT studenti EXCLUDE_FROM_ALL)
install(FILES ${CMAKE_BINARY_DIR}/leggimi/docenti/LEGGIMI.txt DESTINATION ${cartella_leggimi}
        COMPONENT docenti)

include(CPack)
