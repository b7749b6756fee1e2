# The WASI system, which CMake does not know by itself: programs are
# WebAssembly modules, named <program>.wasm (read by cmake/wasi.cmake).
set(CMAKE_EXECUTABLE_SUFFIX .wasm)
set(CMAKE_STATIC_LIBRARY_PREFIX lib)
set(CMAKE_STATIC_LIBRARY_SUFFIX .a)
