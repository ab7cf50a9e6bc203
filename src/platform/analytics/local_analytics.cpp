/*
 * Turns analytics calls into call log entries, under "analytics" for the main sink and
 * "app_analytics" for the second, so that copies of one event can be told apart. Nothing is
 * filtered, and an upload is just another entry. The only state kept is a device id taken from the
 * settings.
 */
#include "platform/analytics/local_analytics.h"

namespace kestrow {

void LocalAnalytics::Init(const Options& options) {
  context_.calls.Add(
      {"analytics", "init", "", {{"logging", options.logging}, {"session_events", options.sessionEvents}}});
}

void LocalAnalytics::SetUserId(const std::string& id) { context_.calls.Add({"analytics", "user_id", id}); }

void LocalAnalytics::LogEvent(const std::string& name, const Params& params) {
  context_.calls.Add({"analytics", "event", name, params});
}

void LocalAnalytics::SetUserProperty(const std::string& name, const ParamValue& value) {
  context_.calls.Add({"analytics", "property", name, {{"value", value}}});
}

void LocalAnalytics::UploadEvents() { context_.calls.Add({"analytics", "upload"}); }

void LocalAnalytics::Configure(const Record& settings) {
  // From here on DeviceId answers with this text instead of the device's own id.
  ApplySettings(settings, {{"device_id", [this](const Record& id) { deviceId_ = id.Text(); }}});
}

void LocalAppAnalytics::SetCollectionEnabled(bool enabled) {
  calls_.Add({"app_analytics", "collection", "", {{"enabled", enabled}}});
}

void LocalAppAnalytics::LogEvent(const std::string& name, const Params& params) {
  calls_.Add({"app_analytics", "event", name, params});
}

}  // namespace kestrow
