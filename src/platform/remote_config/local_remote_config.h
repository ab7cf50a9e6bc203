#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/local/local_context.h"
#include "platform/local/settings.h"
#include "platform/remote_config/remote_config.h"

namespace kestrow {

/// Serves assets/remote_config.json, with the overrides on top.
class LocalRemoteConfig final : public RemoteConfig, public Configurable {
 public:
  explicit LocalRemoteConfig(LocalContext context);

  void CheckDependencies(std::function<void(bool available)> answer) override;
  void Fetch(std::function<void(const FetchInfo&)> answer) override;
  void Activate(std::function<void()> done) override;
  ConfigValues AllValues() const override { return active_; }
  ConfigValue GetValue(std::string_view key) const override;
  void RequestInstallationToken(std::function<void(const std::optional<std::string>&)> answer) override;

  void Configure(const Record& settings) override;
  /// A JSON text is served as that text, null as no value, anything else as its JSON. The game fetches once
  /// a run, so an override that comes after activation is active at once.
  void Override(const std::string& key, const Record& value);

 private:
  enum class Check { Available, Unavailable, Throws };

  FetchInfo NextFetchOutcome();
  void ActivateServed();

  LocalContext context_;
  ConfigValues served_;
  ConfigValues active_;
  bool fetched_ = false;
  bool activated_ = false;

  Check check_ = Check::Available;
  FetchInfo outcome_{.status = FetchStatus::Success};
  std::optional<int> failuresLeft_;  ///< None: the outcome stays.
  std::string throttledUntil_ = "2099-01-01T00:00:00Z";
  /// With a frame each for the check and the activation, the shell's start-up steps have all run by then.
  int latencyFrames_ = 8;
  bool tokenFails_ = false;
};

}  // namespace kestrow
