# Targets find their own sources, so a new file or feature folder needs no edit of a list.

# Only outside headers are precompiled: editing one of ours never rebuilds the world by itself.
set(KESTROW_PRECOMPILED
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional>
    <set> <span> <string> <unordered_map> <variant> <vector>
    <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(kestrow_precompile target)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${target}.cpp CONTENT "")
  add_library(${target} OBJECT ${PROJECT_BINARY_DIR}/${target}.cpp)
  target_precompile_headers(${target} PRIVATE ${KESTROW_PRECOMPILED} ${ARGN})
endfunction()

kestrow_precompile(kestrow_pch)

# Sets `out` to the sources under `folder`, leaving out a program's main.cpp.
function(kestrow_sources out folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(REMOVE_ITEM sources ${folder}/main.cpp)
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

function(kestrow_floor name)
  cmake_parse_arguments(PARSE_ARGV 1 floor "" "" "ON;USES")
  list(TRANSFORM floor_ON PREPEND kestrow_)
  kestrow_sources(sources ${PROJECT_SOURCE_DIR}/src/${name})
  add_library(kestrow_${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/kestrow_pch.cpp)
  target_include_directories(kestrow_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(kestrow_${name} PUBLIC ${floor_ON} fmt Threads::Threads PRIVATE ${floor_USES})
  target_precompile_headers(kestrow_${name} REUSE_FROM kestrow_pch)
endfunction()

function(kestrow_program name main)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_precompile_headers(${name} REUSE_FROM kestrow_pch)
  add_dependencies(${name} kestrow_assets)
endfunction()
