/*
 * Imitates a remote config server inside the process. Values pass from served_ to active_, and
 * readers see only active_. A fetch copies nothing: its success sets fetched_, which lets Activate
 * do the copying. The active values are also written to a file, so a later run starts with them
 * before it has fetched anything.
 */
#include "platform/remote_config/local_remote_config.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/local/state_file.h"

namespace kestrow {
namespace {

constexpr std::string_view kActiveFile = "remote_config_active.json";
constexpr std::string_view kSecretKey = "cheat_password";

void Put(ConfigValues& values, const std::string& key, const Record& value) {
  if (value.Exists()) {
    // Text is taken without its JSON quotes, while a number such as 5 becomes "5". WithoutSecrets
    // saves both as text, so they read back the same.
    values[key] = ConfigValue(value.IsText() ? value.Text() : value.Dump());
  } else {
    values.erase(key);
  }
}

ConfigValues ReadValues(const Record& record) {
  ConfigValues values;
  for (const auto& [key, value] : record.Fields()) Put(values, key, value);
  return values;
}

std::string WithoutSecrets(const ConfigValues& values) {
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [key, value] : values) {
    // The kSecretKey value is left out of the file, so a new run does not have it until the served
    // values are activated.
    if (key != kSecretKey) json[key] = value.Text();
  }
  return json.dump(2);
}

FetchInfo ReadOutcome(const Record& fetch) {
  return fetch.Choice<FetchInfo>({{"success", {FetchStatus::Success}},
                                  {"pending", {FetchStatus::Pending}},
                                  {"throttled", {FetchStatus::Failure, FetchFailure::Throttled}},
                                  {"error", {FetchStatus::Failure, FetchFailure::Error}},
                                  {"invalid", {FetchStatus::Failure, FetchFailure::Invalid}}});
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(LocalContext context)
    : context_(context), served_(ReadValues(Record::Load("remote_config.json"))) {
  ReadStateFile(context_.files, kActiveFile, [this](const Record& saved) { active_ = ReadValues(saved); });
}

void LocalRemoteConfig::CheckDependencies(std::function<void(bool available)> answer) {
  context_.calls.Add({"remote_config", "check"});
  if (check_ == Check::Throws) throw std::runtime_error("the dependency check could not start");
  context_.answers.Next([this, answer] { answer(check_ == Check::Available); });
}

void LocalRemoteConfig::Fetch(std::function<void(const FetchInfo&)> answer) {
  context_.calls.Add({"remote_config", "fetch"});
  context_.answers.After(latencyFrames_, [this, answer] {
    // The outcome is chosen when the answer falls due, so settings or a network that change during
    // the wait still count.
    const FetchInfo info = NextFetchOutcome();
    // One success is enough: a later failed fetch does not take it back.
    fetched_ |= info.status == FetchStatus::Success;
    answer(info);
  });
}

// An unreachable network comes first and does not use up the count. With failuresLeft_ at 2, two
// fetches give outcome_ and the third succeeds. With no count, the comparison with 0 is false and
// outcome_ holds for every fetch.
FetchInfo LocalRemoteConfig::NextFetchOutcome() {
  if (!context_.device.IsNetworkReachable()) return {FetchStatus::Failure, FetchFailure::Error};
  if (failuresLeft_ == 0) return {FetchStatus::Success};
  if (failuresLeft_) --*failuresLeft_;
  return {outcome_.status, outcome_.reason, throttledUntil_};
}

void LocalRemoteConfig::Activate(std::function<void()> done) {
  context_.calls.Add({"remote_config", "activate"});
  context_.answers.Next([this, done] {
    // Without a successful fetch the values stay as they were, but `done` is called all the same.
    if (fetched_) ActivateServed();
    done();
  });
}

void LocalRemoteConfig::ActivateServed() {
  // From now on Override copies its change into the active values at once.
  activated_ = true;
  active_ = served_;
  WriteStateFile(context_.files, kActiveFile, WithoutSecrets(active_));
}

ConfigValue LocalRemoteConfig::GetValue(std::string_view key) const {
  const auto found = active_.find(key);
  return found == active_.end() ? ConfigValue() : found->second;
}

void LocalRemoteConfig::RequestInstallationToken(
    std::function<void(const std::optional<std::string>&)> answer) {
  context_.calls.Add({"remote_config", "request_token"});
  context_.answers.Next([this, answer] {
    // Checked when the answer is due, not when the token is requested.
    const bool fails = tokenFails_ || !context_.device.IsNetworkReachable();
    answer(fails ? std::nullopt : std::optional("local-" + context_.device.Id()));
  });
}

void LocalRemoteConfig::Configure(const Record& settings) {
  const auto setCheck = [this](const Record& check) {
    check_ = check.Choice<Check>(
        {{"available", Check::Available}, {"unavailable", Check::Unavailable}, {"throws", Check::Throws}});
  };
  // Takes the number first, since a Setting cannot point at an optional; it is copied below only
  // if the field was given.
  int times = 0;
  ApplySettings(settings, {{"check", setCheck},
                           {"fetch", [this](const Record& fetch) { outcome_ = ReadOutcome(fetch); }},
                           {"times", times},
                           {"throttled_until", throttledUntil_},
                           {"latency_frames", latencyFrames_},
                           {"token_fails", tokenFails_}});
  // The order matters. A new outcome alone drops the old count and lasts, while "fetch" together
  // with "times" 2 must end with a count of 2.
  if (settings["fetch"].Exists()) failuresLeft_.reset();
  if (settings["times"].Exists()) failuresLeft_ = times;
}

void LocalRemoteConfig::Override(const std::string& key, const Record& value) {
  Put(served_, key, value);
  if (activated_) ActivateServed();
}

}  // namespace kestrow
