# Test programs of the Windows cross build run through build/wine-run.sh (CMake's emulator).
set(POLOZKAR_WINEPREFIX "${CMAKE_BINARY_DIR}/wine" CACHE PATH "Wine prefix of the tests")

# Folders of the DLLs the programs load: Qt's bin folder (when Qt is in the prefixes) and the
# mingw runtime, as Windows paths on Wine's Z: drive.
set(dll_dirs)
foreach(prefix ${POLOZKAR_WINDOWS_PREFIX})
  if(EXISTS ${prefix}/bin)
    list(APPEND dll_dirs ${prefix}/bin)
  endif()
  if(EXISTS ${prefix}/plugins)
    set(POLOZKAR_QT_PLUGINS "Z:${prefix}/plugins")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE libstdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(gcc_dir ${libstdcxx} DIRECTORY)
list(APPEND dll_dirs ${gcc_dir} /usr/x86_64-w64-mingw32/lib)
set(POLOZKAR_WINEPATH)
foreach(dir ${dll_dirs})
  file(REAL_PATH ${dir} dir)
  string(REPLACE "/" "\\" dir "Z:${dir}")
  string(APPEND POLOZKAR_WINEPATH "${dir};")
endforeach()
string(REPLACE "/" "\\" POLOZKAR_QT_PLUGINS "${POLOZKAR_QT_PLUGINS}")

# wine-run.sh runs in a prefix whose user has the decimal point "."; wine-run-comma.sh in a
# prefix of its own with the Czech default ",", for the runs that repeat the COM tests there.
set(wine_prefix_of_point ${POLOZKAR_WINEPREFIX})
foreach(variant point comma)
  set(POLOZKAR_WINEPREFIX ${wine_prefix_of_point})
  set(POLOZKAR_WINE_DECIMAL ".")
  set(wrapper wine-run.sh)
  if(variant STREQUAL "comma")
    set(POLOZKAR_WINEPREFIX ${wine_prefix_of_point}-comma)
    set(POLOZKAR_WINE_DECIMAL ",")
    set(wrapper wine-run-comma.sh)
  endif()
  configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${CMAKE_BINARY_DIR}/${wrapper} @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                 WORLD_READ WORLD_EXECUTE)
endforeach()
set(POLOZKAR_WINEPREFIX ${wine_prefix_of_point})
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run.sh)
set(POLOZKAR_WINE_RUN_COMMA ${CMAKE_BINARY_DIR}/wine-run-comma.sh)
