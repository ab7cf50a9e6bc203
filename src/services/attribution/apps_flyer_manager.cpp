/*
 * Starts the attribution service, then reports ads, ranks, levels and play time as events that
 * carry their value in the name. `Init` stamps the start of the run, hands over the keys with a
 * callback for the conversion data, then sets the user id and starts the service. The events go
 * through `SafeSendEvent`, while ad revenue goes straight to the service. The start time and the
 * started flag are shared through the run's state.
 */
#include "services/attribution/apps_flyer_manager.h"

#include <algorithm>
#include <array>

#include "core/persistence/data_model.h"
#include "core/util/bubble_wrap.h"
#include "engine/base/log.h"
#include "platform/analytics/attribution.h"
#include "platform/platform.h"
#include "services/analytics/amplitude_manager.h"

namespace kestrow {
namespace {

// Indexed by `AdsEvents`, so the order has to match the enum: `Interstitial_Show` is 4 and finds
// its name at index 4.
constexpr std::array kAdStepNames = {"Rewarded_Request",     "Rewarded_Show",     "Rewarded_Completion",
                                     "Interstitial_Request", "Interstitial_Show", "Interstitial_Completion"};
/// Seconds. Each bucket includes its top.
constexpr std::array kQuitBuckets = {0, 15, 30, 45, 60, 90, 120, 180, 240, 300, 360, 600};

struct State {
  DateTime gameStartTime;
  // Becomes true only after `Start` has returned. If a step of `StartSdk` throws before that, it
  // stays false and later events log a warning.
  bool sdkInitialized = false;
};

State& Run() { return RunState<State>(); }
Attribution& Service() { return Platform::Current().attribution; }

void OnConversionDataSuccess(const std::string& data) {
  if (data.empty()) return;
  Service().LogCallback("onConversionDataSuccess", data);
  const auto fields = Service().ParseConversionData(data);
  for (const char* key : {"media_source", "af_status", "campaign"}) {
    // The reply need not hold all three fields. The test keeps `at` from being asked for a missing
    // one.
    if (fields.contains(key)) AmplitudeManager::SendAppslyerProperties(key, fields.at(key));
  }
}

void InitSdk(const std::string& devKey, const std::string& appId) {
  Log::Info("[AppsFlyer] initSDK with app id {}", appId);
  Service().Init(devKey, appId, OnConversionDataSuccess);
  Log::Info("[AppsFlyer] initSDK completed");
}

void StartSdk() {
  // The account id is the one analytics uses, which lets the two services' data on a player be
  // matched. It is set before `Start`, so the service has it from the beginning.
  const std::string userId = AmplitudeManager::GetOrCreateAccountId();
  Service().SetCustomerUserId(userId);
  Log::Info("[AppsFlyer] setCustomerUserId: {}", userId);
  Service().Start();
  Run().sdkInitialized = true;
  Log::Info("[AppsFlyer] startSDK completed - SDK is now initialized");
}

/// Every event is named by a prefix and a value, and repeats the value as its one parameter.
void SafeSendEvent(const std::string& prefix, const std::string& parameter, const std::string& value) {
  // Level 12 gives the event "level_completion_12" with the parameter "level" = "12".
  const std::string name = prefix + value;
  if (!Run().sdkInitialized)
    Log::Warning("[AppsFlyer] sendEvent called before SDK initialized! Event: {}", name);
  Log::Info("[AppsFlyer] sendEvent: {}", name);
  BubbleWrap::Execute([&] { Service().SendEvent(name, {{parameter, value}}); });
}

std::string QuitBucket(float seconds) {
  // The bounds must ascend, because the first one not below the time wins. 50 seconds stop at 60
  // and give "45_60"; exactly 45 give "30_45".
  const auto top = std::ranges::find_if(kQuitBuckets, [&](int bound) { return seconds <= bound; });
  // Zero seconds match the first bound, which has none before it for `std::prev` to step to.
  if (top == kQuitBuckets.begin()) return "0_0";
  // Above 600 no bound matches and `top` is the end, so 700 seconds give "600_9999".
  return fmt::format("{}_{}", *std::prev(top), top == kQuitBuckets.end() ? 9999 : *top);
}

}  // namespace

void AppsFlyerManager::Init(const std::string& devKey, const std::string& appId) {
  // Stamped before the service is started, so the time played doesn't depend on how that goes.
  Run().gameStartTime = Platform::Current().clock->Now();
  BubbleWrap::Execute([&] { InitSdk(devKey, appId); });
  BubbleWrap::Execute(StartSdk);
}

void AppsFlyerManager::SendAdEvent(AdsEvents step) {
  const auto index = static_cast<std::size_t>(step);
  // The cast to an unsigned type makes a negative step a huge index, so one comparison keeps both
  // kinds of bad value out of the table.
  SafeSendEvent("ad_", "ad_type", index < kAdStepNames.size() ? kAdStepNames[index] : "");
}

void AppsFlyerManager::SendRVEvent(int paidImpressions) {
  SafeSendEvent("watchedrewarded_", "watched", std::to_string(paidImpressions));
}

void AppsFlyerManager::SendReachedRankEvent(const std::string& rankName) {
  SafeSendEvent("new rank ", "rank", rankName);
}

void AppsFlyerManager::SendLevelEvent() {
  SafeSendEvent("level_completion_", "level", std::to_string(DataModel::CurrentLevel.Value()));
}

void AppsFlyerManager::SendQuitTimeEvent() {
  const TimeSpan played = Platform::Current().clock->Now() - Run().gameStartTime;
  SafeSendEvent("quittime_", "time", QuitBucket(static_cast<float>(played.TotalSeconds())));
}

void AppsFlyerManager::OnQuit() {
  SendQuitTimeEvent();
  Singleton::OnQuit();
}

void AppsFlyerAdRevenueManager::LogRevenue(const AdInfo& impression) {
  Service().LogAdRevenue(
      {.monetizationNetwork = impression.network,
       .mediationNetwork = "ApplovinMax",
       .currency = "USD",
       .revenue = impression.revenue},
      {{"ad_unit", impression.unitId}, {"ad_type", impression.format}, {"placement", impression.placement}});
}

}  // namespace kestrow
