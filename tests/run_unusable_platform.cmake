# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program with a Qt platform plugin that cannot start and expects
# the plugin named with Qt's own reason, not the advice about a missing
# display, which would fail the same way; an X display out of reach still
# gets that advice.
file(MAKE_DIRECTORY ${WORK_DIR}/no-compositor)
# Each case: QT_QPA_PLATFORM, DISPLAY, and what the program must say.
set(cases
  "doesnotexist|:65000|plugin"
  "wayland|:65000|plugin"
  "xcb|:65000|display")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 platform)
  list(GET case 1 display)
  list(GET case 2 expected)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=${platform} DISPLAY=${display}
                          WAYLAND_DISPLAY=sparvik-no-compositor XDG_RUNTIME_DIR=${WORK_DIR}/no-compositor ${PROGRAM}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
  if(expected STREQUAL "plugin")
    string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" platform_pattern "${platform}")
    set(pattern "^Sparvik could not start Qt's platform plugin \"${platform_pattern}\" [^\n]*Qt says:\n.*\"${platform_pattern}\"")
    set(wrong "xvfb-run|graphical display|Reinstalling")
  else()
    set(pattern "^Sparvik needs a graphical display[^\n]*xvfb-run[^\n]*\n$")
    set(wrong "platform plugin")
  endif()
  if(NOT code EQUAL 1 OR NOT out STREQUAL "" OR NOT err MATCHES "${pattern}" OR err MATCHES "${wrong}")
    message(FATAL_ERROR "QT_QPA_PLATFORM '${platform}', DISPLAY '${display}': exit ${code}, printed:\n${out}${err}")
  endif()
endforeach()
