#pragma once

#include <string>

namespace kestrow {

/// The service that hears of crashes, and of what led up to them.
class CrashReporter {
 public:
  virtual ~CrashReporter() = default;

  /// The last value of each key travels with the next report.
  virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
  /// A breadcrumb for the next report. It does not show in the game's own log.
  virtual void Log(const std::string& message) = 0;
  /// Reports an exception that the game survived.
  virtual void LogException(const std::string& description) = 0;
};

}  // namespace kestrow
