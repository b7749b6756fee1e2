# installazione.cmake - what `cmake --install` puts in place, and the package
# CPack makes of the same (`cmake --build <build folder> --target package`).
#
# Elsewhere than on Windows the install has the usual layout, the programs in
# bin/ and the documents in share/doc/<project>/, and the package is a .tar.gz
# of it. For Windows the install is one folder, as a student unpacks it: the
# programs beside LEGGIMI.txt, which tells in Italian how to start them from
# the Command Prompt and the rules a student meets; the package is a ZIP of it.
#
# Both carry the guide, docs/guida.md, and the programs' sources (the .cpp and
# .h files of every program's folder and of console/), laid out as in the
# repository, so that a teacher can read the code with the class and every
# relative link of the guide, ../<folder>/<file>.cpp, leads to its file.
# Only the programs are installed, never the test tools.
include(GNUInstallDirs)

# Each package is named <project>-<version>-<system> and holds one folder of
# the same name.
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

get_property(programmi GLOBAL PROPERTY PROGRAMMI)
set(cartelle_sorgenti ${PROJECT_SOURCE_DIR}/console)
foreach(programma ${programmi})
    get_target_property(cartella ${programma} SOURCE_DIR)
    list(APPEND cartelle_sorgenti ${cartella})
endforeach()
list(REMOVE_DUPLICATES cartelle_sorgenti)

# documenti(<folder>): the guide and the sources, in <folder> of the install.
function(documenti destinazione)
    install(FILES ${PROJECT_SOURCE_DIR}/docs/guida.md DESTINATION ${destinazione}/docs)
    install(DIRECTORY ${cartelle_sorgenti} DESTINATION ${destinazione}
            FILES_MATCHING PATTERN "*.cpp" PATTERN "*.h")
endfunction()

if(WIN32)
    install(TARGETS ${programmi} RUNTIME DESTINATION .)
    documenti(.)

    set(leggimi ${CMAKE_CURRENT_LIST_DIR}/LEGGIMI.txt.in)
    file(READ ${leggimi} testo_leggimi)
    foreach(programma ${programmi})
        if(NOT testo_leggimi MATCHES "\n  ${programma} ")
            message(FATAL_ERROR "${programma} has no line in the program list of ${leggimi}")
        endif()
    endforeach()
    # Notepad and the TYPE command want CR LF line ends.
    configure_file(${leggimi} ${CMAKE_BINARY_DIR}/LEGGIMI.txt @ONLY NEWLINE_STYLE CRLF)
    install(FILES ${CMAKE_BINARY_DIR}/LEGGIMI.txt DESTINATION .)
else()
    install(TARGETS ${programmi} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
    documenti(${CMAKE_INSTALL_DOCDIR})
endif()

include(CPack)
