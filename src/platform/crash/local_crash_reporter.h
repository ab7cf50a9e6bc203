/*
 * Turns crash reports into entries of the call log under the service "crash", with messages and
 * descriptions in the name field and a custom key's value as a parameter.
 */
#pragma once

#include "platform/calls/call_log.h"
#include "platform/crash/crash_reporter.h"

namespace kestrow {

/// Logs its calls.
class LocalCrashReporter final : public CrashReporter {
 public:
  explicit LocalCrashReporter(CallLog& calls) : calls_(calls) {}

  void SetCustomKey(const std::string& key, const std::string& value) override {
    calls_.Add({"crash", "custom_key", key, {{"value", value}}});
  }
  void Log(const std::string& message) override { calls_.Add({"crash", "log", message}); }
  void LogException(const std::string& description) override {
    calls_.Add({"crash", "exception", description});
  }

 private:
  // Borrowed, so the log must outlive the reporter.
  CallLog& calls_;
};

}  // namespace kestrow
