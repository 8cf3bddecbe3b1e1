# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the enumerations of the toolkit's protocol header (HEADER) as the
# page's frozen constants (OUTPUT): cmake -DHEADER=... -DOUTPUT=... -P protocol.cmake
file(READ "${HEADER}" header)
string(REGEX MATCHALL "\nenum class [A-Za-z]+ { [^}]* }" enums "${header}")
if(NOT enums)
  message(FATAL_ERROR "${HEADER} holds no enumeration")
endif()
set(body "")
foreach(enum IN LISTS enums)
  string(REGEX REPLACE "\nenum class ([A-Za-z]+) { ([^}]*) }" "\\1" name "${enum}")
  string(REGEX REPLACE "\nenum class ([A-Za-z]+) { ([^}]*) }" "\\2" values "${enum}")
  string(REGEX REPLACE "([a-z_]+) = ([0-9]+)" "\\1: \\2" values "${values}")
  if(NOT values MATCHES "^[a-z_]+: [0-9]+(, [a-z_]+: [0-9]+)*$")
    message(FATAL_ERROR "${HEADER}: ${name} must give every name its number")
  endif()
  string(APPEND body "  ${name}: Object.freeze({ ${values} }),\n")
endforeach()
file(WRITE "${OUTPUT}.new" "// Made by the build from frame/web_protocol.h: the numbers the program and the page exchange.
'use strict';

const SparvikProtocol = Object.freeze({
${body}});
")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
