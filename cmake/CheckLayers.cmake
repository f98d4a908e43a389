cmake_minimum_required(VERSION 3.25)

# The layers of the tree, checked on the includes of every source file. Run as
#   cmake -DROOT=<source folder> -P cmake/CheckLayers.cmake
# It prints every include that breaks a rule and fails when there is one.
#
# The engine's ladder: an engine file may include headers of its own folder and of the rungs below
# it, never of its own rung's other folders or of a rung above, and nothing outside the engine.
# The services include only their own headers and the engine's (never the game's).
# The game's fences: a game folder never reaches, directly or through the game headers it
# includes, the folders fenced off from it (HEARTH_GAME_FENCES).

# Lowest rung first; folders on one rung (separated by spaces) are peers and do not include each
# other.
set(HEARTH_LADDER
  "core"
  "scene"
  "routine"
  "content"
  "platform"
  "runtime"
  "math tween input audio anim"
  "physics render ui graph"
  "nav window"
  "render/gl")

# folder under src/game|folders under src/game it never reaches (separated by spaces)|what it holds
set(HEARTH_GAME_FENCES
  "Scripts/Data|Scripts/UI Scripts/Gameplay|saved records"
  "Scripts/Config|Scripts/UI|configs"
  "Behaviors|Scripts/UI|graph nodes")

if(NOT ROOT)
  message(FATAL_ERROR "CheckLayers: pass -DROOT=<source folder>")
endif()
set(_engine "${ROOT}/src/engine")

# Every folder with its rung, the deeper folders (render/gl) first so they win over their parent.
set(_folders "")
set(_rung 0)
foreach(_step IN LISTS HEARTH_LADDER)
  separate_arguments(_names UNIX_COMMAND "${_step}")
  foreach(_name IN LISTS _names)
    list(APPEND _folders "${_name}")
    set(_rung_of_${_name} ${_rung})
  endforeach()
  math(EXPR _rung "${_rung} + 1")
endforeach()
list(SORT _folders COMPARE STRING ORDER DESCENDING)

# The ladder folder a path inside src/engine belongs to ("" when it is on no rung).
function(_folder_of path out)
  foreach(_f IN LISTS _folders)
    string(FIND "${path}" "${_f}/" _at)
    if(_at EQUAL 0)
      set(${out} "${_f}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE _files RELATIVE "${_engine}" "${_engine}/*.h" "${_engine}/*.hpp" "${_engine}/*.cpp")
list(SORT _files)
set(_faults 0)
foreach(_file IN LISTS _files)
  _folder_of("${_file}" _from)
  if(_from STREQUAL "")
    message("src/engine/${_file}: its folder is on no rung of the ladder (cmake/CheckLayers.cmake)")
    math(EXPR _faults "${_faults} + 1")
    continue()
  endif()
  file(STRINGS "${_engine}/${_file}" _includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(_line IN LISTS _includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" _header "${_line}")
    if(NOT _header MATCHES "^engine/")
      message("src/engine/${_file}: includes \"${_header}\"; the engine includes only its own headers")
      math(EXPR _faults "${_faults} + 1")
      continue()
    endif()
    string(REGEX REPLACE "^engine/" "" _target "${_header}")
    _folder_of("${_target}" _to)
    if(_to STREQUAL "")
      message("src/engine/${_file}: includes \"${_header}\", whose folder is on no rung of the ladder")
      math(EXPR _faults "${_faults} + 1")
    elseif(NOT _to STREQUAL _from AND NOT _rung_of_${_to} LESS _rung_of_${_from})
      message("src/engine/${_file}: includes \"${_header}\", but ${_to} is not below ${_from} on the ladder")
      math(EXPR _faults "${_faults} + 1")
    endif()
  endforeach()
endforeach()

list(LENGTH _files _engine_count)

# The services: their own headers and the engine's only.
set(_services "${ROOT}/src/services")
file(GLOB_RECURSE _files RELATIVE "${_services}" "${_services}/*.h" "${_services}/*.hpp" "${_services}/*.cpp")
list(SORT _files)
foreach(_file IN LISTS _files)
  file(STRINGS "${_services}/${_file}" _includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(_line IN LISTS _includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" _header "${_line}")
    if(NOT _header MATCHES "^(services|engine)/")
      message("src/services/${_file}: includes \"${_header}\"; the services include only their own and the "
              "engine's headers, never the game's")
      math(EXPR _faults "${_faults} + 1")
    endif()
  endforeach()
endforeach()
list(LENGTH _files _services_count)

# The game's fences. The game's headers are included from src/game ("Scripts/...",
# "QuorlinSDK/...", "Behaviors/..."); the engine's and the services' are not followed.
set(_game "${ROOT}/src/game")

# The game headers a game file includes (read once per file).
function(_game_includes file out)
  get_property(_known GLOBAL PROPERTY "_read_${file}" SET)
  if(NOT _known)
    set(_found "")
    if(EXISTS "${_game}/${file}" AND NOT IS_DIRECTORY "${_game}/${file}")
      file(STRINGS "${_game}/${file}" _lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
      foreach(_line IN LISTS _lines)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" _header "${_line}")
        if(NOT _header MATCHES "^(engine|services)/")
          list(APPEND _found "${_header}")
        endif()
      endforeach()
    endif()
    set_property(GLOBAL PROPERTY "_read_${file}" "${_found}")
  endif()
  get_property(_list GLOBAL PROPERTY "_read_${file}")
  set(${out} "${_list}" PARENT_SCOPE)
endfunction()

set(_game_count 0)
foreach(_fence IN LISTS HEARTH_GAME_FENCES)
  string(REPLACE "|" ";" _parts "${_fence}")
  list(GET _parts 0 _from)
  list(GET _parts 1 _fenced)
  list(GET _parts 2 _what)
  separate_arguments(_fenced UNIX_COMMAND "${_fenced}")
  string(REPLACE ";" " and " _fenced_text "${_fenced}")
  file(GLOB_RECURSE _files RELATIVE "${_game}" "${_game}/${_from}/*.h" "${_game}/${_from}/*.hpp"
       "${_game}/${_from}/*.cpp")
  list(SORT _files)
  list(LENGTH _files _n)
  math(EXPR _game_count "${_game_count} + ${_n}")
  foreach(_file IN LISTS _files)
    # Breadth first through the headers the file reaches; the road to each is kept for the report.
    set(_seen "${_file}")
    set(_queue "${_file}")
    set(_road_${_file} "")
    while(_queue)
      list(POP_FRONT _queue _at)
      _game_includes("${_at}" _headers)
      foreach(_header IN LISTS _headers)
        if(_header IN_LIST _seen)
          continue()
        endif()
        list(APPEND _seen "${_header}")
        set(_road_${_header} "${_road_${_at}}")
        if(NOT _at STREQUAL _file)
          list(APPEND _road_${_header} "${_at}")
        endif()
        set(_broken "")
        foreach(_f IN LISTS _fenced)
          string(FIND "${_header}" "${_f}/" _where)
          if(_where EQUAL 0)
            set(_broken "${_f}")
          endif()
        endforeach()
        if(_broken)
          set(_through "")
          if(_road_${_header})
            string(REPLACE ";" "\", \"" _through "${_road_${_header}}")
            set(_through " through \"${_through}\"")
          endif()
          message("src/game/${_file}: reaches \"${_header}\"${_through}, but ${_what} (${_from}) never include "
                  "${_fenced_text}")
          math(EXPR _faults "${_faults} + 1")
        else()
          list(APPEND _queue "${_header}")
        endif()
      endforeach()
    endwhile()
  endforeach()
endforeach()

if(_faults GREATER 0)
  message(FATAL_ERROR "${_faults} include(s) break the layers")
endif()
message(STATUS "the layers hold: the ladder for ${_engine_count} engine files, ${_services_count} services files "
               "on the engine alone, the game's fences for ${_game_count} files")
