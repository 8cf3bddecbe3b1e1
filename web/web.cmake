# SPDX-License-Identifier: GPL-3.0-or-later
# The page: the program over the browser toolkit, compiled to WebAssembly,
# with the page's own files beside it in site/.
set(site "${CMAKE_BINARY_DIR}/site")

add_executable(sparvik_web app/main_web.cpp frame/web_toolkit.cpp)
target_link_libraries(sparvik_web PRIVATE sparvik_core sparvik_png)
set_target_properties(sparvik_web PROPERTIES OUTPUT_NAME sparvik RUNTIME_OUTPUT_DIRECTORY "${site}")
# The linker's optimiser needs Debian's JavaScript parser, also when another
# node comes first on PATH.
if(EXISTS /usr/share/nodejs)
  set_target_properties(sparvik_web PROPERTIES
    CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=/usr/share/nodejs")
endif()
# The waits of the toolkit suspend the program while the page waits for the
# user; exceptions must work across them.
set(SPARVIK_WEB_FLAGS -fexceptions)
target_compile_options(sparvik_core PRIVATE ${SPARVIK_WEB_FLAGS})
target_compile_options(sparvik_numbers PRIVATE ${SPARVIK_WEB_FLAGS})
target_compile_options(sparvik_png PRIVATE ${SPARVIK_WEB_FLAGS})
target_compile_options(sparvik_web PRIVATE ${SPARVIK_WEB_FLAGS})
target_link_options(sparvik_web PRIVATE
  -fexceptions -sASYNCIFY -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=16MB
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free -sEXIT_RUNTIME=0 -sASYNCIFY_STACK_SIZE=65536)

foreach(file index.html style.css page.js manifest.json sw.js)
  add_custom_command(OUTPUT "${site}/${file}"
    COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_CURRENT_SOURCE_DIR}/web/${file}" "${site}/${file}"
    DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/web/${file}")
  list(APPEND site_files "${site}/${file}")
endforeach()
add_custom_command(OUTPUT "${site}/icon.png"
  COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_CURRENT_SOURCE_DIR}/resources/icon.png" "${site}/icon.png"
  DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/resources/icon.png")
add_custom_target(sparvik_site ALL DEPENDS ${site_files} "${site}/icon.png")
