# Cross build for 64-bit Windows with Debian's mingw-w64 (posix threads: std::thread, GoogleTest).
# POLOZKAR_WINDOWS_PREFIX (cache or environment) names the private prefix of the cross-built
# libraries (Qt, GoogleTest, nlohmann_json, libxlsxwriter); it is searched beside the mingw
# sysroot, and pkg-config then looks only into its .pc files.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)

if(NOT POLOZKAR_WINDOWS_PREFIX AND DEFINED ENV{POLOZKAR_WINDOWS_PREFIX})
  set(POLOZKAR_WINDOWS_PREFIX $ENV{POLOZKAR_WINDOWS_PREFIX})
endif()
set(POLOZKAR_WINDOWS_PREFIX "${POLOZKAR_WINDOWS_PREFIX}" CACHE PATH
    "Prefix of the libraries cross-built for Windows")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES POLOZKAR_WINDOWS_PREFIX POLOZKAR_STATIC_RUNTIME)

set(CMAKE_FIND_ROOT_PATH /usr/${triple})
if(POLOZKAR_WINDOWS_PREFIX)
  list(PREPEND CMAKE_FIND_ROOT_PATH ${POLOZKAR_WINDOWS_PREFIX})
  list(PREPEND CMAKE_PREFIX_PATH ${POLOZKAR_WINDOWS_PREFIX})
  # The host's .pc files would hand the Windows build Linux's libraries.
  set(polozkar_pc_dirs "")
  foreach(polozkar_prefix ${POLOZKAR_WINDOWS_PREFIX})
    list(APPEND polozkar_pc_dirs ${polozkar_prefix}/lib/pkgconfig ${polozkar_prefix}/share/pkgconfig)
  endforeach()
  string(REPLACE ";" ":" polozkar_pc_dirs "${polozkar_pc_dirs}")
  set(ENV{PKG_CONFIG_LIBDIR} "${polozkar_pc_dirs}")
  unset(ENV{PKG_CONFIG_PATH})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The mingw runtime (libstdc++, libgcc, winpthread) linked into each executable, so that an
# .exe needs no runtime DLL beside it. Qt itself is built with the shared runtime
# (POLOZKAR_STATIC_RUNTIME=OFF); its DLLs then bring theirs.
option(POLOZKAR_STATIC_RUNTIME "Link the mingw runtime statically into executables" ON)
if(POLOZKAR_STATIC_RUNTIME)
  set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
endif()
