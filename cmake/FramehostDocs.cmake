# Installed documentation: man pages and each package's copyright and changelog, compressed
# with `gzip -9n` (best compression, no name or time in the header) as Debian expects, so
# that the compressed files depend on their content alone.
include_guard(GLOBAL)
include(GNUInstallDirs)

find_program(GZIP_PROGRAM gzip REQUIRED)
add_custom_target(framehost_docs ALL)

# Makes <binary dir>/<name>.gz from `source` at build time; returns its path in out_var.
function(framehost_gzip source out_var)
  get_filename_component(name ${source} NAME)
  set(copy ${CMAKE_CURRENT_BINARY_DIR}/gz/${name})
  add_custom_command(
    OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
    COMMAND ${GZIP_PROGRAM} -9nf ${copy}
    DEPENDS ${source}
    COMMENT "Compressing ${name}"
    VERBATIM)
  string(MAKE_C_IDENTIFIER "${CMAKE_CURRENT_BINARY_DIR}/${name}" target)
  add_custom_target(gz_${target} DEPENDS ${copy}.gz)
  add_dependencies(framehost_docs gz_${target})
  set(${out_var} ${copy}.gz PARENT_SCOPE)
endfunction()

# framehost_install_man_page(<page.1> COMPONENT <component>)
function(framehost_install_man_page page)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "COMPONENT" "")
  cmake_path(ABSOLUTE_PATH page BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE)
  if(NOT page MATCHES "\\.([1-9])$")
    message(FATAL_ERROR "framehost_install_man_page: ${page} has no section number")
  endif()
  framehost_gzip(${page} compressed)
  install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${CMAKE_MATCH_1}
          COMPONENT ${arg_COMPONENT})
endfunction()

# framehost_install_package_docs(<package> COMPONENT <component>): the licence in Debian's
# machine-readable form and the changelog made from NEWS, in share/doc/<package>.
function(framehost_install_package_docs package)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "COMPONENT" "")
  set(directory ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package})
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${directory} COMPONENT ${arg_COMPONENT})
  # One compressed changelog serves every package.
  get_property(changelog_gz GLOBAL PROPERTY framehost_changelog_gz)
  if(NOT changelog_gz)
    framehost_gzip(${PROJECT_BINARY_DIR}/package/changelog changelog_gz)
    set_property(GLOBAL PROPERTY framehost_changelog_gz ${changelog_gz})
  endif()
  install(FILES ${changelog_gz} DESTINATION ${directory} COMPONENT ${arg_COMPONENT})
endfunction()
