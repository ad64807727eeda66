# Cross-compiling for 64-bit Windows with Debian's mingw-w64, in its POSIX
# threads flavour (std::mutex, which GoogleTest uses, needs it).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(DARE_MINGW_ONEK x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${DARE_MINGW_ONEK}-gcc-posix)
set(CMAKE_CXX_COMPILER ${DARE_MINGW_ONEK}-g++-posix)
set(CMAKE_RC_COMPILER ${DARE_MINGW_ONEK}-windres)
set(CMAKE_AR ${DARE_MINGW_ONEK}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${DARE_MINGW_ONEK}-ranlib CACHE FILEPATH "")

set(CMAKE_FIND_ROOT_PATH /usr/${DARE_MINGW_ONEK})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The compiler's own runtime (libgcc, libstdc++, winpthread) goes inside each
# binary: nothing but Windows' own DLLs is needed beside the program.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
