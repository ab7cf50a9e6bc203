#pragma once

#include <string>

#include "platform/calls/param.h"

namespace kestrow {

/// The main analytics sink: every event, and the user properties.
class Analytics {
 public:
  struct Options {
    std::string key;
    bool logging = false;
    bool sessionEvents = false;
  };

  virtual ~Analytics() = default;

  virtual void Init(const Options& options) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void LogEvent(const std::string& name, const Params& params) = 0;
  virtual void SetUserProperty(const std::string& name, const ParamValue& value) = 0;
  virtual void UploadEvents() = 0;
  /// May be empty.
  virtual std::string DeviceId() const = 0;
};

/// The second sink, which comes with remote configuration and gets copies of a few events.
class AppAnalytics {
 public:
  virtual ~AppAnalytics() = default;

  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void LogEvent(const std::string& name, const Params& params) = 0;
};

}  // namespace kestrow
