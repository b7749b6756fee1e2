# The transcript tests of the Windows build: every case runs its Windows
# program under Wine (CMAKE_CROSSCOMPILING_EMULATOR), driven by the runner of
# a native build, which reads the output as a Windows console writes it (see
# --console-windows in strumenti/trascrizione.cpp).
set(TRASCRIZIONE_NATIVA ${PROJECT_SOURCE_DIR}/build/tests/trascrizione CACHE FILEPATH
    "The transcript runner of a native build of the project")
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    message(FATAL_ERROR "The tests run the Windows programs under Wine, which was not found: "
                        "install it, or configure with -DBUILD_TESTING=OFF to build the programs only")
endif()

# The test tools of the native build: without them every test would be "Not
# Run", so configuring stops here and says which build to make first (for a
# folder build-<preset>, that preset; for build, predefinito).
get_filename_component(strumenti_nativi ${TRASCRIZIONE_NATIVA} DIRECTORY)
set(SCHERMO_NATIVO ${strumenti_nativi}/schermo CACHE FILEPATH
    "The screen reader of a native build of the project")
if(NOT EXISTS ${TRASCRIZIONE_NATIVA} OR NOT EXISTS ${SCHERMO_NATIVO})
    get_filename_component(build_nativa ${strumenti_nativi} DIRECTORY)
    get_filename_component(build_nativa ${build_nativa} NAME)
    if(build_nativa STREQUAL "build")
        set(preset_nativo predefinito)
    else()
        string(REGEX REPLACE "^build-" "" preset_nativo ${build_nativa})
    endif()
    message(FATAL_ERROR "The Windows tests use the test tools of the native build, and "
                        "${TRASCRIZIONE_NATIVA} is not there. Build it first:\n"
                        "  cmake --preset ${preset_nativo} && cmake --build --preset ${preset_nativo}\n"
                        "or configure with -DBUILD_TESTING=OFF to build the programs only.")
endif()

set(comando_trascrizione ${TRASCRIZIONE_NATIVA} --emulatore=${CMAKE_CROSSCOMPILING_EMULATOR}
    --console-windows)
# The programs of a package can be tested where it was unpacked: the tests of
# the programs then run those, and the tests of the test tools, which no
# package holds, are disabled.
set(PROGRAMMI_WINDOWS "" CACHE PATH
    "A folder of Windows programs, such as the unpacked ZIP, to test in place of the ones built here")
if(PROGRAMMI_WINDOWS)
    list(APPEND comando_trascrizione --cartella-programma=${PROGRAMMI_WINDOWS})
endif()

# The Windows console. Started from a terminal, a program gets from Wine a
# console drawn on that terminal, and its standard input is that console: the
# answers are typed with Enter, CLS clears the screen, and PAUSE writes the
# command processor's invitation and waits for one key. The screen reader of
# the native build types at the program and reads the screen (strumenti/schermo.cpp).
# console_windows(<program> [FINESTRA] [--domanda=<question> --risposta=<answer>]...
# [--riga=<row>]...): the answers typed at their questions, then the rows on
# the screen above the pause's invitation; the pause must wait, and the status
# be 0. Started from the command processor the program ends at the pause's
# key. Alone in its console, as after a double click, a program whose last
# act is the pause ends at that key too; with FINESTRA, a program that goes
# on after the pause then waits for one more key before its window closes.
function(console_windows programma)
    if(PROGRAMMI_WINDOWS)
        set(eseguibile ${PROGRAMMI_WINDOWS}/${programma}.exe)
    else()
        set(eseguibile $<TARGET_FILE:${programma}>)
    endif()
    set(argomenti ${ARGN})
    set(da_solo --da-solo)
    if("FINESTRA" IN_LIST argomenti)
        list(REMOVE_ITEM argomenti FINESTRA)
        set(da_solo --finestra)
    endif()
    foreach(caso console_windows:${da_solo} console_windows_da_cmd:--da-cmd)
        string(REPLACE ":" ";" caso ${caso})
        list(GET caso 0 nome)
        list(GET caso 1 avvio)
        if(avvio STREQUAL "--da-solo")
            set(avvio)
        endif()
        add_test(NAME ${programma}.${nome}
                 COMMAND ${SCHERMO_NATIVO} --emulatore=${CMAKE_CROSSCOMPILING_EMULATOR} --programma=${eseguibile}
                         --crudo ${avvio} ${argomenti} --stato=0)
        set_tests_properties(${programma}.${nome} PROPERTIES TIMEOUT 300)
    endforeach()
endfunction()

# A line after the pause: alone in its console the program keeps its window
# open until one more key.
add_executable(prova_finestra ${CMAKE_CURRENT_SOURCE_DIR}/prova_finestra.cpp)
target_link_libraries(prova_finestra PRIVATE console opzioni)
# A test fixture, not a program: beside the tests, not among the programs.
set_target_properties(prova_finestra PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
console_windows(prova_finestra FINESTRA "--riga=prima della pausa")

# grafico_vendite: the figures typed are drawn after the screen is cleared, the first on the
# bottom row.
set(dialogo)
set(cifre 3 1 4 1 5 9)
foreach(mese RANGE 1 6)
    list(POP_FRONT cifre cifra)
    list(APPEND dialogo "--domanda=Vendite di ${mese} mese fa: " --risposta=${cifra})
endforeach()
console_windows(grafico_vendite ${dialogo}
    "--riga=GRAFICO VENDITE"
    "--riga=6 mesi fa: *********"
    "--riga=5 mesi fa: *****"
    "--riga=4 mesi fa: *"
    "--riga=3 mesi fa: ****"
    "--riga=2 mesi fa: *"
    "--riga=1 mese fa: ***")

# ordina_tre: no screen clear: the whole dialogue stays on the screen, each answer echoed
# after its question.
set(regola ________________________________________________________________)
console_windows(ordina_tre
    "--domanda=Inserisci il primo numero intero: " --risposta=5
    "--domanda=Inserisci il secondo numero intero: " --risposta=2
    "--domanda=Inserisci il terzo numero intero: " --risposta=7
    --riga=${regola}
    --riga=
    "--riga=   PROGRAMMA CHE ORDINA TRE VALORI INTERI INSERITI DALL'UTENTE"
    --riga=${regola}
    --riga=
    "--riga=Inserisci il primo numero intero: 5"
    "--riga=Inserisci il secondo numero intero: 2"
    "--riga=Inserisci il terzo numero intero: 7"
    --riga=
    "--riga=L'ordine crescente dei tre numeri inseriti e': 2, 5, 7 "
    --riga=
    "--riga=L'ordine decrescente dei tre numeri inseriti e': 7, 5, 2 "
    --riga=)

# A line written just before a screen clear is on the screen before CLS
# clears it, not after.
add_executable(prova_pulizia ${CMAKE_CURRENT_SOURCE_DIR}/prova_pulizia.cpp)
target_link_libraries(prova_pulizia PRIVATE console opzioni)
set_target_properties(prova_pulizia PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
console_windows(prova_pulizia "--riga=dopo la pulizia")

include(trascrizioni.cmake)

# The reader of standard output goes: the program ends with status 1 and the
# cause told as a pipe that was cut, as on Linux (the line ends in CR LF).
set(errori_interrotta ${CMAKE_CURRENT_BINARY_DIR}/tabelline.uscita_interrotta.err)
set(tabelline_exe $<TARGET_FILE:tabelline>)
if(PROGRAMMI_WINDOWS)
    set(tabelline_exe ${PROGRAMMI_WINDOWS}/tabelline.exe)
endif()
add_test(NAME tabelline.uscita_interrotta
         COMMAND sh -c [[{ printf '2000\n5000\n' | "$1" "$2" 2>"$3"; echo $? >"$3.stato"; } | head -c 100 >/dev/null
                        test "$(cat "$3.stato")" = 1 && test "$(tr -d '\r' <"$3")" = "tabelline: errore di scrittura: pipe interrotta"]]
                 sh ${CMAKE_CROSSCOMPILING_EMULATOR} ${tabelline_exe} ${errori_interrotta})

# chcp 850, then a program, then chcp: while it runs the program sets the code
# page of its texts, and at its end the console has its own back.
add_test(NAME tabelline.pagina_di_codice
         COMMAND ${SCHERMO_NATIVO} --emulatore=${CMAKE_CROSSCOMPILING_EMULATOR} --programma=${tabelline_exe} --crudo
                 --pagina=850 "--domanda=Inserire un numero intero N: " --risposta=1
                 "--domanda=Inserire un numero intero K: " --risposta=1 --stato=0)
set_tests_properties(tabelline.pagina_di_codice PROPERTIES TIMEOUT 300)

# Standard input a socket whose other end resets the connection while the
# program waits for its third answer: the pause has nothing it can read, and
# the program ends with status 1 and the read error on standard error. Under
# Wine the wait is seen on standard output, where the third question shows.
set(ordina_tre_exe $<TARGET_FILE:ordina_tre>)
if(PROGRAMMI_WINDOWS)
    set(ordina_tre_exe ${PROGRAMMI_WINDOWS}/ordina_tre.exe)
endif()
add_test(NAME ordina_tre.pausa_presa_interrotta
         COMMAND ${strumenti_nativi}/imprevisti --emulatore=${CMAKE_CROSSCOMPILING_EMULATOR}
                 --programma=${ordina_tre_exe} --caso=presa_interrotta "--ingresso=1 2 3"
                 "--attesa-uscita=Inserisci il terzo numero intero: " --stato=1
                 "--inizio-errori=ordina_tre: errore di lettura: ")

# "ab c" from a pipe: the program reads a, the pause takes b (the command
# processor's PAUSE reads nothing from a pipe), and what is left is " c": c is
# written back after the pause's own text, and the end of input ends the
# program with status 1. Read as bytes, not through the Windows comparison,
# whose pause takes in the text after it up to the next line.
add_test(NAME prova_pausa.tasto_dal_tubo
         COMMAND sh -c [[uscita=$({ printf 'ab c\n' | "$1" "$2"; echo "stato $?"; })
                        case "$uscita" in a*". c"*"stato 1") exit 0 ;; esac
                        echo "the output after the pause is not ' c': $uscita"; exit 1]]
                 sh ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:prova_pausa>)

# The cases share one Wine prefix in the build folder, made before the first
# of them so that cases running side by side do not race to make it.
set(ambiente WINEPREFIX=${CMAKE_CURRENT_BINARY_DIR}/wine WINEDEBUG=-all)
get_property(casi DIRECTORY PROPERTY TESTS)
add_test(NAME wine.prefisso
         COMMAND ${CMAKE_COMMAND} -E env ${ambiente} WINEDLLOVERRIDES=mscoree,mshtml=
                 ${CMAKE_CROSSCOMPILING_EMULATOR} wineboot --init)
set_tests_properties(wine.prefisso PROPERTIES FIXTURES_SETUP wine)
set_tests_properties(${casi} PROPERTIES FIXTURES_REQUIRED wine ENVIRONMENT "${ambiente}")

if(PROGRAMMI_WINDOWS)
    get_property(programmi GLOBAL PROPERTY PROGRAMMI)
    foreach(caso ${casi})
        string(REGEX REPLACE "\\..*" "" programma ${caso})
        if(NOT programma IN_LIST programmi)
            set_tests_properties(${caso} PROPERTIES DISABLED TRUE)
        endif()
    endforeach()
endif()
