# The transcript tests of the Windows build: every case runs its Windows
# program under Wine (CMAKE_CROSSCOMPILING_EMULATOR), driven by the runner of
# a native build, which reads the output as a Windows console writes it (see
# --console-windows in trascrizione.cpp).
set(TRASCRIZIONE_NATIVA ${PROJECT_SOURCE_DIR}/build/tests/trascrizione CACHE FILEPATH
    "The transcript runner of a native build of the project")
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    message(FATAL_ERROR "The tests run the Windows programs under Wine, which was not found: "
                        "install it, or configure with -DBUILD_TESTING=OFF to build the programs only")
endif()
if(NOT EXISTS ${TRASCRIZIONE_NATIVA})
    message(WARNING "The tests need ${TRASCRIZIONE_NATIVA}: build the native preset first "
                    "(predefinito for windows, ci for ci-windows)")
endif()

set(comando_trascrizione ${TRASCRIZIONE_NATIVA} --emulatore=${CMAKE_CROSSCOMPILING_EMULATOR}
    --console-windows)
include(trascrizioni.cmake)

# What only Windows does with its input, in cases of quattro_in_fila (its opening is declared in casi/).

# Ctrl-Z (0x1A) ends the input of a console, or of a text-mode file, wherever it stands, as the end of input does.
caso(quattro_in_fila ctrl_z_subito [[\x1a0 0 1 1 2 2 3\n]] [[\n]] 1)
caso(quattro_in_fila ctrl_z_dopo_una_mossa [[0\r\n\x1a\r\n0\r\n]]
    [[\n 0 0 0 0 0 0 0\n 0 0 0 0 0 0 0\n 0 0 0 0 0 0 0\n 0 0 0 0 0 0 0\n 0 0 0 0 0 0 0\n 1 0 0 0 0 0 0\n]]
    [[GIOCATORE 2 => Inserisci colonna (0-6): \n]] 1)

# A whole match typed with CR LF line ends, as a file written on Windows has.
caso(quattro_in_fila righe_crlf [[0\r\n0\r\n1\r\n1\r\n2\r\n2\r\n3\r\n]] COME vittoria_riga 0)

# The cases share one Wine prefix in the build folder, made before the first
# of them so that cases running side by side do not race to make it.
set(ambiente WINEPREFIX=${CMAKE_CURRENT_BINARY_DIR}/wine WINEDEBUG=-all)
get_property(casi DIRECTORY PROPERTY TESTS)
add_test(NAME wine.prefisso
         COMMAND ${CMAKE_COMMAND} -E env ${ambiente} WINEDLLOVERRIDES=mscoree,mshtml=
                 ${CMAKE_CROSSCOMPILING_EMULATOR} wineboot --init)
set_tests_properties(wine.prefisso PROPERTIES FIXTURES_SETUP wine)
set_tests_properties(${casi} PROPERTIES FIXTURES_REQUIRED wine ENVIRONMENT "${ambiente}")
