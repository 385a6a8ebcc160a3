# mingw-w64-x86_64.cmake - Cross-builds for Windows x86-64 with Debian's mingw-w64 (POSIX threads) and runs
# the programs under Wine. The runtime DLLs of the compiler are copied beside the programs when they are
# built, so the emulator needs no search path of its own.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(QDX_MINGW_TRIPLET x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${QDX_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QDX_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${QDX_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${QDX_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Debian installs wine64 outside PATH. WINEDEBUG=-all keeps Wine's own notes out of the outputs compared.
find_program(QDX_WINE64 NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
find_program(QDX_ENV env NO_CMAKE_FIND_ROOT_PATH)
if(QDX_WINE64 AND QDX_ENV)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${QDX_ENV} WINEDEBUG=-all ${QDX_WINE64})
endif()
