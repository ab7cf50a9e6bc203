#pragma once

#include "platform/calls/call_log.h"
#include "platform/crash/local_crash_reporter.h"
#include "platform/device/local_device.h"

namespace kestrow {

/// The stand-ins for every outside service, with which the game plays without a network.
class LocalServices {
 public:
  LocalServices(DataFolder& files, Desktop desktop)
      : calls(files.PathOf("calls.jsonl")), device(calls, files, std::move(desktop)) {}

  CallLog calls;
  LocalCrashReporter crashes{calls};
  LocalDevice device;
};

}  // namespace kestrow
