# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the site from the page's files in PAGE: each file but index.html and
# sw.js named after its contents, the names it refers to rewritten, and the
# service worker given the whole set with each file's SHA-256, so that a
# browser holds one build's files, never a mix of two.
# cmake -DPAGE=build-web/page -DSITE=build-web/site -P site.cmake
foreach(variable PAGE SITE)
  if(NOT ${variable})
    message(FATAL_ERROR "site.cmake needs -D${variable}=...")
  endif()
endforeach()

# Each file after those it names: the picture after nothing, the script
# after the .wasm it loads, the page after everything.
set(named icon.png icon_64.png sparvik.wasm style.css protocol.js page.js manifest.json sparvik.js boot.js)
file(REMOVE_RECURSE "${SITE}")
file(MAKE_DIRECTORY "${SITE}")
set(renames "")
set(entries "")

# Copies PAGE/name into the site with the names it refers to rewritten;
# sets `digest` to the SHA-256 of what was written.
function(place name target)
  if(name MATCHES "\\.(png|wasm)$")
    file(COPY_FILE "${PAGE}/${name}" "${SITE}/${target}")
  else()
    file(READ "${PAGE}/${name}" text)
    foreach(rename IN LISTS renames)
      string(REPLACE "=" ";" pair "${rename}")
      list(GET pair 0 old)
      list(GET pair 1 new)
      string(REPLACE "\"${old}\"" "\"${new}\"" text "${text}")
      string(REPLACE "'${old}'" "'${new}'" text "${text}")
    endforeach()
    file(WRITE "${SITE}/${target}" "${text}")
  endif()
  file(SHA256 "${SITE}/${target}" sum)
  set(digest "${sum}" PARENT_SCOPE)
endfunction()

foreach(name IN LISTS named)
  if(NOT EXISTS "${PAGE}/${name}")
    message(FATAL_ERROR "${PAGE}/${name} is missing")
  endif()
  place(${name} ${name})
  string(SUBSTRING "${digest}" 0 12 short)
  string(REGEX REPLACE "^([^.]+)\\.(.*)$" "\\1.${short}.\\2" hashed "${name}")
  file(RENAME "${SITE}/${name}" "${SITE}/${hashed}")
  list(APPEND renames "${name}=${hashed}")
  string(APPEND entries "    \"${hashed}\": \"${digest}\",\n")
endforeach()
place(index.html index.html)
string(APPEND entries "    \"./\": \"${digest}\",\n")

string(SHA256 version "${entries}")
string(SUBSTRING "${version}" 0 12 version)
file(READ "${PAGE}/sw.js" worker)
set(empty "{ version: 'unbuilt', files: {} }")
string(FIND "${worker}" "${empty}" at)
if(at LESS 0)
  message(FATAL_ERROR "${PAGE}/sw.js has no place for the set: ${empty}")
endif()
string(REPLACE "${empty}" "{\n  version: '${version}',\n  files: {\n${entries}  },\n}" worker "${worker}")
file(WRITE "${SITE}/sw.js" "${worker}")
