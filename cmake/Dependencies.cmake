# Every outside library comes from Debian's packages (scripts/setup installs them).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json 3.11 CONFIG REQUIRED)
find_package(glm CONFIG REQUIRED)
find_package(SDL2 CONFIG REQUIRED)
find_package(CURL REQUIRED)
set(OpenGL_GL_PREFERENCE GLVND)
find_package(OpenGL REQUIRED COMPONENTS OpenGL EGL)
# Bullet's own CMake config has a relative include path and names a library Debian does not ship.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
# Debian's own CMake package; the library is shared and built with its own JSON and image readers,
# so nothing of nlohmann's (whose ABI our JSON_DIAGNOSTICS changes) crosses its interface.
find_package(TinyGLTF CONFIG REQUIRED)

# Recast/Detour ship neither a CMake config nor a pkg-config file.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
foreach(_lib Recast Detour DetourCrowd DetourTileCache DebugUtils)
  find_library(RECAST_${_lib}_LIBRARY NAMES ${_lib} REQUIRED)
  add_library(RecastNavigation::${_lib} UNKNOWN IMPORTED)
  set_target_properties(RecastNavigation::${_lib} PROPERTIES
    IMPORTED_LOCATION "${RECAST_${_lib}_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${RECAST_INCLUDE_DIR}")
endforeach()
set_property(TARGET RecastNavigation::DetourCrowd APPEND PROPERTY
  INTERFACE_LINK_LIBRARIES RecastNavigation::Detour)

if(HEARTH_TESTS)
  find_package(GTest CONFIG REQUIRED)
endif()
if(HEARTH_BENCH)
  find_package(benchmark CONFIG REQUIRED)
endif()
