# Run by cpack (CPACK_PRE_BUILD_SCRIPTS) on the staged components before they are packed:
# drops the sections that only name the compiler (.comment, .note), as Debian's own packages
# do, and gives every file and directory the time SOURCE_DATE_EPOCH, so that the package does
# not depend on when or where it was built.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  message(FATAL_ERROR "finish_package: SOURCE_DATE_EPOCH is not set")
endif()
string(TIMESTAMP stamp "%Y%m%d%H%M.%S" UTC)  # SOURCE_DATE_EPOCH, when set, is "now"

file(GLOB_RECURSE staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(path IN LISTS staged)
  if(NOT IS_DIRECTORY "${path}" AND NOT IS_SYMLINK "${path}")
    file(READ "${path}" magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46")
      execute_process(COMMAND "${CPACK_STRIP_PROGRAM}" --remove-section=.comment --remove-section=.note "${path}"
                      COMMAND_ERROR_IS_FATAL ANY)
    endif()
  endif()
endforeach()
foreach(path IN LISTS staged ITEMS "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
  execute_process(COMMAND touch -h -t ${stamp} "${path}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
