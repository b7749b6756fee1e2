# mingw-w64.cmake - builds the programs for 64-bit Windows on a Linux machine
# with the MinGW-w64 cross compiler:
#
#   cmake -S . -B build-windows --toolchain cmake/mingw-w64.cmake
#
# The C and C++ runtimes are linked into each program, so that one .exe runs
# on a Windows machine with nothing else installed. Where Wine is found, the
# programs can be run here too: the transcript tests run them under it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triplet x86_64-w64-mingw32)
find_program(CMAKE_CXX_COMPILER NAMES ${triplet}-g++-posix ${triplet}-g++ REQUIRED)
# C for the tests' students' programs, which are plain C.
find_program(CMAKE_C_COMPILER NAMES ${triplet}-gcc-posix ${triplet}-gcc)
find_program(CMAKE_RC_COMPILER NAMES ${triplet}-windres)

# Headers and libraries only from the cross compiler's own tree.
set(CMAKE_FIND_ROOT_PATH /usr/${triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Debian puts the 64-bit loader outside the PATH when the wine wrapper is not installed.
find_program(WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${WINE})
endif()
