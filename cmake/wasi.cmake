# wasi.cmake - builds the programs to WebAssembly modules for the page
# console.html, with Debian's clang and the WASI C library:
#
#   cmake -S . -B build-web --toolchain cmake/wasi.cmake
#
# (the preset web). Each program is one module, bin/<program>.wasm, made
# ready by wasm-opt to wait for its input (see console/web.cpp). The headers
# come only from the WASI tree: without -nostdlibinc the host's C library
# headers would be found before them.
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
set(CMAKE_SYSTEM_NAME WASI)
set(CMAKE_SYSTEM_VERSION 1)
set(CMAKE_SYSTEM_PROCESSOR wasm32)

find_program(CMAKE_C_COMPILER NAMES clang-19 clang REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES clang++-19 clang++ REQUIRED)
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_SYSROOT /usr)

set(wasi_include /usr/include/wasm32-wasi)
set(CMAKE_CXX_FLAGS_INIT "-nostdlibinc -isystem ${wasi_include}/c++/v1 -isystem ${wasi_include}")
set(CMAKE_C_FLAGS_INIT "-nostdlibinc -isystem ${wasi_include}")

set(CMAKE_FIND_ROOT_PATH /usr/lib/wasm32-wasi /usr/include/wasm32-wasi)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(WASM_OPT NAMES wasm-opt REQUIRED)
