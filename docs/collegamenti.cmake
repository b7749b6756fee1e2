# collegamenti.cmake - installs the build PROVE into the fresh folder CARTELLA
# and checks with the tool DOCUMENTI that every relative link of every .md
# file there leads to a file of the install.
include(${CMAKE_CURRENT_LIST_DIR}/installa_prove.cmake)
execute_process(COMMAND ${DOCUMENTI} --collegamenti=${CARTELLA} RESULT_VARIABLE esito)
if(NOT esito EQUAL 0)
    message(FATAL_ERROR "a link of the installed documents leads to nothing")
endif()
