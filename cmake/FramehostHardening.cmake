# The distribution's hardening flags, for the release build and the package made from it.
#
# Where dpkg-buildflags exists, its CPPFLAGS, CXXFLAGS and LDFLAGS are used, with every
# hardening feature on except those listed in FRAMEHOST_HARDENING_EXCEPT (given as
# DEB_BUILD_MAINT_OPTIONS names); elsewhere the same set is spelt out here. Either way the
# source and build directories are mapped out of the binary (-ffile-prefix-map), so that two
# builds of one commit in different directories are the same bytes.
#
# Immediate binding (-Wl,-z,now) is in: measured with bench/startup.sh it costs 0.1% of the
# instructions to the first paint (bench/README.md), well under the 1% it would be left out for.
include_guard(GLOBAL)

set(FRAMEHOST_HARDENING_EXCEPT "" CACHE STRING
    "Hardening features to leave out (dpkg-buildflags names: bindnow, pie, relro, ...)")

set(hardening_cppflags)
set(hardening_cxxflags)
set(hardening_ldflags)
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(DPKG_BUILDFLAGS)
  set(maint_options "hardening=+all")
  foreach(feature IN LISTS FRAMEHOST_HARDENING_EXCEPT)
    string(APPEND maint_options ",-${feature}")
  endforeach()
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    # From the source directory, so that its own -ffile-prefix-map maps that to ".".
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=${maint_options}
              ${DPKG_BUILDFLAGS} --get ${kind}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
      COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    string(TOLOWER ${kind} name)
    set(hardening_${name} ${flags})
  endforeach()
  # Stack clash and control-flow protection are hardening features only from dpkg 1.22 on;
  # an older dpkg-buildflags does not give them, so they are added here.
  foreach(flag -fstack-clash-protection -fcf-protection)
    if(NOT flag IN_LIST hardening_cxxflags)
      list(APPEND hardening_cxxflags ${flag})
    endif()
  endforeach()
else()
  set(hardening_cppflags -Wdate-time -D_FORTIFY_SOURCE=2)
  set(hardening_cxxflags -O2 -ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -fstack-protector-strong
      -Wformat -Werror=format-security -fstack-clash-protection -fcf-protection)
  set(hardening_ldflags -Wl,-z,relro)
  if(NOT "bindnow" IN_LIST FRAMEHOST_HARDENING_EXCEPT)
    list(APPEND hardening_ldflags -Wl,-z,now)
  endif()
endif()

# The build directory may lie inside the source directory; GCC takes the last map that
# matches, so this one comes after the source directory's.
list(APPEND hardening_cxxflags -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)

add_compile_options(${hardening_cppflags} ${hardening_cxxflags})
add_link_options(${hardening_ldflags})

# Position-independent executables, where the compiler does not make them anyway.
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

string(REPLACE ";" " " shown "${hardening_cppflags} ${hardening_cxxflags} ${hardening_ldflags}")
message(STATUS "Hardening: ${shown}")
