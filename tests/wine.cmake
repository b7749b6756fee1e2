# The transcript tests of the Windows build: every case runs its Windows
# program under Wine (CMAKE_CROSSCOMPILING_EMULATOR), driven by the runner of
# a native build, which reads the output as a Windows console writes it (see
# --console-windows in trascrizione.cpp).
set(TRASCRIZIONE_NATIVA ${PROJECT_SOURCE_DIR}/build/tests/trascrizione CACHE FILEPATH
    "The transcript runner of a native build of the project")
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    message(FATAL_ERROR "The Windows programs run under Wine, which was not found")
endif()

set(comando_trascrizione ${TRASCRIZIONE_NATIVA} --emulatore=${CMAKE_CROSSCOMPILING_EMULATOR}
    --console-windows)
include(trascrizioni.cmake)

# The cases share one Wine prefix in the build folder, made before the first
# of them so that cases running side by side do not race to make it.
set(ambiente WINEPREFIX=${CMAKE_CURRENT_BINARY_DIR}/wine WINEDEBUG=-all)
get_property(casi DIRECTORY PROPERTY TESTS)
add_test(NAME wine.prefisso
         COMMAND ${CMAKE_COMMAND} -E env ${ambiente} WINEDLLOVERRIDES=mscoree,mshtml=
                 ${CMAKE_CROSSCOMPILING_EMULATOR} wineboot --init)
set_tests_properties(wine.prefisso PROPERTIES FIXTURES_SETUP wine)
set_tests_properties(${casi} PROPERTIES FIXTURES_REQUIRED wine ENVIRONMENT "${ambiente}")
