# pacchetto.cmake - read by cpack before it makes a package, with the
# variables of CPackConfig.cmake set. PACCHETTO (cpack -D PACCHETTO=...)
# chooses the package: studenti (the programs, the students' LEGGIMI and the
# students' edition of the guide) or docenti (the programs, the teachers'
# LEGGIMI, the guide in both editions and the sources).
# Without it, as for the target package, cpack first makes the students'
# package in a run of its own, then the teachers' one.
if(NOT DEFINED PACCHETTO)
    execute_process(COMMAND ${CPACK_COMANDO_CPACK} -G ${CPACK_GENERATOR} --config ${CPACK_OUTPUT_CONFIG_FILE}
                            -D PACCHETTO=studenti
                    RESULT_VARIABLE esito)
    if(NOT esito EQUAL 0)
        message(FATAL_ERROR "the students' package could not be made")
    endif()
    set(PACCHETTO docenti)
endif()

if(PACCHETTO STREQUAL "studenti")
    set(CPACK_COMPONENTS_ALL programmi studenti guida_studenti)
elseif(PACCHETTO STREQUAL "docenti")
    set(CPACK_COMPONENTS_ALL programmi docenti guida_studenti)
else()
    message(FATAL_ERROR "PACCHETTO is studenti or docenti, not ${PACCHETTO}")
endif()
# The archive and the one folder it holds have the same name.
set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_FILE_NAME}-${PACCHETTO})
set(CPACK_ARCHIVE_FILE_NAME ${CPACK_PACKAGE_FILE_NAME})
