# pagina.cmake - the editions of the guide, made at build time from the one
# docs/guida.md by pandoc, read as GitHub's Markdown (so that its headings get
# the anchors that the guide's own links name), through the filter
# edizioni.lua:
#   pagina/guida.html            the teachers' page: every exercise's source as
#                                a numbered listing, the sessions with the typed
#                                answers in bold;
#   pagina/guida_studenti.html   the students' edition, and the same as
#   pagina/guida_studenti.md     Markdown: no source and no teachers' part;
#   pagina/schede/<program>.html one printable sheet for each exercise.
# The pages have the guide's first heading as their title, the styles inline
# (stile.html.in, with the print rules: A4, each exercise on a new page) and no
# HTML comment (senza_commenti.lua); the two guides a table of contents.
# Where pandoc is missing, nothing is made, and configuring says so. Sets
# pagina_guida, pagine_studenti (the students' guide in both forms) and
# schede_studenti (the sheets), and the target pagina_guida, when they are made.
find_program(PANDOC pandoc)
if(NOT PANDOC)
    message(STATUS "pandoc not found: the guide's web page, docs/guida.html, is not made "
                   "(on Debian: apt-get install pandoc)")
    return()
endif()

# Each exercise starts a new page when printed: its section is the heading
# "## <program>", whose anchor is the program's name (a heading of the first
# level, in the page).
get_property(programmi_pagina GLOBAL PROPERTY PROGRAMMI)
list(TRANSFORM programmi_pagina PREPEND "#" OUTPUT_VARIABLE ESERCIZI)
list(JOIN ESERCIZI ", " ESERCIZI)
set(stile_pagina ${PROJECT_BINARY_DIR}/pagina/stile.html)
configure_file(${CMAKE_CURRENT_LIST_DIR}/stile.html.in ${stile_pagina} @ONLY)

# What the pages are made of: the guide, the filters, the style, and the
# sources and session files that the filter reads.
set(guida_pagina ${CMAKE_CURRENT_LIST_DIR}/guida.md)
set(filtri --lua-filter=${CMAKE_CURRENT_LIST_DIR}/edizioni.lua
           --lua-filter=${CMAKE_CURRENT_LIST_DIR}/senza_commenti.lua)
set(dipendenze ${guida_pagina} ${CMAKE_CURRENT_LIST_DIR}/edizioni.lua
               ${CMAKE_CURRENT_LIST_DIR}/senza_commenti.lua ${stile_pagina})
foreach(programma ${programmi_pagina})
    get_target_property(cartella ${programma} SOURCE_DIR)
    file(GLOB sorgenti_pagina ${cartella}/*.cpp ${cartella}/*.h)
    list(APPEND dipendenze ${sorgenti_pagina})
endforeach()
file(GLOB versioni_c_pagina ${PROJECT_SOURCE_DIR}/versioni_c/*.c)
list(APPEND dipendenze ${versioni_c_pagina})
file(STRINGS ${guida_pagina} righe_pagina REGEX "^<!-- sessione: .* -->$")
foreach(riga ${righe_pagina})
    string(REGEX REPLACE "^<!-- sessione: (.*) -->$" "\\1" sessione "${riga}")
    list(APPEND dipendenze ${PROJECT_SOURCE_DIR}/${sessione})
endforeach()
list(REMOVE_DUPLICATES dipendenze)
set(html --from=gfm --to=html5 --standalone --include-in-header=${stile_pagina} --metadata=lang:it)
set(indice --toc --toc-depth=1 --metadata=toc-title:Indice)

set(pagina_guida ${PROJECT_BINARY_DIR}/pagina/guida.html)
set(pagine_studenti ${PROJECT_BINARY_DIR}/pagina/guida_studenti.html ${PROJECT_BINARY_DIR}/pagina/guida_studenti.md)
set(schede_studenti "")
set(comandi_schede "")
foreach(programma ${programmi_pagina})
    set(scheda ${PROJECT_BINARY_DIR}/pagina/schede/${programma}.html)
    list(APPEND schede_studenti ${scheda})
    list(APPEND comandi_schede COMMAND ${PANDOC} ${html} ${filtri} --metadata=scheda:${programma}
                                       --output=${scheda} ${guida_pagina})
endforeach()
add_custom_command(
    OUTPUT ${pagina_guida} ${pagine_studenti} ${schede_studenti}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/pagina/schede
    COMMAND ${PANDOC} ${html} ${indice} ${filtri} --metadata=edizione:docenti
            --output=${pagina_guida} ${guida_pagina}
    COMMAND ${PANDOC} ${html} ${indice} ${filtri} --metadata=edizione:studenti
            --output=${PROJECT_BINARY_DIR}/pagina/guida_studenti.html ${guida_pagina}
    COMMAND ${PANDOC} --from=gfm --to=gfm ${filtri} --metadata=edizione:studenti
            --output=${PROJECT_BINARY_DIR}/pagina/guida_studenti.md ${guida_pagina}
    ${comandi_schede}
    DEPENDS ${dipendenze}
    COMMENT "Making the guide's editions: guida.html, guida_studenti.html and .md, the exercises' sheets"
    VERBATIM)
add_custom_target(pagina_guida ALL DEPENDS ${pagina_guida} ${pagine_studenti} ${schede_studenti})
