# minibox_library(NAME DEPS...): a static library of every .cpp in the calling folder,
# named minibox_NAME, with src/ as its include root.
function(minibox_library name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    add_library(minibox_${name} INTERFACE)
    target_include_directories(minibox_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(minibox_${name} INTERFACE ${ARGN})
    return()
  endif()
  add_library(minibox_${name} STATIC ${sources})
  target_include_directories(minibox_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(minibox_${name} PUBLIC ${ARGN} PRIVATE minibox_warnings)
  # The standard library, GLM and {fmt} are in nearly every file; parse them once per library.
  target_precompile_headers(minibox_${name} PRIVATE <functional> <memory> <string> <vector> <glm/glm.hpp>
    <fmt/format.h>)
  if(MINIBOX_UNITY)
    set_target_properties(minibox_${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
endfunction()
