# The console helpers' pause, seen between two reads, in a test program of its
# own beside the test tools.
add_executable(prova_pausa ${CMAKE_CURRENT_LIST_DIR}/../prova_pausa.cpp)
target_link_libraries(prova_pausa PRIVATE console opzioni)
set_target_properties(prova_pausa PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)

# The test program writes nothing of its own before its first read.
apertura(prova_pausa [[]])
string(REPEAT "0123456789" 3000 cifre)

# The pause takes just the character after the last read, however long the input; every character left is written back after it.
caso(prova_pausa tasto_preso [[ab c\n]] [[aPremere un tasto per continuare . . . \nc\n]] 1)
caso(prova_pausa ingresso_lungo "ab${cifre}" [[aPremere un tasto per continuare . . . \n]] "${cifre}" [[\n]] 1)

# Nothing left for the pause: it still ends, and so does the input.
caso(prova_pausa nessun_tasto [[a]] [[aPremere un tasto per continuare . . . \n\n]] 1)

# On a terminal, the pause gives the terminal back as soon as its key is
# taken, not only when the program ends: the next question is typed as usual.
if(NOT CMAKE_CROSSCOMPILING)
    prova_terminale(prova_pausa pausa_poi_domanda --risposte=a\\n --atteso=a)
    # Ctrl-Z as the pause's key is typed, a hundred runs.
    prova_terminale(prova_pausa pausa_fermata_al_tasto --risposte=a\\n --atteso=a)
endif()
