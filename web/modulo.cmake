# modulo.cmake - a program linked as a WebAssembly module for the page: the
# addresses of the console's waiting area and of its size exported, and
# wasm-opt run after the link, in place, so that the module can wait for its
# input (asyncify on fd_read, the one import that waits) and is as small as
# it gets.
function(modulo_web nome)
    target_link_options(${nome} PRIVATE -Wl,--export=areaAttesa -Wl,--export=dimensioneAreaAttesa)
    add_custom_command(TARGET ${nome} POST_BUILD
        COMMAND ${WASM_OPT} --asyncify --pass-arg=asyncify-imports@wasi_snapshot_preview1.fd_read
                -Oz --strip-debug $<TARGET_FILE:${nome}> -o $<TARGET_FILE:${nome}>
        VERBATIM)
endfunction()
