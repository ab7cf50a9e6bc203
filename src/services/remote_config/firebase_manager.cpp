/*
 * Fetches the remote configuration, answers one stored callback with the outcome, and forwards
 * events to the app analytics once a fetch has succeeded. Control runs from Init through the
 * dependency check, the fetch and FetchComplete to Activate and Answer. A failure other than
 * throttling answers nobody and loops through a timed network poll back to the fetch. The flag and
 * the callback share one State.
 */
#include "services/remote_config/firebase_manager.h"

#include <utility>

#include "core/events/event_names.h"
#include "core/events/quor_bus.h"
#include "engine/base/log.h"
#include "engine/routine/delay.h"
#include "platform/analytics/analytics.h"
#include "platform/platform.h"
#include "platform/remote_config/remote_config.h"

namespace kestrow {
namespace {

constexpr float kConnectivityPollSeconds = 3;

struct State {
  bool initialized = false;
  FirebaseManager::ConfigCallback configCallback;
};

State& Run() { return RunState<State>(); }
RemoteConfig& Service() { return Platform::Current().remoteConfig; }

// Empties the slot before calling, so a second answer finds nothing to call and the callback
// itself may store a new one through Init.
void Answer(const FirebaseManager::RemoteConfigResponse& response) {
  if (const auto callback = std::exchange(Run().configCallback, nullptr)) callback(response);
}

void SetTokenText() {
  Service().RequestInstallationToken([](const std::optional<std::string>& token) {
    if (token) QuorBus::Publish(FirebaseEvents::ON_GET_FIREBASE_TOKEN, *token);
  });
}

void FetchDataAsync();

void WaitForConnectivityThenRefetch() {
  const auto poll = [] {
    // Either fetches or waits for another round. A fetch that fails again comes back here through
    // FetchComplete.
    Platform::Current().device.IsNetworkReachable() ? FetchDataAsync() : WaitForConnectivityThenRefetch();
  };
  Delay(kConnectivityPollSeconds, poll, TimeBase::Real);
}

const char* ReasonOf(const FetchInfo& fetch) {
  if (fetch.status == FetchStatus::Pending) return "Pending";
  return fetch.reason == FetchFailure::Invalid ? "Invalid" : "Error";
}

void FetchComplete(const FetchInfo& fetch) {
  SetTokenText();
  if (fetch.status == FetchStatus::Success) {
    // Set before activation has finished, so initialized() can be true while the new values are
    // not yet in force.
    Run().initialized = true;
    Service().Activate([] { Answer({.remoteConfig = Service().AllValues(), .isSuccess = true}); });
  } else if (fetch.status == FetchStatus::Failure && fetch.reason == FetchFailure::Throttled) {
    Log::Error("Fetch throttled until {}", fetch.throttledUntil);
    // An empty response means failure: no values, and isSuccess stays false.
    Answer({});
  } else {
    Log::Warning("[FirebaseManager] Remote config fetch failed ({}); holding until connectivity returns.",
                 ReasonOf(fetch));
    WaitForConnectivityThenRefetch();
  }
}

void FetchDataAsync() { Service().Fetch(FetchComplete); }

void OnDependenciesChecked(bool available) {
  if (!available) return Answer({});
  FetchDataAsync();
  Platform::Current().appAnalytics.SetCollectionEnabled(true);
}

}  // namespace

void FirebaseManager::Init(ConfigCallback callback) {
  // Stored before the check starts, so that even an answer given during that call finds it.
  Run().configCallback = std::move(callback);
  try {
    Service().CheckDependencies(OnDependenciesChecked);
  } catch (const std::exception&) {
    Answer({});
  }
}

bool FirebaseManager::initialized() { return Run().initialized; }

ConfigValue FirebaseManager::GetValue(std::string_view key) { return Service().GetValue(key); }

void FirebaseManager::SendFireBaseEvent(const std::string& name, const Params& params) {
  if (initialized()) Platform::Current().appAnalytics.LogEvent(name, params);
}

}  // namespace kestrow
