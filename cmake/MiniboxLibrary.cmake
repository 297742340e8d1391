# The library layers. Every source folder is one static library that declares what it uses:
#
#   minibox_library(hub USES channel common engine_core engine_ui LINKS fmt::fmt)
#
# USES names our own libraries (without the minibox_ prefix): the library links exactly those, and the
# layer check (tools/layercheck, the LayerCheck test) refuses an #include of any library that is not
# named there or that a layer rule forbids. LINKS names outside targets (packages). src/ stays the
# include root of every library; the includes are written "engine/core/X.h", "hub/Y.h".
#
# Each declaration is recorded, with the folders it owns, in BUILD/layers.manifest for the check:
# minibox_layer_unit() records one, minibox_write_layer_manifest() writes them all at the end.

# minibox_layer_unit(NAME LAYER layer FOLDERS folder... USES unit...): records a unit for the check. A
# library's layer is its own name; a test program follows the layer of what it tests.
function(minibox_layer_unit name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "LAYER" "FOLDERS;USES")
  list(JOIN arg_FOLDERS "," folders)
  list(JOIN arg_USES "," uses)
  set_property(GLOBAL APPEND PROPERTY MINIBOX_LAYER_UNITS
    "${name}\t${arg_LAYER}\t${folders}\t${uses}\t${CMAKE_CURRENT_LIST_FILE}")
endfunction()

# minibox_write_layer_manifest(): writes the recorded units, one a line (see tools/layercheck/LayerManifest.h).
function(minibox_write_layer_manifest)
  get_property(units GLOBAL PROPERTY MINIBOX_LAYER_UNITS)
  list(JOIN units "\n" content)
  file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/layers.manifest CONTENT "${content}\n")
endfunction()

# Refuses the older positional form, minibox_library(NAME minibox_x ...), with the way to write it.
function(_minibox_require_keywords name)
  if(ARGN)
    message(FATAL_ERROR "minibox_library(${name}): '${ARGN}' comes before USES/LINKS. Name our libraries "
      "after USES without the minibox_ prefix (USES engine_core engine_ui) and packages after LINKS "
      "(LINKS fmt::fmt).")
  endif()
endfunction()

# minibox_library(NAME [USES lib...] [LINKS target...]): a static library of every .cpp in the calling
# folder, named minibox_NAME (an interface library while the folder has none).
function(minibox_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;LINKS")
  _minibox_require_keywords(${name} ${arg_UNPARSED_ARGUMENTS})
  list(TRANSFORM arg_USES PREPEND minibox_ OUTPUT_VARIABLE used_targets)
  minibox_layer_unit(${name} LAYER ${name} FOLDERS ${CMAKE_CURRENT_SOURCE_DIR} USES ${arg_USES})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    add_library(minibox_${name} INTERFACE)
    target_include_directories(minibox_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(minibox_${name} INTERFACE ${used_targets} ${arg_LINKS})
    return()
  endif()
  add_library(minibox_${name} STATIC ${sources})
  target_include_directories(minibox_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(minibox_${name} PUBLIC ${used_targets} ${arg_LINKS} PRIVATE minibox_warnings)
  # The standard library, GLM and {fmt} are in nearly every file; parse them once per library.
  target_precompile_headers(minibox_${name} PRIVATE <functional> <memory> <string> <vector> <glm/glm.hpp>
    <fmt/format.h>)
  if(MINIBOX_UNITY)
    set_target_properties(minibox_${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
endfunction()
