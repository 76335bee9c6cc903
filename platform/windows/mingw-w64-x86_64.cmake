# Cross-compiling for 64-bit Windows with Debian's MinGW-w64. The posix thread
# model is required: the framework uses std::thread and std::mutex, which the
# win32 model lacks.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MV_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER   ${MV_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MV_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER  ${MV_MINGW_TRIPLE}-windres)
set(CMAKE_AR           ${MV_MINGW_TRIPLE}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB       ${MV_MINGW_TRIPLE}-gcc-ranlib-posix CACHE FILEPATH "")

# Target libraries come from the MinGW sysroot (zlib) and from the prefix the
# dependency script fills (libpng, libjpeg); programs run on the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${MV_MINGW_TRIPLE})
if(DEFINED ENV{MV_WIN_DEPS_PREFIX})
    list(APPEND CMAKE_FIND_ROOT_PATH $ENV{MV_WIN_DEPS_PREFIX})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# The framework's CMake package lives on the build machine.
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# Everything static, so the library imports nothing but the system's DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT    "-static -static-libgcc -static-libstdc++")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
