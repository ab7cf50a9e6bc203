/*
 * Times a method between two calls: FirstProcess records its name with the crash service and
 * returns the start time, which the caller must hand to LastProcess. LastProcess logs only the
 * slow ones.
 */
#include "core/util/debug_utils.h"

#include <fmt/core.h>

#include "engine/math/scalar.h"
#include "platform/platform.h"

namespace kestrow::DebugUtils {
namespace {

constexpr int kRiskyMilliseconds = 3501;
constexpr int kFrozenMilliseconds = 5001;

float RealSeconds() { return static_cast<float>(Platform::Current().clock->Uptime()); }

}  // namespace

float FirstProcess(std::string_view methodName, std::string_view prefix) {
  Platform::Current().crashes.SetCustomKey("Last Called Function", fmt::format("{}{}", prefix, methodName));
  return RealSeconds();
}

void LastProcess(float startTime, std::string_view methodName, std::string_view prefix) {
  const int duration = RoundToInt((RealSeconds() - startTime) * 1000);
  // Compares rounded milliseconds: up to 3500 nothing is logged, 3501 to 5000 is logged with
  // "has", and 5001 or more with "caused".
  if (duration < kRiskyMilliseconds) return;
  const std::string_view verb = duration < kFrozenMilliseconds ? "has" : "caused";
  Platform::Current().crashes.Log(
      fmt::format("'{}{}' {} potential ANR. Duration: {} ms.", prefix, methodName, verb, duration));
}

}  // namespace kestrow::DebugUtils
