cmake_minimum_required(VERSION 3.25)

# Shows that cmake/CheckLayers.cmake catches what it should: each case builds a small engine tree
# under WORK with one file including one header, runs the checker on it and compares the verdict.
# Run as cmake -DCHECKER=<CheckLayers.cmake> -DWORK=<scratch folder> -P cmake/CheckLayersTest.cmake

# file|the header it includes|expected verdict|text the checker's report must contain
set(_cases
  "runtime/Runtime.h|engine/core/Log.h|holds|"
  "scene/SceneObject.h|engine/scene/Transform.h|holds|"
  "render/gl/Gl.cpp|engine/window/Window.h|holds|"
  "nav/NavMesh.cpp|engine/physics/Collider.h|holds|"
  "core/Time.cpp|engine/runtime/Runtime.h|breaks|runtime is not below core"
  "scene/Component.cpp|engine/content/Content.h|breaks|content is not below scene"
  "content/Content.cpp|engine/platform/Localization.h|breaks|platform is not below content"
  "routine/Routine.cpp|engine/runtime/World.h|breaks|runtime is not below routine"
  "physics/Collider.cpp|engine/render/Camera.h|breaks|render is not below physics"
  "window/Window.cpp|engine/render/gl/Gl.h|breaks|render/gl is not below window"
  "core/Log.cpp|game/Scripts/GameManager.h|breaks|the engine includes only its own headers"
  "widgets/Knob.cpp|engine/core/Log.h|breaks|on no rung of the ladder")

set(_failed 0)
set(_n 0)
foreach(_case IN LISTS _cases)
  string(REPLACE "|" ";" _parts "${_case}")
  list(GET _parts 0 _file)
  list(GET _parts 1 _header)
  list(GET _parts 2 _expected)
  list(LENGTH _parts _count)
  set(_text "")
  if(_count GREATER 3)
    list(GET _parts 3 _text)
  endif()
  math(EXPR _n "${_n} + 1")
  set(_root "${WORK}/case${_n}")
  file(REMOVE_RECURSE "${_root}")
  file(WRITE "${_root}/src/engine/${_file}" "#include \"${_header}\"\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${_root} -P ${CHECKER}
                  RESULT_VARIABLE _result OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
  if(_result EQUAL 0)
    set(_verdict holds)
  else()
    set(_verdict breaks)
  endif()
  if(NOT _verdict STREQUAL _expected)
    message("${_file} including ${_header}: the ladder ${_verdict}, expected it ${_expected}\n${_out}${_err}")
    math(EXPR _failed "${_failed} + 1")
  elseif(NOT _text STREQUAL "" AND NOT "${_out}${_err}" MATCHES "${_text}")
    message("${_file} including ${_header}: the report does not say '${_text}':\n${_out}${_err}")
    math(EXPR _failed "${_failed} + 1")
  endif()
  file(REMOVE_RECURSE "${_root}")
endforeach()

if(_failed GREATER 0)
  message(FATAL_ERROR "${_failed} of ${_n} ladder cases went wrong")
endif()
message(STATUS "all ${_n} ladder cases gave the expected verdict")
