set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
# The x87 unit would round twice. Windows callers align the stack to four bytes only.
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse -mstackrealign")
# Plain export names, and no compiler runtime to ship beside the libraries.
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-Wl,--kill-at -static")
