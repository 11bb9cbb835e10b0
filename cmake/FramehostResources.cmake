# framehost_tool_environment(<variable>): what a build step puts before a tool of this build.
# A tool built with the sanitizers must fail the build on a real fault, not on the leak report
# of a process that is about to exit anyway.
function(framehost_tool_environment variable)
  set(environment)
  if(FRAMEHOST_SANITIZE)
    set(environment ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0)
  endif()
  set(${variable} ${environment} PARENT_SCOPE)
endfunction()

# framehost_write_if_changed(<file> <content>): a file generated while the project configures,
# written only when its content changes, so that nothing that depends on it rebuilds.
function(framehost_write_if_changed file content)
  file(WRITE ${file}.tmp "${content}")
  file(COPY_FILE ${file}.tmp ${file} ONLY_IF_DIFFERENT)
  file(REMOVE ${file}.tmp)
endfunction()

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

  framehost_tool_environment(tool_environment)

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
    framehost_write_if_changed(${forms_script} "${forms_script_text}")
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

# framehost_add_program(<program> CLASSES <library> FORMS <Class>=<file.dfm>:<TForm|TFrame>...
#                       [SCRIPTS <rc files>...])
#
# Declares a program's designed classes once. <program> is an executable target made
# already; <library> holds the classes, each in the unit named after its description
# (TMainForm=uMainForm.dfm: uMainForm.h). From the one list come:
#   <program>_resources     the resource table: the SCRIPTS, and each description converted to
#                           binary under its class's name in upper case (TMAINFORM), linked
#                           into <program>;
#   <program>_check_forms   the check through the program's own classes, whose list is the
#                           generated header program_classes.h;
#   <program>_forms_checked both checks of every description, run before <program> links:
#                           formconv --check with --root <Class>=<base> for each, then
#                           <program>_check_forms.
# A second program in this tree writes the same call in its own folder, for example
#   add_executable(viewer)
#   target_link_libraries(viewer PRIVATE viewer_winmain vcl_main vcl_startup vcl_qt viewer_forms)
#   framehost_add_program(viewer CLASSES viewer_forms SCRIPTS viewer.rc
#                         FORMS TViewerForm=uViewerForm.dfm:TForm)
function(framehost_add_program program)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "CLASSES" "FORMS;SCRIPTS")
  if(arg_UNPARSED_ARGUMENTS OR NOT arg_CLASSES OR NOT arg_FORMS)
    message(FATAL_ERROR "framehost_add_program(${program}): give CLASSES <library> and FORMS <Class>=<file.dfm>:<base>...")
  endif()
  if(NOT TARGET ${program})
    message(FATAL_ERROR "framehost_add_program(${program}): make the executable ${program} first")
  endif()

  set(resource_forms)
  set(check_form_files)
  set(check_arguments)
  set(root_arguments)
  set(form_files)
  set(project_form_files)
  set(classes_header_text "// Generated by framehost_add_program(${program}): the program's designed classes.\n#pragma once\n\n")
  set(class_list)
  foreach(form IN LISTS arg_FORMS)
    if(NOT form MATCHES "^([A-Za-z_][A-Za-z0-9_]*)=(.+):(TForm|TFrame)$")
      message(FATAL_ERROR "framehost_add_program(${program}): FORMS entry '${form}' is not <Class>=<file.dfm>:<TForm|TFrame>")
    endif()
    set(class ${CMAKE_MATCH_1})
    set(file ${CMAKE_MATCH_2})
    set(base ${CMAKE_MATCH_3})
    cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE)
    string(TOUPPER ${class} resource_name)
    cmake_path(GET file STEM unit)
    # The checks name each file as the project does, relative to its top.
    cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE project_file)
    list(APPEND resource_forms ${resource_name}=${file})
    list(APPEND form_files ${file})
    list(APPEND project_form_files ${project_file})
    list(APPEND root_arguments --root ${class}=${base})
    list(APPEND check_arguments ${resource_name}=${project_file})
    string(APPEND classes_header_text "#include \"${unit}.h\"\n")
    list(APPEND class_list "&${class}::ClassInfo")
  endforeach()
  list(JOIN class_list ", " class_list)
  string(APPEND classes_header_text "
inline constexpr const vcl::TClassInfo* ProgramClasses[] = {${class_list}};
")

  framehost_add_resources(${program}_resources SCRIPTS ${arg_SCRIPTS} FORMS ${resource_forms})
  target_link_libraries(${program} PRIVATE ${program}_resources)

  set(generated ${CMAKE_CURRENT_BINARY_DIR}/${program}_program_classes)
  framehost_write_if_changed(${generated}/program_classes.h "${classes_header_text}")
  add_executable(${program}_check_forms ${PROJECT_SOURCE_DIR}/tools/formconv/check_forms.cpp)
  target_include_directories(${program}_check_forms PRIVATE ${generated})
  target_link_libraries(${program}_check_forms PRIVATE ${arg_CLASSES} formconv_check framehost_no_resources)

  # Every description is checked while the program builds, so that a misspelt class, property,
  # identifier or handler fails the build with its file and line instead of the start-up:
  # against the layer's class tables (formconv --check), and through the program's own classes
  # and constructors, model only (check_forms: fields and handlers too).
  framehost_tool_environment(tool_environment)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${program}_forms_checked.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${tool_environment} $<TARGET_FILE:formconv> --check ${root_arguments} ${project_form_files}
    COMMAND ${tool_environment} $<TARGET_FILE:${program}_check_forms> ${check_arguments}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    DEPENDS formconv ${program}_check_forms ${form_files}
    COMMENT "Checking the form descriptions of ${program}"
    VERBATIM)
  add_custom_target(${program}_forms_checked ALL DEPENDS ${stamp})
  add_dependencies(${program} ${program}_forms_checked)
endfunction()
