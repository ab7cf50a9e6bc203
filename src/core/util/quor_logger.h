#pragma once

#include <string_view>

#include "engine/base/object.h"
#include "engine/math/color.h"

/// The game's own lines in the log, each behind a tagged prefix. A `context` is the object that the line is
/// about, which may be null; it is named at the line's end.
namespace kestrow::QuorLogger {

inline constexpr std::string_view TAG = "<color=#93DCE6>Quor</color>";

void Log(std::string_view message, const Object* context = nullptr);
void Log(std::string_view message, Color color);
void LogWarning(std::string_view message, const Object* context = nullptr);
void LogError(std::string_view message);
void LogError(std::string_view message, const Object* context);

}  // namespace kestrow::QuorLogger
