# What a maker of a build may choose with -D. Code reads it from "build_settings.h".
set(KESTROW_CHEAT_PASSWORD "*QuorCrew579*" CACHE STRING "The cheat panel's password in a new save")

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/build_settings.h @ONLY CONTENT [[
#pragma once

namespace kestrow::build_settings {
inline constexpr char kCheatPassword[] = R"setting(@KESTROW_CHEAT_PASSWORD@)setting";
}
]])
target_include_directories(kestrow_core PRIVATE ${PROJECT_BINARY_DIR}/generated)
