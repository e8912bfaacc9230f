# Fails when an include crosses the layers the wrong way: a folder includes only its own layer and
# the ones below it, engine/ includes nothing of the game, and server/ shares only plain code with
# the client.
#
#   cmake -DROOT=<source dir> -P cmake/LayerCheck.cmake
#
# Every `#include "..."` or `#include <...>` whose path starts with one of the folders below is
# checked; the includer's and the included file's layer come from the longest matching prefix.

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
  "profile/section_names."
  "profile/skills_inventory.h"
  "profile/starting_profile."
  "profile/stats_string.")

# Known crossings, as "includer|included". Each one says why it is still here.
set(ALLOWED
  # Battle tests cast real shots, which sit in the layer above; they are to move beside the shots.
  "battle/effect_rules_test.cpp|skills/shots/shot_rows.h"
  "battle/effect_rules_test.cpp|skills/shots/shot_templates.h"
  "battle/opponent_test.cpp|skills/shots/shot_templates.h"
  "battle/skill_slots_test.cpp|skills/shots/shot_rows.h"
  "battle/skill_slots_test.cpp|skills/shots/shot_templates.h"
  "battle/training_scene_test.cpp|skills/shots/shot_rows.h"
  "battle/training_scene_test.cpp|skills/shots/shot_templates.h")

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
    if("${file}|${included}" IN_LIST ALLOWED)
      continue()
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

list(LENGTH files checked)
if(violations GREATER 0)
  message(FATAL_ERROR "LayerCheck: ${violations} include(s) cross the layers (${checked} files)")
endif()
message("LayerCheck: ${checked} files follow the layers")
