# Cross-compiles for 64-bit Windows with Debian's MinGW-w64. The posix-thread compilers, since the
# win32-thread ones have no std::thread.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(LUMIVIK_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${LUMIVIK_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${LUMIVIK_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${LUMIVIK_MINGW_TRIPLE}-windres)

# Every program one file that needs only Windows' own DLLs: libstdc++, libgcc and winpthreads
# linked in, as Qt is.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

set(CMAKE_FIND_ROOT_PATH /usr/${LUMIVIK_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# Qt for Windows lives outside the MinGW root (CMAKE_PREFIX_PATH), its host tools in /usr.
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# Test programs and try_run go through Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/../tests/windows/wine-run")
