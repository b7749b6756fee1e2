# installa_prove.cmake - included by the tests of the installed documents:
# installs the build PROVE into the fresh folder CARTELLA.
file(REMOVE_RECURSE ${CARTELLA})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${PROVE} --prefix ${CARTELLA}
                OUTPUT_QUIET RESULT_VARIABLE esito)
if(NOT esito EQUAL 0)
    message(FATAL_ERROR "cmake --install ${PROVE} failed")
endif()
