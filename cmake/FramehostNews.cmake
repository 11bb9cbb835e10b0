# The releases, read from NEWS, for the package's changelog and the AppStream metadata.
#
# NEWS holds one section per release, newest first, each headed "framehost VERSION, YYYY-MM-DD"
# at the start of a line and followed by its indented entries. The newest section must be the
# project's version, so that a release cannot go out without its news.
#
# Sets FRAMEHOST_RELEASE_DATE (the newest release's date), FRAMEHOST_RELEASE_EPOCH (the
# seconds since 1970 at its midnight, UTC: the time its changelog entry is signed with, which
# the packages carry when neither SOURCE_DATE_EPOCH nor a commit gives one) and
# FRAMEHOST_RELEASES_XML (the metadata's <release> elements), and writes the Debian changelog
# of a native package, signed by FRAMEHOST_MAINTAINER, to ${PROJECT_BINARY_DIR}/package/changelog.
include_guard(GLOBAL)

set(news_file ${PROJECT_SOURCE_DIR}/NEWS)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${news_file})
file(STRINGS ${news_file} news_lines)

# RFC 5322's day and month names, for the changelog's trailer lines.
function(framehost_rfc5322_date iso_date out_var)
  if(NOT iso_date MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "NEWS: '${iso_date}' is not a YYYY-MM-DD date")
  endif()
  set(year_text ${CMAKE_MATCH_1})
  set(day_text ${CMAKE_MATCH_3})
  math(EXPR year "${CMAKE_MATCH_1}")
  math(EXPR month "${CMAKE_MATCH_2}")
  math(EXPR day "${CMAKE_MATCH_3}")
  # Sakamoto's day of the week (0 = Sunday).
  set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR index "${month} - 1")
  list(GET offsets ${index} offset)
  if(month LESS 3)
    math(EXPR year "${year} - 1")
  endif()
  math(EXPR weekday "(${year} + ${year} / 4 - ${year} / 100 + ${year} / 400 + ${offset} + ${day}) % 7")
  set(day_names Sun Mon Tue Wed Thu Fri Sat)
  set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET day_names ${weekday} day_name)
  list(GET month_names ${index} month_name)
  set(${out_var} "${day_name}, ${day_text} ${month_name} ${year_text} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

# The seconds from 1970-01-01 to the date's midnight, UTC (the days counted in eras of 400
# years from 1 March 0000, as in Hinnant's days_from_civil).
function(framehost_epoch_of_date iso_date out_var)
  if(NOT iso_date MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "NEWS: '${iso_date}' is not a YYYY-MM-DD date")
  endif()
  math(EXPR year "${CMAKE_MATCH_1}")
  math(EXPR month "${CMAKE_MATCH_2}")
  math(EXPR day "${CMAKE_MATCH_3}")
  if(month LESS 1 OR month GREATER 12 OR day LESS 1 OR day GREATER 31 OR year LESS 1970)
    message(FATAL_ERROR "NEWS: '${iso_date}' is not a date since 1970")
  endif()
  if(month LESS_EQUAL 2)
    math(EXPR year "${year} - 1")
    math(EXPR month "${month} + 9")
  else()
    math(EXPR month "${month} - 3")
  endif()
  math(EXPR era "${year} / 400")
  math(EXPR year_of_era "${year} - ${era} * 400")
  math(EXPR day_of_year "(153 * ${month} + 2) / 5 + ${day} - 1")
  math(EXPR day_of_era "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
  math(EXPR seconds "(${era} * 146097 + ${day_of_era} - 719468) * 86400")
  set(${out_var} ${seconds} PARENT_SCOPE)
endfunction()

set(releases)        # VERSION|DATE per section, newest first
set(section_index -1)
foreach(line IN LISTS news_lines)
  if(line MATCHES "^framehost ([^ ,]+), ([0-9-]+)$")
    math(EXPR section_index "${section_index} + 1")
    list(APPEND releases "${CMAKE_MATCH_1}|${CMAKE_MATCH_2}")
    set(entries_${section_index} "")
  elseif(line MATCHES "^[ ]+[^ ]" AND section_index GREATER_EQUAL 0)
    string(APPEND entries_${section_index} "${line}\n")
  elseif(NOT line STREQUAL "")
    message(FATAL_ERROR "NEWS: '${line}' is neither a heading (framehost VERSION, YYYY-MM-DD) nor an indented entry")
  endif()
endforeach()
if(NOT releases)
  message(FATAL_ERROR "NEWS has no release")
endif()
list(GET releases 0 newest)
string(REPLACE "|" ";" newest "${newest}")
list(GET newest 0 newest_version)
list(GET newest 1 FRAMEHOST_RELEASE_DATE)
framehost_epoch_of_date(${FRAMEHOST_RELEASE_DATE} FRAMEHOST_RELEASE_EPOCH)
if(NOT newest_version STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "NEWS: the newest release is ${newest_version}, the project is ${PROJECT_VERSION}; add its news")
endif()

set(changelog "")
set(FRAMEHOST_RELEASES_XML "")
set(index 0)
foreach(release IN LISTS releases)
  string(REPLACE "|" ";" release "${release}")
  list(GET release 0 version)
  list(GET release 1 date)
  framehost_rfc5322_date(${date} signed)
  string(APPEND changelog "framehost (${version}) unstable; urgency=medium\n\n${entries_${index}}\n"
                          " -- ${FRAMEHOST_MAINTAINER}  ${signed}\n\n")
  # The metadata's description of a release: its entries, one paragraph each.
  string(REGEX REPLACE "\n    " " " paragraphs "${entries_${index}}")
  string(REGEX REPLACE "(^|\n)  \\* " "\\1" paragraphs "${paragraphs}")
  string(STRIP "${paragraphs}" paragraphs)
  string(REPLACE "&" "&amp;" paragraphs "${paragraphs}")
  string(REPLACE "<" "&lt;" paragraphs "${paragraphs}")
  string(REPLACE "\n" "</p>\n        <p>" paragraphs "${paragraphs}")
  string(APPEND FRAMEHOST_RELEASES_XML
         "    <release version=\"${version}\" date=\"${date}\">\n"
         "      <description>\n        <p>${paragraphs}</p>\n      </description>\n    </release>\n")
  math(EXPR index "${index} + 1")
endforeach()
string(STRIP "${changelog}" changelog)
# Rewritten only when it changes, so that the compressed copy is not made again for nothing.
set(changelog_file ${PROJECT_BINARY_DIR}/package/changelog)
set(written "")
if(EXISTS ${changelog_file})
  file(READ ${changelog_file} written)
endif()
if(NOT written STREQUAL "${changelog}\n")
  file(WRITE ${changelog_file} "${changelog}\n")
endif()
string(REGEX REPLACE "\n$" "" FRAMEHOST_RELEASES_XML "${FRAMEHOST_RELEASES_XML}")
string(REGEX REPLACE "^    " "" FRAMEHOST_RELEASES_XML "${FRAMEHOST_RELEASES_XML}")
