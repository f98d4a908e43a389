cmake_minimum_required(VERSION 3.25)

# The engine's layer ladder: a file may include headers of its own folder and of the rungs below
# it, never of its own rung's other folders or of a rung above. Run as
#   cmake -DROOT=<source folder> -P cmake/CheckLayers.cmake
# It prints every include that breaks the ladder and fails when there is one.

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

if(_faults GREATER 0)
  message(FATAL_ERROR "${_faults} include(s) break the engine's layer ladder")
endif()
list(LENGTH _files _count)
message(STATUS "layer ladder holds for ${_count} engine files")
