# pagina.cmake - the guide as one self-contained web page, docs/guida.html,
# made at build time from docs/guida.md by pandoc: read as GitHub's Markdown,
# so that its headings get the anchors that the guide's own links name; with
# the guide's first heading as its title, a table of contents of the headings
# below it, the styles inline (stile.html.in) and no HTML comment
# (senza_commenti.lua). Where pandoc is missing, the page is not made, and
# configuring says so. Sets pagina_guida to the page's path, and the target
# pagina_guida, when it is made.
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

set(pagina_guida ${PROJECT_BINARY_DIR}/pagina/guida.html)
add_custom_command(
    OUTPUT ${pagina_guida}
    COMMAND ${PANDOC} --from=gfm --to=html5 --standalone --shift-heading-level-by=-1 --toc --toc-depth=1
            --lua-filter=${CMAKE_CURRENT_LIST_DIR}/senza_commenti.lua
            --include-in-header=${stile_pagina}
            --metadata=lang:it --metadata=toc-title:Indice
            --output=${pagina_guida} ${CMAKE_CURRENT_LIST_DIR}/guida.md
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/guida.md ${CMAKE_CURRENT_LIST_DIR}/senza_commenti.lua ${stile_pagina}
    COMMENT "Making the guide's web page, guida.html"
    VERBATIM)
add_custom_target(pagina_guida ALL DEPENDS ${pagina_guida})
