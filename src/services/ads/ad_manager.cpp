/*
 * Takes the game's ad requests through the switches, tickets and pacing that can stop them, and
 * hands the rest to a single mediation backend. That backend and the counters live in the state
 * behind Run(). Backend() is null until Init or InitIronsource has made one, so the public methods
 * test for it, often through AreAdsOn or IsRewardedReady. The backend made by Init reports through
 * Listener, which counts failed loads and restarts the pacing gap.
 */
#include "services/ads/ad_manager.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/events/quor_bus.h"
#include "core/persistence/data_model.h"
#include "core/persistence/save_transaction.h"
#include "core/util/debug_utils.h"
#include "platform/ads/ad_network.h"
#include "platform/platform.h"
#include "services/ads/interstitial_pacing.h"
#include "services/ads/mediation_applovin_max.h"
#include "services/ads/mediation_ironsource.h"
#include "services/analytics/ad_context.h"
#include "services/analytics/amplitude_manager.h"
#include "services/attribution/apps_flyer_manager.h"
#include "services/consent/ad_consent.h"
#include "services/game_links.h"
#include "services/service_events.h"

namespace kestrow {
namespace {

using AdsEvents = AppsFlyerManager::AdsEvents;

constexpr int kFailedLoadsPerReload = 3;
constexpr RewardedResponse kFailRewardedResponse{.isRewardedCompleted = false};
constexpr RewardedResponse kTicketResponse{.isRewardedCompleted = true};

struct State {
  AdUnits units;
  std::unique_ptr<IMediation> mediation;  ///< None until `Init`.
  InterstitialPacing pacing;
  int interstitialRetryAttempt = 0;
  int rewardedRetryAttempt = 0;
  bool adConsentEventSubscribed = false;
};

State& Run() { return RunState<State>(); }
IMediation* Backend() { return Run().mediation.get(); }
// With a backend present, this also reports the no-ads state to analytics, through
// IsAdRemoveActive.
bool AreAdsOn() { return Backend() && !AdManager::IsAdRemoveActive(); }
bool IsRewardedReady() { return Backend() && Backend()->IsRewardedReady(); }

void Monitor(std::string_view name, const Action& call) {
  DebugUtils::MonitorAction("AdManager_", name, call);
}
// Doesn't test for a backend, so one must exist. ShowInterstitialIfReady is reached only after
// AreAdsOn has found it.
void LoadInterstitial() {
  Monitor("LoadIntersititial", [] { Backend()->LoadIntersititial(); });
}
void LoadRewarded() {
  Monitor("LoadRewarded", [] { Backend()->LoadRewarded(); });
}

// Skips an empty callback. The pack lets it serve both interstitial callbacks, which take nothing,
// and rewarded ones, which take a response.
template <class Callback, class... Response>
void Answer(const Callback& callback, const Response&... response) {
  if (callback) callback(response...);
}

// Asks for another load after every third failure in a row: the count goes 1, 2, 3, then reloads
// and returns to 0. A success in between also sets it to 0. Interstitial and rewarded loads pass
// separate counters, so they don't add up.
void CountLoad(bool loaded, int& failures, void (*reload)()) {
  failures = loaded ? 0 : failures + 1;
  if (failures < kFailedLoadsPerReload) return;
  reload();
  failures = 0;
}

MediationListener Listener() {
  return {.onInterstitialLoad =
              [](bool loaded) { CountLoad(loaded, Run().interstitialRetryAttempt, LoadInterstitial); },
          .onRewardedLoad = [](bool loaded) { CountLoad(loaded, Run().rewardedRetryAttempt, LoadRewarded); },
          .onAdWatched = [] { Run().pacing.RestartGap(); }};
}

/// Whether interstitials are switched on at this place. Records the place as the ad's context.
bool IsPlacementOpen(const InterstitialRequest& request) {
  // An in-level request depends on InLevelAds alone. For the others, the next-level switch limits
  // interstitials to requests from the button; with that switch off they all pass, and no context
  // is recorded.
  if (request.inLevelAds) {
    if (DataModel::InLevelAds == 0) return false;
    report::AdContext(report::AdReason::InLevel);
  } else if (DataModel::OnNextLevelButtonClickInterstitialAd) {
    if (!request.fromButton) return false;
    report::AdContext(report::AdReason::NextLevelButton);
  }
  return true;
}

/// Without an ad it answers at once, asks for one, and returns false.
bool ShowInterstitialIfReady(const Action& callback) {
  if (Backend()->IsIntersititialReady()) {
    AppsFlyerManager::SendAdEvent(AdsEvents::Interstitial_Show);
    Monitor("ShowIntersititial", [&] { Backend()->ShowIntersititial(callback); });
    return true;
  }
  Answer(callback);
  AppsFlyerManager::SendAdEvent(AdsEvents::Interstitial_Request);
  LoadInterstitial();
  return false;
}

void PayWithTickets(const RewardedCallback& callback, int ticketCount) {
  const SaveTransaction payment;
  const Handle<ISkipItTickets> tickets = GameLinks::Current().tickets;
  // Owning 5 and paying 2 leaves 3. The floor at 0 matters when the player has fewer than the
  // price, since PaysWithTickets asks only for one ticket or the unlimited purchase: 0 owned and 1
  // to pay gives -1, which becomes 0.
  const int left = std::max(SaturatedSum(DataModel::OwnedSkipItCount.Value(), -ticketCount), 0);
  // The ticket service sets the count when there is one; otherwise it goes directly into the save.
  if (tickets) {
    tickets->SetSkipItTicketCount(left);
  } else {
    DataModel::OwnedSkipItCount = left;
  }
  Answer(callback, kTicketResponse);
  // Tickets count as used only without the unlimited purchase. With it, the player gets a notice
  // instead, if the ticket service is there to show it.
  if (!DataModel::IsPurchasedUnlimitedSkipIt) {
    ++DataModel::UsedSkipItCount;
  } else if (tickets) {
    tickets->ShowSkipAdNoti();
  }
}

}  // namespace

void AdManager::Init(const std::string& applovinKey, const AdUnits& units) {
  Platform::Current().ads.SetSdkKey(applovinKey);
  Run().units = units;
  // Subscribes once, however often Init is called. The handler reads Run().units when the event
  // arrives, so it uses the units of the latest call.
  if (!std::exchange(Run().adConsentEventSubscribed, true)) {
    QuorBus::Subscribe(
        AdBusEvents::REVOKE_AD_CONSENT, +[] { OnAdConsentRequested(Run().units); });
  }
  // An existing backend is kept, along with the units it was made with. InitIronsource, by
  // contrast, replaces whatever is there.
  if (!Backend()) Run().mediation = std::make_unique<MediationApplovinMAX>(units, Listener());
}

void AdManager::InitIronsource() { Run().mediation = std::make_unique<MediationIronsource>(); }

bool AdManager::IsAdSdkInitialized() { return Backend() && Backend()->IsSdkInitialized(); }

bool AdManager::IsAdRemoveActive() {
  const bool disabled = AdsDisabled();
  AmplitudeManager::SetUserProperty("is_no_ads", disabled);
  return disabled;
}

bool AdManager::AdsDisabled() {
  using namespace DataModel;
  return !IsAdActive || IsAdDeactiveActive || IsSubscriptionAdsRemoveActive || IAPRemoveAds ||
         IAPRemoveAdsPack;
}

void AdManager::ShowBanner() {
  // Unless the save asks for a banner from the beginning, it waits until CurrentLevel is above 0.
  const bool isDue = DataModel::ShowBannerAtBeggining || DataModel::CurrentLevel > 0;
  if (AreAdsOn() && isDue) Backend()->ShowBanner();
}

void AdManager::HideBanner() {
  // Tests only for a backend, not AreAdsOn, so that a banner can still be taken down after ads
  // have been switched off.
  if (Backend()) Backend()->HideBanner();
}

void AdManager::RepositionBanner() {
  if (AreAdsOn()) Backend()->RepositionBanner();
}

BannerLayout AdManager::GetBannerLayout() {
  return Backend() ? Backend()->GetBannerLayout() : BannerLayout{};
}

float AdManager::GetBannerHeight() { return Backend() ? Backend()->GetBannerHeight() : 0; }

void AdManager::ShowIntersititial(const InterstitialRequest& request, Action callback) {
  // The pacing is asked last, so a request refused for its place or for switched-off ads never
  // reaches it.
  const bool admitted = IsPlacementOpen(request) && AreAdsOn() && Run().pacing.Admit(request.isMission);
  if (!admitted) return Answer(callback);
  // Counts only the requests that were handed to the backend as a ready ad.
  if (ShowInterstitialIfReady(callback)) ++DataModel::WatchedInterstatialCount;
}

bool AdManager::PaysWithTickets() {
  return DataModel::OwnedSkipItCount > 0 || DataModel::IsPurchasedUnlimitedSkipIt;
}

void AdManager::ShowRewarded(RewardedCallback callback, int ticketCount) {
  // Comes before the readiness test, so tickets work even with no ad or backend. Such a press is
  // not added to PressedRVCount, while one that finds no ad ready is.
  if (PaysWithTickets()) return PayWithTickets(callback, ticketCount);
  ++DataModel::PressedRVCount;
  if (!IsRewardedReady()) return Answer(callback, kFailRewardedResponse);
  Backend()->ShowRewarded(kNoAdData, std::move(callback));
}

void AdManager::ShowRewardedWithData(RewardedCallback callback, int data) {
  // Looks only at readiness, not at AreAdsOn, because rewarded ads stay available to players who
  // have removed the others.
  if (!IsRewardedReady()) return Answer(callback, kFailRewardedResponse);
  Monitor("ShowRewarded", [&] { Backend()->ShowRewarded(data, callback); });
}

void AdManager::ShowMediationDebugger() { Platform::Current().ads.ShowDebugger(); }

}  // namespace kestrow
