cmake_minimum_required(VERSION 3.21)
# A case that cannot be started for a cause of the system, not of the
# program, is no verdict: verifica.exe ends with status 2 and its own line.
# The cause made here: a program given by a name relative to a deep folder,
# and arguments that keep verifica's command line just within Windows' 32767
# characters while the program's, which names it by its whole path, goes
# beyond them.
string(REPEAT "c" 150 profonda)
set(cartella ${CARTELLA}/${profonda})
file(REMOVE_RECURSE ${CARTELLA})
file(MAKE_DIRECTORY ${cartella})
file(COPY_FILE ${PROGRAMMA} ${cartella}/p.exe)
string(LENGTH "Z:${cartella}/p.exe" lunghezza_programma)
math(EXPR lunghezza "32767 - ${lunghezza_programma} + 10")
string(REPEAT "a" ${lunghezza} argomento)
execute_process(COMMAND ${WINE} ${VERIFICA} tabelline p.exe --caso=uno_uno -- ${argomento}
                WORKING_DIRECTORY ${cartella} OUTPUT_VARIABLE uscita ERROR_VARIABLE errori RESULT_VARIABLE stato)
file(REMOVE_RECURSE ${CARTELLA})
if(NOT stato STREQUAL "2" OR NOT uscita STREQUAL "" OR
   NOT errori MATCHES "^verifica: il caso uno_uno non si avvia: CreateProcess non riesce \\(errore [0-9]+\\)\r?\n$")
    message(FATAL_ERROR "status ${stato}\n--- report\n${uscita}--- standard error\n${errori}")
endif()
