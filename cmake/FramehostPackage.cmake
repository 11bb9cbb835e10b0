# The Debian package, made by `cpack --preset release` from the release build:
# framehost_<version>_<arch>.deb, holding what `cmake --install` lays down under /usr.
# Its library dependencies are computed from the binary by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME framehost)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "framehost developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Switch between three content frames in one window")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "framehost developers <maintainers@framehost.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://framehost.org/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The design's font; without it Qt falls back to another one and the captions look different.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-wine)
# The first line is the synopsis; the rest, indented by CPack, the extended description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}
framehost opens one main window with three selector buttons along its top. Each
button brings one of three content frames to the front; every frame holds a memo
to type into and a button of its own. The whole window works from the keyboard.")

include(CPack)
