# SPDX-License-Identifier: GPL-3.0-or-later
# The browser build's libraries: zlib and libpng built for WebAssembly by
# web/build-libraries.sh, and the header-only number text libraries from the
# host, each from its own folder so that the host's C headers stay out.
set(SPARVIK_WEB_LIBRARIES "${CMAKE_BINARY_DIR}/libraries" CACHE PATH "zlib and libpng built for WebAssembly")
set(SPARVIK_HOST_INCLUDE "/usr/include" CACHE PATH "Where the host's fast_float and fmt headers are")

foreach(library png z)
  if(NOT EXISTS "${SPARVIK_WEB_LIBRARIES}/lib/lib${library}.a")
    message(FATAL_ERROR "${SPARVIK_WEB_LIBRARIES}/lib/lib${library}.a is missing: run web/build-libraries.sh")
  endif()
endforeach()
add_library(sparvik_web_zlib STATIC IMPORTED)
set_target_properties(sparvik_web_zlib PROPERTIES IMPORTED_LOCATION "${SPARVIK_WEB_LIBRARIES}/lib/libz.a")
add_library(PNG::PNG STATIC IMPORTED)
set_target_properties(PNG::PNG PROPERTIES
  IMPORTED_LOCATION "${SPARVIK_WEB_LIBRARIES}/lib/libpng.a"
  INTERFACE_INCLUDE_DIRECTORIES "${SPARVIK_WEB_LIBRARIES}/include"
  INTERFACE_LINK_LIBRARIES sparvik_web_zlib)

set(headers "${CMAKE_BINARY_DIR}/host-headers")
foreach(library fast_float fmt)
  if(NOT EXISTS "${SPARVIK_HOST_INCLUDE}/${library}")
    message(FATAL_ERROR "${SPARVIK_HOST_INCLUDE}/${library} is missing: install libfast-float-dev and libfmt-dev")
  endif()
  file(MAKE_DIRECTORY "${headers}/${library}")
  file(COPY "${SPARVIK_HOST_INCLUDE}/${library}/" DESTINATION "${headers}/${library}")
endforeach()
target_include_directories(sparvik_numbers SYSTEM PRIVATE "${headers}")
