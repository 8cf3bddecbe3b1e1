# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program with no display, or one that cannot be reached, and
# expects one plain sentence instead of Qt's abort, naming the program so
# that the user can run it from where they stand.
get_filename_component(directory ${PROGRAM} DIRECTORY)
get_filename_component(name ${PROGRAM} NAME)
file(REAL_PATH ${PROGRAM} absolute)
get_filename_component(parent ${directory} DIRECTORY)
file(RELATIVE_PATH relative ${parent} ${PROGRAM})

# Each case: a display, how the program is started (from ${parent}), and the
# name the sentence must give for it.
set(cases
  "none|./${relative}|${absolute}"
  ":65000|${PROGRAM}|${absolute}"
  "none|PATH|${name}"
  "none|ALIAS|${absolute}")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 display)
  list(GET case 1 start)
  list(GET case 2 expected)
  if(display STREQUAL "none")
    set(environment --unset=DISPLAY)
  else()
    set(environment DISPLAY=${display})
  endif()
  if(start STREQUAL "PATH")
    set(command env PATH=${directory}:$ENV{PATH} ${name})
  elseif(start STREQUAL "ALIAS")
    # Started under its bare name without being on PATH.
    set(command bash -c "exec -a ${name} \"$0\"" ${PROGRAM})
  else()
    set(command ${start})
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM ${environment}
                          ${command}
                  WORKING_DIRECTORY ${parent}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
  string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" expected_pattern "${expected}")
  if(NOT code EQUAL 1 OR NOT out STREQUAL ""
     OR NOT err MATCHES "^Sparvik needs a graphical display[^\n]*: xvfb-run -a ${expected_pattern} [^\n]*apt-get install xvfb[^\n]*\n$")
    message(FATAL_ERROR "display '${display}', started as '${start}': exit ${code}, printed:\n${out}${err}")
  endif()
endforeach()
