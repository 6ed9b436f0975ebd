# The resources of polozkar.exe: the icon, made from polozkar.svg with Debian's rsvg-convert
# (librsvg2-bin) and icotool (icoutils), the version from the project's version, and the
# manifest. The names the version resource and the setup program share come from here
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
if(POLOZKAR_RSVG_CONVERT AND POLOZKAR_ICOTOOL)
  # The sizes Windows asks for at 100 % to 200 %; 256 stays PNG inside the icon.
  set(pngs)
  set(icon_inputs)
  set(render_commands)
  foreach(size 16 20 24 32 40 48 64 256)
    set(png ${resource_dir}/polozkar-${size}.png)
    list(APPEND pngs ${png})
    list(APPEND render_commands COMMAND ${POLOZKAR_RSVG_CONVERT} -w ${size} -h ${size}
                                        -o ${png} ${CMAKE_CURRENT_SOURCE_DIR}/polozkar.svg)
    if(size EQUAL 256)
      list(APPEND icon_inputs --raw=${png})
    else()
      list(APPEND icon_inputs ${png})
    endif()
  endforeach()
  add_custom_command(OUTPUT ${icon} BYPRODUCTS ${pngs}
                     ${render_commands}
                     COMMAND ${POLOZKAR_ICOTOOL} -c -o ${icon} ${icon_inputs}
                     DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/polozkar.svg VERBATIM)
  set(POLOZKAR_ICON_RESOURCE "IDI_ICON1 ICON \"${icon}\"")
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
  list(APPEND resource_inputs ${icon})
endif()
set_source_files_properties(${resource_dir}/polozkar.rc PROPERTIES
                            OBJECT_DEPENDS "${resource_inputs}")
