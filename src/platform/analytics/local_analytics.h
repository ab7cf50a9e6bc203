/*
 * Declares two analytics sinks that write to a call log. The main one takes the whole context
 * because it also needs the device's id, while the second needs the log alone.
 */
#pragma once

#include <optional>

#include "platform/analytics/analytics.h"
#include "platform/local/local_context.h"
#include "platform/local/settings.h"

namespace kestrow {

/// Logs whatever it is given: deciding what may be sent is the facade's business.
class LocalAnalytics final : public Analytics, public Configurable {
 public:
  explicit LocalAnalytics(LocalContext context) : context_(context) {}

  void Init(const Options& options) override;
  void SetUserId(const std::string& id) override;
  void LogEvent(const std::string& name, const Params& params) override;
  void SetUserProperty(const std::string& name, const ParamValue& value) override;
  void UploadEvents() override;
  // The id from the settings wins. The device is asked on every call all the same, because
  // value_or evaluates its argument first.
  std::string DeviceId() const override { return deviceId_.value_or(context_.device.Id()); }

  void Configure(const Record& settings) override;

 private:
  LocalContext context_;
  std::optional<std::string> deviceId_;
};

class LocalAppAnalytics final : public AppAnalytics {
 public:
  explicit LocalAppAnalytics(CallLog& calls) : calls_(calls) {}

  void SetCollectionEnabled(bool enabled) override;
  void LogEvent(const std::string& name, const Params& params) override;

 private:
  // Held by reference, so the log must outlive this sink.
  CallLog& calls_;
};

}  // namespace kestrow
