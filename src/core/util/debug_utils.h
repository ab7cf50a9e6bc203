#pragma once

#include <functional>
#include <string_view>
#include <utility>

namespace kestrow::DebugUtils {

/// Names the call to the crash service as the last one begun, and gives the time in real seconds.
float FirstProcess(std::string_view methodName, std::string_view prefix);
/// Leaves a breadcrumb with the crash service if the call blocked for long enough to risk an "application
/// not responding" (ANR) event.
void LastProcess(float startTime, std::string_view methodName, std::string_view prefix);

/// Runs a coarse step, never per-frame work, between those two. Exceptions pass through.
///
///     DebugUtils::MonitorAction("GameManager_", "InitQuests", &GameManager::InitQuests, this);
template <class Function, class... Args>
void MonitorAction(std::string_view prefix, std::string_view methodName, Function&& action, Args&&... args) {
  const float start = FirstProcess(methodName, prefix);
  std::invoke(std::forward<Function>(action), std::forward<Args>(args)...);
  LastProcess(start, methodName, prefix);
}

}  // namespace kestrow::DebugUtils
