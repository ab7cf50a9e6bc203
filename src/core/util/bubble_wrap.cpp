#include "core/util/bubble_wrap.h"

#include "engine/base/fatal_error.h"
#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "platform/platform.h"

namespace kestrow::BubbleWrap {
namespace {

void Report(const std::string& description) {
  Log::Error("<color=red>BUBBLE WRAPPED:</color> {}", description);
  try {
    Platform::Current().crashes.LogException(description);
  } catch (...) {
    // The crash service is an outside service too, and there is nobody left to tell.
  }
}

}  // namespace

void Execute(const std::function<void()>& action) {
  try {
    action();
  } catch (const FatalError&) {
    throw;
  } catch (const std::exception& error) {
    Report(TypeName(typeid(error)) + ": " + error.what());
  } catch (...) {
    Report("unknown exception");
  }
}

}  // namespace kestrow::BubbleWrap
