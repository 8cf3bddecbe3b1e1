# SPDX-License-Identifier: GPL-3.0-or-later
# The page: the program over the browser toolkit, compiled to WebAssembly,
# with the page's own files beside it in page/, and from those the site in
# site/, each file named after its contents (web/site.cmake).
set(page "${CMAKE_BINARY_DIR}/page")
set(site "${CMAKE_BINARY_DIR}/site")

# The browser decodes the pictures itself: no PNG library in the .wasm.
add_executable(sparvik_web app/main_web.cpp frame/web_toolkit.cpp)
target_link_libraries(sparvik_web PRIVATE sparvik_core)
set_target_properties(sparvik_web PROPERTIES OUTPUT_NAME sparvik RUNTIME_OUTPUT_DIRECTORY "${page}")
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
target_compile_options(sparvik_web PRIVATE ${SPARVIK_WEB_FLAGS})
target_link_options(sparvik_web PRIVATE
  -fexceptions -sASYNCIFY -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=16MB
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free -sEXIT_RUNTIME=0 -sASYNCIFY_STACK_SIZE=65536)

set(page_files "${page}/icon.png" "${page}/icon_64.png")
foreach(file index.html style.css page.js boot.js manifest.json sw.js)
  add_custom_command(OUTPUT "${page}/${file}"
    COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_CURRENT_SOURCE_DIR}/web/${file}" "${page}/${file}"
    DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/web/${file}")
  list(APPEND page_files "${page}/${file}")
endforeach()
# The large icon for an installed page, the small one for the browser's tab.
foreach(icon icon.png icon_64.png)
  add_custom_command(OUTPUT "${page}/${icon}"
    COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_CURRENT_SOURCE_DIR}/resources/${icon}" "${page}/${icon}"
    DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/resources/${icon}")
endforeach()
# The numbers the toolkit and the page's script exchange, from one header.
add_custom_command(OUTPUT "${page}/protocol.js"
  COMMAND ${CMAKE_COMMAND} -DHEADER=${CMAKE_CURRENT_SOURCE_DIR}/frame/web_protocol.h -DOUTPUT=${page}/protocol.js
          -P ${CMAKE_CURRENT_SOURCE_DIR}/web/protocol.cmake
  DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/frame/web_protocol.h" "${CMAKE_CURRENT_SOURCE_DIR}/web/protocol.cmake")
list(APPEND page_files "${page}/protocol.js")

add_custom_command(OUTPUT "${site}/index.html" "${site}/sw.js"
  COMMAND ${CMAKE_COMMAND} -DPAGE=${page} -DSITE=${site} -P ${CMAKE_CURRENT_SOURCE_DIR}/web/site.cmake
  DEPENDS ${page_files} sparvik_web "${CMAKE_CURRENT_SOURCE_DIR}/web/site.cmake")
add_custom_target(sparvik_site ALL DEPENDS "${site}/index.html" "${site}/sw.js")
