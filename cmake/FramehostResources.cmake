# framehost_add_resources(<library> [SCRIPTS <rc files>...] [FORMS <NAME>=<file.dfm> ...])
#
# Creates the object library <library> (linking vcl_core) that holds the program's resource
# table, compiled by rescomp from the SCRIPTS. Each FORMS entry is a text form description that
# formconv turns into <binary dir>/<NAME>.bin at build time; a generated script lists those as
# RCDATA <NAME> (language neutral). Every generated file changes only when its content does.
function(framehost_add_resources library)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SCRIPTS;FORMS")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "framehost_add_resources(${library}): unexpected arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT arg_SCRIPTS AND NOT arg_FORMS)
    message(FATAL_ERROR "framehost_add_resources(${library}): give SCRIPTS or FORMS")
  endif()

  # A build tool built with the sanitizers must fail the build on a real fault, not on the
  # leak report of a process that is about to exit anyway.
  set(tool_environment)
  if(FRAMEHOST_SANITIZE)
    set(tool_environment ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0)
  endif()

  set(scripts)
  foreach(script IN LISTS arg_SCRIPTS)
    cmake_path(ABSOLUTE_PATH script BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE)
    list(APPEND scripts ${script})
  endforeach()

  set(form_binaries)
  if(arg_FORMS)
    # Without the tool the project still configures, so that everything else builds; only
    # this library fails, saying why.
    if(NOT TARGET formconv)
      message(WARNING "framehost_add_resources(${library}): FORMS need the formconv tool, which is missing")
    endif()
    set(forms_script_text "// The forms of ${library}, converted to binary by formconv.\n")
    foreach(form IN LISTS arg_FORMS)
      if(NOT form MATCHES "^([A-Za-z_][A-Za-z0-9_]*)=(.+)$")
        message(FATAL_ERROR "framehost_add_resources(${library}): FORMS entry '${form}' is not NAME=file.dfm")
      endif()
      set(form_name ${CMAKE_MATCH_1})
      set(form_source ${CMAKE_MATCH_2})
      cmake_path(ABSOLUTE_PATH form_source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE)
      set(form_binary ${CMAKE_CURRENT_BINARY_DIR}/${form_name}.bin)
      if(TARGET formconv)
        set(convert COMMAND ${tool_environment} $<TARGET_FILE:formconv> --to-binary ${form_source} ${form_binary}
                     DEPENDS formconv)
      else()
        set(convert COMMAND ${CMAKE_COMMAND} -E echo "formconv is missing: cannot convert ${form_source}"
                    COMMAND ${CMAKE_COMMAND} -E false)
      endif()
      add_custom_command(
        OUTPUT ${form_binary}
        ${convert}
        DEPENDS ${form_source}
        COMMENT "Converting form ${form_name}"
        VERBATIM)
      list(APPEND form_binaries ${form_binary})

      string(REPLACE "\\" "\\\\" quoted_binary "${form_binary}")
      string(REPLACE "\"" "\\\"" quoted_binary "${quoted_binary}")
      string(APPEND forms_script_text "${form_name} RCDATA \"${quoted_binary}\"\n")
    endforeach()

    set(forms_script ${CMAKE_CURRENT_BINARY_DIR}/${library}_forms.rc)
    file(WRITE ${forms_script}.tmp "${forms_script_text}")
    file(COPY_FILE ${forms_script}.tmp ${forms_script} ONLY_IF_DIFFERENT)
    file(REMOVE ${forms_script}.tmp)
    list(APPEND scripts ${forms_script})
  endif()

  set(table_source ${CMAKE_CURRENT_BINARY_DIR}/${library}_table.cpp)
  set(table_depfile ${CMAKE_CURRENT_BINARY_DIR}/${library}_table.d)
  add_custom_command(
    OUTPUT ${table_source}
    COMMAND ${tool_environment} $<TARGET_FILE:rescomp> -o ${table_source} --depfile ${table_depfile} ${scripts}
    DEPENDS rescomp ${scripts} ${form_binaries}
    DEPFILE ${table_depfile}
    COMMENT "Compiling the resources of ${library}"
    VERBATIM)

  add_library(${library} OBJECT ${table_source})
  target_link_libraries(${library} PUBLIC vcl_core)
endfunction()
