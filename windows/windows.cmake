# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program: the core over Windows' own windows and controls,
# pictures decoded by Windows (WIC), one statically linked sparvik.exe with
# its icon, version and manifest. Included by the top-level CMakeLists.txt
# when cross-building with windows/mingw-toolchain.cmake.

add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)
# Size: unused functions and data dropped, symbols stripped.
add_compile_options(-ffunction-sections -fdata-sections)
# No link time stamped into the .exe: the same sources give the same bytes.
add_link_options(-static -municode -Wl,--gc-sections -Wl,--no-insert-timestamp -s)

add_library(sparvik_win32 STATIC frame/win32_toolkit.cpp frame/win32_pictures.cpp)
target_link_libraries(sparvik_win32 PUBLIC sparvik_core comctl32 ole32 uuid)

# The icon at 16, 32, 48 and 256 px, drawn from the logo by the picture
# generators, compiled for and run on the build machine.
find_program(SPARVIK_HOST_CXX NAMES c++ g++ clang++ REQUIRED)
set(icons "${CMAKE_BINARY_DIR}/icons")
set(SPARVIK_ICO "${icons}/sparvik.ico")
set(resources "${CMAKE_SOURCE_DIR}/resources")
add_custom_command(
  OUTPUT "${SPARVIK_ICO}"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${icons}"
  COMMAND ${SPARVIK_HOST_CXX} -std=c++20 -O2 "${resources}/make_icon.cpp" -lpng -o "${icons}/make_icon"
  COMMAND ${SPARVIK_HOST_CXX} -std=c++20 -O2 "${resources}/make_ico.cpp" -lpng -o "${icons}/make_ico"
  COMMAND "${icons}/make_icon" "${resources}/logo.png" "${icons}/icon_16.png" 16
  COMMAND "${icons}/make_icon" "${resources}/logo.png" "${icons}/icon_32.png" 32
  COMMAND "${icons}/make_icon" "${resources}/logo.png" "${icons}/icon_48.png" 48
  COMMAND "${icons}/make_ico" "${SPARVIK_ICO}" "${icons}/icon_16.png" "${icons}/icon_32.png" "${icons}/icon_48.png"
          "${resources}/icon.png"
  DEPENDS "${resources}/make_icon.cpp" "${resources}/make_ico.cpp" "${resources}/write_png.h"
          "${resources}/logo.png" "${resources}/icon.png"
  VERBATIM)
set(SPARVIK_MANIFEST "${CMAKE_SOURCE_DIR}/windows/sparvik.manifest")
configure_file(windows/sparvik.rc.in "${CMAKE_BINARY_DIR}/generated/sparvik.rc" @ONLY)
set_source_files_properties("${CMAKE_BINARY_DIR}/generated/sparvik.rc" PROPERTIES
  OBJECT_DEPENDS "${SPARVIK_ICO};${SPARVIK_MANIFEST}")
add_library(sparvik_resources OBJECT "${CMAKE_BINARY_DIR}/generated/sparvik.rc")

add_executable(sparvik WIN32 app/main_windows.cpp $<TARGET_OBJECTS:sparvik_resources>)
target_link_libraries(sparvik PRIVATE sparvik_win32)
install(TARGETS sparvik RUNTIME DESTINATION .)

# Start-up against a bare window with the same menu bar, and the opening of
# calculators; run under Wine by bench/windows.sh.
add_executable(win32_floor WIN32 EXCLUDE_FROM_ALL bench/win32_floor.cpp $<TARGET_OBJECTS:sparvik_resources>)
target_link_libraries(win32_floor PRIVATE sparvik_core)
add_executable(win32_startup_probe WIN32 EXCLUDE_FROM_ALL bench/win32_startup_probe.cpp
                                   $<TARGET_OBJECTS:sparvik_resources>)
target_link_libraries(win32_startup_probe PRIVATE sparvik_win32)
add_executable(win32_calculator_probe EXCLUDE_FROM_ALL bench/win32_calculator_probe.cpp
                                      $<TARGET_OBJECTS:sparvik_resources>)
target_link_libraries(win32_calculator_probe PRIVATE sparvik_win32)
