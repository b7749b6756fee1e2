# chromium.cmake - included by the tests that open a page in headless Chromium:
# sets opzioni_chromium, the browser's options, with a fresh profile in the
# folder PROVA/profilo (made here) and no sandbox for root, who cannot have
# one.
file(REMOVE_RECURSE ${PROVA})
file(MAKE_DIRECTORY ${PROVA}/profilo)
set(opzioni_chromium --headless --disable-gpu --no-first-run --disable-background-networking
    --disable-component-update --disable-sync --user-data-dir=${PROVA}/profilo
    --allow-file-access-from-files)
execute_process(COMMAND id -u OUTPUT_VARIABLE utente OUTPUT_STRIP_TRAILING_WHITESPACE)
if(utente STREQUAL "0")
    list(APPEND opzioni_chromium --no-sandbox)
endif()
