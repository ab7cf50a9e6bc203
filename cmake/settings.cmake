# What a maker of a build may choose with -D. Code reads it from "build_settings.h".
set(KESTROW_CHEAT_PASSWORD "*QuorCrew579*" CACHE STRING "The cheat panel's password in a new save")

# The game carries only a salted hash of the password, made anew when the password changes.
string(SHA256 digest "${KESTROW_CHEAT_PASSWORD}")
if(NOT digest STREQUAL "${KESTROW_CHEAT_PASSWORD_DIGEST}")
  try_run(ran built SOURCES ${PROJECT_SOURCE_DIR}/cmake/hash_password.cpp
          LINK_LIBRARIES PkgConfig::Sodium
          COMPILE_OUTPUT_VARIABLE compiled RUN_OUTPUT_VARIABLE hash
          ARGS "${KESTROW_CHEAT_PASSWORD}")
  if(NOT built OR NOT ran EQUAL 0 OR NOT hash MATCHES "^\\$argon2")
    message(FATAL_ERROR "Cannot hash KESTROW_CHEAT_PASSWORD: ${compiled}")
  endif()
  set(KESTROW_CHEAT_PASSWORD_HASH "${hash}" CACHE INTERNAL "The salted hash of KESTROW_CHEAT_PASSWORD")
  set(KESTROW_CHEAT_PASSWORD_DIGEST "${digest}" CACHE INTERNAL "Of the password that the hash is of")
endif()

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/build_settings.h @ONLY CONTENT [[
#pragma once

namespace kestrow::build_settings {
inline constexpr char kCheatPasswordHash[] = R"setting(@KESTROW_CHEAT_PASSWORD_HASH@)setting";
}
]])
target_include_directories(kestrow_core PRIVATE ${PROJECT_BINARY_DIR}/generated)
