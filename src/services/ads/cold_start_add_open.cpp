/*
 * Loads an app-open ad and asks the network to show it at most once per object. OnCreate starts
 * the network, whose ready event leads to LoadAd; the ad events then set the loaded flag and load
 * time that ShowAdIfAvailable reads. A show request without a usable ad turns into a load and
 * shows nothing, so the caller has to ask again later.
 */
#include "services/ads/cold_start_add_open.h"

#include <utility>

#include "engine/base/log.h"
#include "platform/ads/ad_network.h"
#include "platform/platform.h"
#include "services/lasting_instance.h"
#include "services/startup/quor_config.h"

namespace kestrow {
namespace {

constexpr double kExpirySeconds = 3600;

AdNetwork& Network() { return Platform::Current().ads; }

}  // namespace

ColdStartAddOpen& ColdStartAddOpen::Instance() {
  return LastingInstance<ColdStartAddOpen>::GetOrCreate("AppOpenAdController");
}

void ColdStartAddOpen::OnCreate() {
  if (!LastingInstance<ColdStartAddOpen>::Claim(*this)) return;
  appOpenAdID_ = QuorConfig::GetInstance().appOpenUnitId;
  Log::Error("APPOPENADD shown with ID: {}", appOpenAdID_);
  // Subscribed before Initialize, so a network that becomes ready during that call still reaches
  // LoadAd.
  Network().onInitialized.Add(*this, &ColdStartAddOpen::LoadAd);
  Network().Initialize();
}

void ColdStartAddOpen::ShowAdIfAvailable() {
  if (isAppOpenShown_) return Log::Error("APPOPENADD Ad has already been shown on cold start.");
  if (!isAppOpenAdLoaded_ || IsAdExpired()) {
    Log::Error("APPOPENADD Ad is not available or has expired. Loading a new ad.");
    // LoadAd turns back while this flag is set, so an expired ad must lose it first or no new one
    // would be requested.
    isAppOpenAdLoaded_ = false;
    return LoadAd();
  }
  Network().Show(AdFormat::AppOpen, appOpenAdID_);
  isAppOpenShown_ = true;
}

void ColdStartAddOpen::LoadAd() {
  if (isAppOpenAdLoaded_) return Log::Error("APPOPENADD Ad is already loaded.");
  Network().Load(AdFormat::AppOpen, appOpenAdID_);
  // LoadAd can run several times, but the handlers must be added once; a second set would run each
  // reaction twice.
  if (!std::exchange(listening_, true)) Listen();
}

bool ColdStartAddOpen::IsAdExpired() const {
  // The limit is exclusive: an ad loaded 3600 seconds ago still counts, one of 3601 does not.
  return (Platform::Current().clock->Now() - appOpenAdLoadTime_).TotalSeconds() > kExpirySeconds;
}

void ColdStartAddOpen::Listen() {
  AdEvents& events = Network().Events(AdFormat::AppOpen);
  events.loaded.Add(*this, [this](const AdInfo&) {
    Log::Error("App Open Ad loaded successfully.");
    isAppOpenAdLoaded_ = true;
    appOpenAdLoadTime_ = Platform::Current().clock->Now();
  });
  events.loadFailed.Add(*this, [this](const AdError& error) {
    Log::Error("APPOPENADD Failed to load App Open Ad: {}", error.message);
    isAppOpenAdLoaded_ = false;
  });
  events.displayed.Add(*this, [](const AdInfo&) { Log::Error("APPOPENADD App Open Ad is displayed."); });
  events.hidden.Add(*this, [this](const AdInfo&) {
    Log::Error("APPOPENADD Ad closed by the user.");
    isAppOpenAdLoaded_ = false;
    isAppOpenShown_ = true;
  });
  events.displayFailed.Add(*this, [this](const AdError& error, const AdInfo&) {
    Log::Error("APPOPENADD Failed to show App Open Ad: {}", error.message);
    isAppOpenAdLoaded_ = false;
  });
}

}  // namespace kestrow
