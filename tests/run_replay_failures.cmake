# SPDX-License-Identifier: GPL-3.0-or-later
# The replay tool cannot read its session or write its output: it must say
# so in one line and end with a failure, never exit 0 with the output lost.
# A session long enough to fill a pipe shows a reader that went away.
string(REPEAT "read 65\n" 20000 reads)
file(WRITE ${WORK_DIR}/long.session "menu 59\n${reads}")

set(cases
  "read#\"$0\" < \"$1\"#${SESSIONS_DIR}"
  "write#\"$0\" < \"$1\" > /dev/full#${SESSIONS_DIR}/power.session"
  "write#\"$0\" < \"$1\" >&-#${SESSIONS_DIR}/power.session"
  "write#\"$0\" < \"$1\" | true#${WORK_DIR}/long.session")
foreach(case IN LISTS cases)
  string(REPLACE "#" ";" case "${case}")
  list(GET case 0 what)
  list(GET case 1 script)
  list(GET case 2 input)
  execute_process(COMMAND bash -o pipefail -c "${script}" ${REPLAY} ${input} ERROR_VARIABLE err RESULT_VARIABLE code)
  if(code EQUAL 0 OR NOT err MATCHES "^sparvik-replay: cannot ${what}[^\n]*\n$")
    message(FATAL_ERROR "${script} with ${input}: exit ${code}, printed on standard error:\n${err}")
  endif()
endforeach()
