# The Debian packages, made by `cpack --preset release` from the release build, one per
# install component: framehost_<version>_<arch>.deb (the program as a desktop application)
# and framehost-tools_<version>_<arch>.deb (formconv, formview and rescomp). Their library dependencies
# are computed from the binaries by dpkg-shlibdeps.
#
# The packages are reproducible: two builds of one commit, in any two build directories, give
# the same bytes. The compiler maps the directories out (cmake/FramehostHardening.cmake), the
# compressed documents carry no time, and packaging/finish_package.cmake sets every file's
# time to SOURCE_DATE_EPOCH: the environment's when it sets one, else the last commit's, else
# (a source archive has no history) midnight of the date of NEWS's newest release, which its
# changelog entry is signed with.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME framehost)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The framehost developers")
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL framehost tools)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${FRAMEHOST_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# Each package's description is its synopsis line and then the extended description, which
# CPack indents; the common summary is left at CPack's default, which CPack does not put in
# front of it a second time.
set(CPACK_DEBIAN_FRAMEHOST_PACKAGE_NAME framehost)
set(CPACK_DEBIAN_FRAMEHOST_PACKAGE_SECTION utils)
# The design's font; without it Qt falls back to another one and the captions look different.
# Qt's translations: without them the texts Qt draws (the memo's menu, the error box's buttons)
# are English on every desktop.
set(CPACK_DEBIAN_FRAMEHOST_PACKAGE_RECOMMENDS "fonts-wine, qt6-translations-l10n")
# Text typed in Chinese, Japanese or Korean is drawn as boxes without a font that covers it.
set(CPACK_DEBIAN_FRAMEHOST_PACKAGE_SUGGESTS fonts-noto-cjk)
set(CPACK_DEBIAN_FRAMEHOST_DESCRIPTION "switch between three content frames in one window
framehost opens one main window with three selector buttons along its top.
Each button brings one of three content frames to the front; every frame
holds a memo to type into and a button of its own. The whole window works
from the keyboard.")

set(CPACK_DEBIAN_TOOLS_PACKAGE_NAME framehost-tools)
set(CPACK_DEBIAN_TOOLS_PACKAGE_SECTION devel)
# formview draws the forms' captions as the program does: in the design's font, and in boxes
# where no installed font covers Chinese, Japanese or Korean.
set(CPACK_DEBIAN_TOOLS_PACKAGE_RECOMMENDS fonts-wine)
set(CPACK_DEBIAN_TOOLS_PACKAGE_SUGGESTS fonts-noto-cjk)
set(CPACK_DEBIAN_TOOLS_DESCRIPTION "form description converter, viewer and resource compiler
formconv converts form descriptions between their text form and the binary
stream that starts with TPF0, in either direction, from any code page iconv
knows, and checks them against the component layer's classes. formview shows
a form description in a window, or renders it to a PNG file without a
display, with labelled stand-ins for the classes the layer does not have,
and reloads it when the file changes. rescomp
compiles resource scripts (icons and raw data, by name and language) into
the C++ source of a resource table.")

# Run by cpack after it has installed the components into its staging directory.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/finish_package.cmake)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/package/project_config.cmake)
file(CONFIGURE OUTPUT ${CPACK_PROJECT_CONFIG_FILE} CONTENT [[
# Read by cpack: the packages' time stamps are the environment's SOURCE_DATE_EPOCH, else the
# last commit's, else the newest release's in NEWS. The commit counts only when the sources
# are a repository's top: an archive unpacked inside some other checkout is not its history.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(epoch "")
  execute_process(COMMAND git -C "@PROJECT_SOURCE_DIR@" rev-parse --show-prefix
                  OUTPUT_VARIABLE prefix OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE failed ERROR_QUIET)
  if(NOT failed AND prefix STREQUAL "")
    execute_process(COMMAND git -C "@PROJECT_SOURCE_DIR@" log -1 --format=%ct
                    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
  if(epoch MATCHES "^[0-9]+$")
    message(STATUS "cpack: the packages' time is the last commit's")
  else()
    set(epoch @FRAMEHOST_RELEASE_EPOCH@)
    message(STATUS "cpack: no commit to take the packages' time from; it is NEWS's newest release's, @FRAMEHOST_RELEASE_DATE@")
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
endif()
set(CPACK_STRIP_PROGRAM "@CMAKE_STRIP@")
]] @ONLY)

include(CPack)
