/*
 * Formats each message with a prefix, the tag and an optional object description, then passes it
 * to the engine's log at the matching level. The coloured form wraps its message in markup and
 * goes through the plain one.
 */
#include "core/util/quor_logger.h"

#include "engine/base/log.h"

namespace kestrow::QuorLogger {
namespace {

void Write(LogLevel level, std::string_view prefix, std::string_view message, const Object* context) {
  const std::string about = context ? " (" + context->Describe() + ")" : "";
  kestrow::Log::Write(level, fmt::format("{} [{}] {}{}", prefix, TAG, message, about));
}

// Clamping keeps each channel to two hex digits: 0.2 gives 51, or 33 in hex, while 2 gives FF and
// not 1FE.
int Byte(float channel) { return RoundToInt(Clamp01(channel) * 255); }

}  // namespace

void Log(std::string_view message, const Object* context) {
  Write(LogLevel::Info, "DebugLog", message, context);
}

void Log(std::string_view message, Color color) {
  // Opaque red gives #FF0000FF, with alpha last.
  Log(fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", Byte(color.r), Byte(color.g), Byte(color.b),
                  Byte(color.a), message));
}

void LogWarning(std::string_view message, const Object* context) {
  Write(LogLevel::Warning, "DebugWarning", message, context);
}

void LogError(std::string_view message) { Write(LogLevel::Error, "DebugError", message, nullptr); }

// The small "e" tells this form from the one above.
void LogError(std::string_view message, const Object* context) {
  Write(LogLevel::Error, "Debugerror", message, context);
}

}  // namespace kestrow::QuorLogger
