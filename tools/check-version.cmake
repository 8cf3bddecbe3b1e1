# SPDX-License-Identifier: GPL-3.0-or-later
# The version has one source, project() in CMakeLists.txt; this checks the
# files that must state it by hand, and every version named in the text a
# user or packager reads:
#   cmake [-DVERSION=X.Y] [-DMAN_PAGE=FILE] -P tools/check-version.cmake
# VERSION defaults to the one in CMakeLists.txt; MAN_PAGE is a manual page
# made from packaging/sparvik.1.in. Names each file that disagrees.
get_filename_component(top "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
if(NOT DEFINED VERSION)
  file(STRINGS "${top}/CMakeLists.txt" line REGEX "^project\\(sparvik VERSION [0-9.]+ ")
  string(REGEX REPLACE "^project\\(sparvik VERSION ([0-9.]+) .*" "\\1" VERSION "${line}")
endif()
if(NOT VERSION MATCHES "^[0-9]+(\\.[0-9]+)+$")
  message(FATAL_ERROR "no version in project() of CMakeLists.txt")
endif()
set(faults "")

# The Debian changelog's newest entry (a native package: no revision).
file(READ "${top}/packaging/debian/changelog" changelog LIMIT 200)
string(REGEX MATCH "^[^\n]*" entry "${changelog}")
if(NOT entry MATCHES "^sparvik \\(${VERSION}\\) ")
  string(APPEND faults "\npackaging/debian/changelog: its newest entry is '${entry}': add one for ${VERSION}")
endif()

# AppStream lists the releases newest first.
file(READ "${top}/packaging/org.example.Sparvik.metainfo.xml" metainfo)
string(REGEX MATCH "<release version=\"[^\"]*\"" newest "${metainfo}")
if(NOT newest STREQUAL "<release version=\"${VERSION}\"")
  string(APPEND faults "\npackaging/org.example.Sparvik.metainfo.xml: its newest release is not ${VERSION}")
endif()

# The manual page takes the version from CMake.
file(READ "${top}/packaging/sparvik.1.in" page)
if(NOT page MATCHES "\n\\.TH SPARVIK 1 [^\n]* \"Sparvik @PROJECT_VERSION@\"")
  string(APPEND faults "\npackaging/sparvik.1.in: its .TH line does not name \"Sparvik @PROJECT_VERSION@\"")
endif()
if(DEFINED MAN_PAGE)
  file(READ "${MAN_PAGE}" page)
  if(NOT page MATCHES "\n\\.TH SPARVIK 1 [^\n]* \"Sparvik ${VERSION}\"")
    string(APPEND faults "\n${MAN_PAGE}: not at ${VERSION}")
  endif()
endif()

# The page's manifest needs no version; one it gives must be this one.
set(manifest "")
if(EXISTS "${top}/web/manifest.json")
  file(READ "${top}/web/manifest.json" manifest)
endif()
if(manifest MATCHES "\"version\" *: *\"([^\"]*)\"" AND NOT CMAKE_MATCH_1 STREQUAL VERSION)
  string(APPEND faults "\nweb/manifest.json: its version is ${CMAKE_MATCH_1}")
endif()

# A version in the documents, the page or the Windows files: "Sparvik 1.2",
# "SPARVIK 1.2", sparvik_1.2_amd64.deb, sparvik-1.2-setup.exe.
file(GLOB documents RELATIVE "${top}" "${top}/*.md" "${top}/docs/*.md")
file(GLOB_RECURSE texts RELATIVE "${top}" "${top}/web/*" "${top}/windows/*" "${top}/packaging/*")
list(FILTER texts EXCLUDE REGEX "\\.(png|ico|bmp)$")
foreach(text IN LISTS documents texts)
  file(STRINGS "${top}/${text}" lines REGEX "[Ss][Pp][Aa][Rr][Vv][Ii][Kk][ _-]v?[0-9]+\\.[0-9]")
  foreach(line IN LISTS lines)
    string(REGEX MATCHALL "[Ss][Pp][Aa][Rr][Vv][Ii][Kk][ _-]v?[0-9]+(\\.[0-9]+)+" named "${line}")
    foreach(name IN LISTS named)
      string(REGEX REPLACE "^.......[ _-]v?" "" named_version "${name}")
      if(NOT named_version STREQUAL VERSION)
        string(APPEND faults "\n${text}: names ${name}, not ${VERSION}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "The version is ${VERSION} (project() in CMakeLists.txt), but${faults}")
endif()
message(STATUS "Version ${VERSION} everywhere")
