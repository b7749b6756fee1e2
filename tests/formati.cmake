# The formats of console.h checked by the compiler, as printf's are: each
# call below is compiled alone, with no warning asked for on the command
# line, and must compile or be refused as its row says. Run as
#   cmake -DCOMPILATORE=<c++> -DCONSOLE=<console folder> -DCARTELLA=<work folder> -P formati.cmake
cmake_minimum_required(VERSION 3.22)

set(accettati
    "scriviTesto(\"%lld x %lld=%lld\\n\", lungo, lungo, lungo * lungo)"
    "scriviTesto(\"%d|%2d|%s|%.2f\\n\", corto, corto, parola, reale)"
    "scriviRiga(\"%lld\", lungo)"
    "corto = chiediIntero(1, 10, \"%d <max %lld>: \", corto, lungo)"
    "corto = chiediIntero(\"%s: \", parola)"
    "reale = chiediReale(\"%d giudice: \", corto)"
    "std::printf(\"%lld\", lungo)")
set(rifiutati
    # A 64-bit value for %d, wherever a format is taken.
    "scriviTesto(\"%d \", lungo)"
    "scriviRiga(\"Somma=%d\", lungo)"
    "corto = chiediIntero(1, 10, \"%d: \", lungo)"
    "corto = chiediIntero(\"%2d: \", lungo)"
    "reale = chiediReale(\"%d: \", lungo)"
    "std::printf(\"%d\", lungo)"
    # Other kinds, and a value too many or too few.
    "scriviTesto(\"%lld \", corto)"
    "scriviTesto(\"%d\", parola)"
    "scriviTesto(\"%s\", corto)"
    "scriviTesto(\"%.2f\", corto)"
    "scriviTesto(\"%d %d\", corto)"
    "scriviTesto(\"%d\", corto, corto)"
    "scriviTesto(\"fine\", corto)")

file(MAKE_DIRECTORY ${CARTELLA})
set(errori "")
set(numero 0)
foreach(elenco accettati rifiutati)
    foreach(chiamata ${${elenco}})
        math(EXPR numero "${numero} + 1")
        set(sorgente ${CARTELLA}/caso_${numero}.cpp)
        file(WRITE ${sorgente} "#include \"console.h\"\n\nint main()\n{\n"
             "    long long lungo = 1;\n    int corto = 1;\n    float reale = 1;\n    char parola[4] = \"ab\";\n"
             "    ${chiamata};\n    return corto + static_cast<int>(lungo + reale) + parola[0];\n}\n")
        execute_process(COMMAND ${COMPILATORE} -std=c++17 -fsyntax-only -I${CONSOLE} ${sorgente}
                        RESULT_VARIABLE esito OUTPUT_VARIABLE uscita ERROR_VARIABLE uscita)
        if(elenco STREQUAL "accettati" AND NOT esito EQUAL 0)
            string(APPEND errori "refused, but fits its format: ${chiamata}\n${uscita}\n")
        elseif(elenco STREQUAL "rifiutati" AND (esito EQUAL 0 OR NOT uscita MATCHES "format"))
            string(APPEND errori "not refused for its format: ${chiamata}\n${uscita}\n")
        endif()
    endforeach()
endforeach()
if(errori)
    message(FATAL_ERROR "${errori}")
endif()
