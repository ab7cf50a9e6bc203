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

# Most of a small file's time goes on its headers. Compiling a folder's files together takes a third as long,
# at the price that their file-local names must differ. Ten at a time keeps a rebuild after one file short.
set(KESTROW_BY_FOLDER "" CACHE STRING "Which of floors and tests are compiled ten files at a time")

function(kestrow_compile_by_folder target kind)
  if(NOT kind IN_LIST KESTROW_BY_FOLDER)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)  # GCC takes an included source for a header.
  get_target_property(sources ${target} SOURCES)
  foreach(source ${sources})
    cmake_path(GET source PARENT_PATH folder)
    cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
    string(MAKE_C_IDENTIFIER ${folder} group)
    list(LENGTH in_${group} count)
    list(APPEND in_${group} ${source})
    math(EXPR batch "${count} / 10")
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group}_${batch})
  endforeach()
endfunction()

function(kestrow_floor name)
  cmake_parse_arguments(PARSE_ARGV 1 floor "" "" "ON;USES")
  list(TRANSFORM floor_ON PREPEND kestrow_)
  kestrow_sources(sources ${PROJECT_SOURCE_DIR}/src/${name})
  add_library(kestrow_${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/kestrow_pch.cpp)
  target_include_directories(kestrow_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(kestrow_${name} PUBLIC ${floor_ON} fmt Threads::Threads PRIVATE ${floor_USES})
  target_precompile_headers(kestrow_${name} REUSE_FROM kestrow_pch)
  kestrow_compile_by_folder(kestrow_${name} floors)
endfunction()

function(kestrow_program name main)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_precompile_headers(${name} REUSE_FROM kestrow_pch)
  add_dependencies(${name} kestrow_assets)
endfunction()
