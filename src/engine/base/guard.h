#pragma once

#include <string_view>

#include "engine/base/object.h"

namespace kestrow {

/// Logs the exception being handled, with its origin. A FatalError is thrown on instead.
void ReportException(std::string_view activity, const Object* origin);

/// How many exceptions have been reported in this process. A healthy run has none.
int ReportedExceptionCount();

/// Runs game code on the engine's behalf: whatever it throws is logged, and the frame goes on.
template <class Code>
void Guard(std::string_view activity, const Object* origin, Code&& code) {
  try {
    code();
  } catch (...) {
    ReportException(activity, origin);
  }
}

}  // namespace kestrow
