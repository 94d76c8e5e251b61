# Compiles the symbol table's icons from the system's bootstrap-icons folder into a Qt resource,
# so that no icon file lives in the repository. Each row "name<TAB>file" becomes
# ":/symbols/<name>.svg"; a missing icon file stops the configure step.

set(VELMORA_BOOTSTRAP_ICONS_DIR /usr/share/bootstrap-icons/svg CACHE PATH "Folder of the bootstrap-icons SVG files")

function(velmora_symbol_resources target table)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
  file(STRINGS ${table} rows REGEX "^[^#].*\t")
  set(qrc "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/symbols\">\n")
  foreach(row ${rows})
    string(REGEX MATCH "^([^\t]+)\t+([^\t]+)$" matched "${row}")
    if(NOT matched)
      message(FATAL_ERROR "Symbol table ${table}: malformed row \"${row}\"")
    endif()
    set(icon ${VELMORA_BOOTSTRAP_ICONS_DIR}/${CMAKE_MATCH_2}.svg)
    if(NOT EXISTS ${icon})
      message(FATAL_ERROR "Symbol table ${table}: \"${CMAKE_MATCH_1}\" maps to ${icon}, which does not exist (install bootstrap-icons)")
    endif()
    string(APPEND qrc "  <file alias=\"${CMAKE_MATCH_1}.svg\">${icon}</file>\n")
  endforeach()
  string(APPEND qrc "</qresource>\n</RCC>\n")
  set(qrc_file ${CMAKE_CURRENT_BINARY_DIR}/VelmoraSymbols.qrc)
  file(CONFIGURE OUTPUT ${qrc_file} CONTENT "${qrc}" @ONLY)
  target_sources(${target} PRIVATE ${qrc_file})
endfunction()
