# The console helpers' pause, seen between two reads, in a test program of its
# own beside the test tools.
add_executable(prova_pausa ${CMAKE_CURRENT_LIST_DIR}/../prova_pausa.cpp)
target_link_libraries(prova_pausa PRIVATE console opzioni)
set_target_properties(prova_pausa PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)

# The test program writes nothing of its own before its first read.
apertura(prova_pausa [[]])
string(REPEAT "0123456789" 3000 cifre)

# The pause takes just the character after the last read, however long the input; every character left is written back after it.
caso(prova_pausa tasto_preso INGRESSO [[ab c\n]] USCITA [[aPremere un tasto per continuare . . . \nc\n]] STATO 1)
caso(prova_pausa ingresso_lungo INGRESSO "ab${cifre}" USCITA [[aPremere un tasto per continuare . . . \n]] "${cifre}" [[\n]] STATO 1)

# Nothing left for the pause: it still ends, and so does the input.
caso(prova_pausa nessun_tasto INGRESSO [[a]] USCITA [[aPremere un tasto per continuare . . . \n\n]] STATO 1)

# On a terminal, the pause gives the terminal back as soon as its key is
# taken, not only when the program ends: the next question is typed as usual.
if(NOT CMAKE_CROSSCOMPILING)
    prova_terminale(prova_pausa pausa_poi_domanda --risposte=a\\n --schermo=a)
    # Ctrl-Z as the pause's key is typed, a hundred runs.
    prova_terminale(prova_pausa pausa_fermata_al_tasto --risposte=a\\n --schermo=a)
    # Ctrl-D at the pause is the end of input for the read after it; on a
    # terminal whose end-of-input key is another, that key is, and Ctrl-D is
    # any key; so is the byte 0 where no key ends the input. At the read after the pause, Ctrl-Z and going on find the
    # terminal as it was; and the end of input there leaves the line typed
    # ahead for the shell: the terminal is given back only once.
    prova_terminale(prova_pausa pausa_fine_ingresso --risposte=a\\n --schermo=a)
    prova_terminale(prova_pausa pausa_fine_altro_tasto --risposte=a\\n --schermo=a)
    prova_terminale(prova_pausa pausa_ctrl_d_altro_tasto --risposte=a\\n --schermo=a)
    prova_terminale(prova_pausa pausa_nul_senza_fine --risposte=a\\n --schermo=a)
    prova_terminale(prova_pausa sospesa_dopo_la_pausa --risposte=a\\n --schermo=a)
    prova_terminale(prova_pausa fine_dopo_la_pausa --risposte=a\\n --schermo=a --dopo=ls\\n)
endif()
