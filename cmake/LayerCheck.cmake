# Fails when the tree crosses the layers the wrong way, in its includes or in its links: a folder
# includes only its own layer and the ones below it, engine/ includes nothing of the game, server/
# shares only plain code with the client, and a target (a library, a program, a test) links no
# library of a higher layer than its own.
#
#   cmake -DROOT=<source dir> -P cmake/LayerCheck.cmake
#
# Every `#include "..."` or `#include <...>` whose path starts with one of the folders below is
# checked; the includer's and the included file's layer come from the longest matching prefix. A
# target's layer is that of the folder whose CMakeLists.txt makes it (an end-to-end test's is the
# top one); links to targets made outside the layers (packages, the warning flags) are not checked.

cmake_minimum_required(VERSION 3.25)

# The layers, lowest first, as "rank|path prefix". A higher layer may include a lower or equal one.
set(LAYERS
  "0|engine/"
  "1|data/"
  "1|profile/"
  "2|gear/"
  "3|battle/"
  "4|skills/"
  "5|menu/"
  "6|equipment/"
  "6|rewards/"
  "7|shop/"
  "7|places/"
  "8|app/"
  "8|server/"
  "9|bench/"
  "9|fuzz/")
# End-to-end tests drive the game binary against the server, so they sit above every layer.
set(END_TO_END_SUFFIX "_flow_test.cpp")
set(TOP_RANK 9)

# The plain code the game server shares with the client (no engine): it includes only itself, and
# server/ includes only itself and this.
set(SHARED
  "data/"
  "engine/testing/scratch_folder.h"
  "gear/gear_catalogue."
  "profile/class_levels."
  "profile/colour_string."
  "profile/field_edit."
  "profile/field_list."
  "profile/gear_inventory.h"
  "profile/level_table."
  "profile/material_catalogue."
  "profile/materials_inventory.h"
  "profile/player_classes."
  "profile/raid_cooldown.h"
  "profile/section_names."
  "profile/skills_inventory.h"
  "profile/starting_profile."
  "profile/stats_string.")

if(NOT ROOT)
  message(FATAL_ERROR "LayerCheck: pass -DROOT=<source dir>")
endif()

# Sets `out` to the rank of `path` (relative to ROOT), or -1 when it is in no layer.
function(layer_rank path out)
  set(best -1)
  set(best_length 0)
  foreach(entry IN LISTS LAYERS)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 rank)
    list(GET parts 1 prefix)
    string(LENGTH "${prefix}" length)
    string(FIND "${path}" "${prefix}" at)
    if(at EQUAL 0 AND length GREATER best_length)
      set(best ${rank})
      set(best_length ${length})
    endif()
  endforeach()
  set(${out} ${best} PARENT_SCOPE)
endfunction()

function(is_shared path out)
  set(result FALSE)
  foreach(prefix IN LISTS SHARED)
    string(FIND "${path}" "${prefix}" at)
    if(at EQUAL 0)
      set(result TRUE)
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

set(folders)
foreach(entry IN LISTS LAYERS)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 1 prefix)
  list(APPEND folders "${prefix}")
endforeach()

set(globs)
foreach(folder IN LISTS folders)
  list(APPEND globs "${ROOT}/${folder}*.h" "${ROOT}/${folder}*.hpp" "${ROOT}/${folder}*.cpp"
       "${ROOT}/${folder}*.cc")
endforeach()
file(GLOB_RECURSE files RELATIVE "${ROOT}" ${globs})
list(SORT files)

set(violations 0)
foreach(file IN LISTS files)
  layer_rank("${file}" from_rank)
  string(LENGTH "${file}" file_length)
  string(LENGTH "${END_TO_END_SUFFIX}" suffix_length)
  math(EXPR suffix_at "${file_length} - ${suffix_length}")
  if(suffix_at GREATER_EQUAL 0)
    string(SUBSTRING "${file}" ${suffix_at} -1 tail)
    if(tail STREQUAL END_TO_END_SUFFIX)
      set(from_rank ${TOP_RANK})
    endif()
  endif()
  is_shared("${file}" from_shared)
  string(FIND "${file}" "server/" server_at)

  file(STRINGS "${ROOT}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]+[>\"]")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*$" "\\1" included "${line}")
    layer_rank("${included}" to_rank)
    if(to_rank EQUAL -1)
      continue()  # a system or library header
    endif()
    is_shared("${included}" to_shared)
    set(why "")
    if(from_shared AND NOT to_shared)
      set(why "code shared with the server includes more than shared code")
    elseif(server_at EQUAL 0 AND NOT to_shared)
      string(FIND "${included}" "server/" to_server_at)
      if(NOT to_server_at EQUAL 0)
        set(why "server/ includes client code beyond the shared plain code")
      endif()
    elseif(to_rank GREATER from_rank)
      set(why "a lower layer includes a higher one")
    endif()
    if(why)
      message("${file}: includes \"${included}\": ${why}")
      math(EXPR violations "${violations} + 1")
    endif()
  endforeach()
endforeach()

# ---- Links

# The CMakeLists.txt of every layer folder, with its comments and quoted texts taken out, so only
# the commands that make and link targets are read.
set(cmake_globs)
foreach(folder IN LISTS folders)
  list(APPEND cmake_globs "${ROOT}/${folder}CMakeLists.txt")
endforeach()
file(GLOB_RECURSE cmake_files RELATIVE "${ROOT}" ${cmake_globs})
list(REMOVE_DUPLICATES cmake_files)
list(SORT cmake_files)

set(commands "add_library|add_executable|skirmish_add_tests|target_link_libraries")
set(targets)
set(links)  # "cmake file|target|linked library"
foreach(cmake_file IN LISTS cmake_files)
  get_filename_component(dir "${cmake_file}" DIRECTORY)
  layer_rank("${dir}/" dir_rank)
  file(READ "${ROOT}/${cmake_file}" text)
  string(REPLACE ";" " " text "${text}")
  string(REGEX MATCHALL "\"([^\"\\\\]|\\\\.)*\"|#[^\n]*|[^\"#]+" tokens "${text}")
  set(code "")
  foreach(token IN LISTS tokens)
    string(SUBSTRING "${token}" 0 1 first)
    if(first STREQUAL "#")
      continue()
    elseif(first STREQUAL "\"")
      string(APPEND code " \"\" ")
    else()
      string(APPEND code "${token}")
    endif()
  endforeach()

  string(REGEX MATCHALL "(^|[^A-Za-z0-9_])(${commands})[ \t\r\n]*\\([^)]*\\)" calls "${code}")
  foreach(call IN LISTS calls)
    string(REGEX REPLACE "^[^A-Za-z0-9_]?(${commands})[ \t\r\n]*\\(([^)]*)\\)$" "\\1" command
                         "${call}")
    string(REGEX REPLACE "^[^A-Za-z0-9_]?(${commands})[ \t\r\n]*\\(([^)]*)\\)$" "\\2" args
                         "${call}")
    string(STRIP "${args}" args)
    string(REGEX REPLACE "[ \t\r\n]+" ";" args "${args}")
    list(POP_FRONT args target)
    if(NOT target OR target MATCHES "\\$")
      continue()  # made by a function over variables
    endif()
    set(linked)
    if(command STREQUAL "target_link_libraries")
      set(linked ${args})
    elseif(command STREQUAL "skirmish_add_tests")
      # SOURCES <files...> LIBS <libraries...>; a test of end-to-end sources only sits on top.
      set(rank ${dir_rank})
      set(part "")
      set(end_to_end TRUE)
      foreach(arg IN LISTS args)
        if(arg STREQUAL "SOURCES" OR arg STREQUAL "LIBS")
          set(part ${arg})
        elseif(part STREQUAL "SOURCES" AND NOT arg MATCHES "${END_TO_END_SUFFIX}$")
          set(end_to_end FALSE)
        elseif(part STREQUAL "LIBS")
          list(APPEND linked ${arg})
        endif()
      endforeach()
      if(end_to_end)
        set(rank ${TOP_RANK})
      endif()
      list(APPEND targets ${target})
      set(rank_of_${target} ${rank})
    else()
      list(APPEND targets ${target})
      set(rank_of_${target} ${dir_rank})
    endif()
    foreach(library IN LISTS linked)
      list(APPEND links "${cmake_file}|${target}|${library}")
    endforeach()
  endforeach()
endforeach()

set(link_violations 0)
foreach(link IN LISTS links)
  string(REPLACE "|" ";" parts "${link}")
  list(GET parts 0 cmake_file)
  list(GET parts 1 target)
  list(GET parts 2 library)
  if(NOT DEFINED rank_of_${target} OR NOT DEFINED rank_of_${library})
    continue()  # a package, a keyword or the warning flags
  endif()
  if(rank_of_${library} GREATER rank_of_${target})
    message("${cmake_file}: ${target} links ${library}: a lower layer links a higher one")
    math(EXPR link_violations "${link_violations} + 1")
  endif()
endforeach()

list(LENGTH files checked)
list(LENGTH targets checked_targets)
if(violations GREATER 0 OR link_violations GREATER 0)
  message(FATAL_ERROR "LayerCheck: ${violations} include(s) and ${link_violations} link(s) cross "
                      "the layers (${checked} files, ${checked_targets} targets)")
endif()
message("LayerCheck: ${checked} files and ${checked_targets} targets follow the layers")
