# The resources of polozkar.exe: the icons, made from polozkar.svg and table_file.svg with
# Debian's rsvg-convert (librsvg2-bin) and icotool (icoutils), the version from the project's
# version, and the manifest. The names the version resource and the setup program share come from here
# (resources/release.nsh for scripts/pack-windows.sh).
set(POLOZKAR_PRODUCT_NAME "Polozkar pro Catii")
set(POLOZKAR_PUBLISHER "Brelak")
set(POLOZKAR_DESCRIPTION "Polozkar pro Catii – kusovník ze sestavy CATIA V5")

set(resource_dir ${CMAKE_CURRENT_BINARY_DIR}/resources)
file(MAKE_DIRECTORY ${resource_dir})
find_program(POLOZKAR_RSVG_CONVERT rsvg-convert)
find_program(POLOZKAR_ICOTOOL icotool)
set(POLOZKAR_ICON_RESOURCE "")
set(icon ${resource_dir}/polozkar.ico)
set(table_icon ${resource_dir}/table_file.ico)
# One Windows icon from one drawing: the sizes Windows asks for at 100 % to 200 %; 256 stays
# PNG inside the icon.
function(polozkar_icon svg ico)
  get_filename_component(stem ${ico} NAME_WE)
  set(pngs)
  set(icon_inputs)
  set(render_commands)
  foreach(size 16 20 24 32 40 48 64 256)
    set(png ${resource_dir}/${stem}-${size}.png)
    list(APPEND pngs ${png})
    list(APPEND render_commands COMMAND ${POLOZKAR_RSVG_CONVERT} -w ${size} -h ${size}
                                        -o ${png} ${svg})
    if(size EQUAL 256)
      list(APPEND icon_inputs --raw=${png})
    else()
      list(APPEND icon_inputs ${png})
    endif()
  endforeach()
  add_custom_command(OUTPUT ${ico} BYPRODUCTS ${pngs}
                     ${render_commands}
                     COMMAND ${POLOZKAR_ICOTOOL} -c -o ${ico} ${icon_inputs}
                     DEPENDS ${svg} VERBATIM)
endfunction()
if(POLOZKAR_RSVG_CONVERT AND POLOZKAR_ICOTOOL)
  polozkar_icon(${CMAKE_CURRENT_SOURCE_DIR}/polozkar.svg ${icon})
  polozkar_icon(${CMAKE_CURRENT_SOURCE_DIR}/table_file.svg ${table_icon})
  # Icon 0 is the program's, icon 1 the table files' (resource names in alphabetical order).
  set(POLOZKAR_ICON_RESOURCE "IDI_ICON1 ICON \"${icon}\"\nIDI_TABLE ICON \"${table_icon}\"")
else()
  message(WARNING "rsvg-convert or icotool is missing (Debian: librsvg2-bin, icoutils): "
                  "polozkar.exe gets no icon")
endif()

set(POLOZKAR_MANIFEST ${resource_dir}/polozkar.manifest)
configure_file(${CMAKE_CURRENT_LIST_DIR}/polozkar.manifest.in ${POLOZKAR_MANIFEST} @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/polozkar.rc.in ${resource_dir}/polozkar.rc @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/release.nsh.in ${resource_dir}/release.nsh @ONLY)
target_sources(polozkar PRIVATE ${resource_dir}/polozkar.rc)
# The resource compiler's inputs: a new icon or manifest makes the resources again.
set(resource_inputs ${POLOZKAR_MANIFEST})
if(POLOZKAR_ICON_RESOURCE)
  list(APPEND resource_inputs ${icon} ${table_icon})
endif()
set_source_files_properties(${resource_dir}/polozkar.rc PROPERTIES
                            OBJECT_DEPENDS "${resource_inputs}")
