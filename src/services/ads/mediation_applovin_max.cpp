/*
 * Turns ad network events into analytics and attribution reports, and into answers for whoever
 * asked for an ad. Once the network is ready, OnSdkInitialized adds the listeners and then starts
 * the first loads. A show call stores its callback; the hidden or displayFailed event later takes
 * that callback out, runs it and requests the next ad. One callback is held per format, so a
 * second show before the answer replaces the first caller's. Paid impressions of the three formats
 * meet in OnRevenuePaid.
 */
#include "services/ads/mediation_applovin_max.h"

#include <utility>

#include "core/events/quor_bus.h"
#include "core/persistence/data_model.h"
#include "core/util/debug_utils.h"
#include "engine/base/log.h"
#include "platform/ads/ad_network.h"
#include "platform/platform.h"
#include "services/analytics/ad_context.h"
#include "services/analytics/amplitude_manager.h"
#include "services/attribution/ad_impression.h"
#include "services/attribution/apps_flyer_manager.h"
#include "services/attribution/facebook_manager.h"
#include "services/consent/lgpd_manager.h"
#include "services/game_links.h"
#include "services/remote_config/firebase_manager.h"
#include "services/service_events.h"

namespace kestrow {
namespace {

using AdsEvents = AppsFlyerManager::AdsEvents;

constexpr int kImpressionsPerMilestone = 5;

void MonitorMediation(std::string_view name, const Action& call) {
  DebugUtils::MonitorAction("MediationApplovinMAX_", name, call);
}

// Creation and height query share this width, so the height reported belongs to the banner that
// was created.
float BannerWidth() { return Platform::Current().device.IsTablet() ? 728 : 320; }

void ReportShow(const AdInfo& ad, AdTypeParam kind, AdsEvents step) {
  AmplitudeManager::SendAdShowEvent(ad.network, ad.unitId, kind);
  AppsFlyerManager::SendAdEvent(step);
}

void ReportEnding(bool isClick, const AdInfo& ad, AdTypeParam kind) {
  // Other formats get their reason from the caller before the show; a banner has no such caller,
  // so its reason is logged here, ahead of the event.
  if (kind == AdTypeParam::Banner) report::AdContext(report::AdReason::Banner);
  AmplitudeManager::SendAdClickRCompleteEvent(isClick, ad.network, static_cast<float>(ad.revenue), ad.unitId,
                                              kind);
}

void ReportClick(const AdInfo& ad, AdTypeParam kind) { ReportEnding(true, ad, kind); }
void ReportCompletion(const AdInfo& ad, AdTypeParam kind) { ReportEnding(false, ad, kind); }

void RestoreTimeScale() {
  if (const Handle<ILevelFlow> flow = GameLinks::Current().levelFlow) flow->SetTimeScaleTOOne();
}

}  // namespace

MediationApplovinMAX::MediationApplovinMAX(AdUnits units, MediationListener listener)
    : network_(Platform::Current().ads), units_(std::move(units)), listener_(std::move(listener)) {
  network_.onInitialized.Add(*this, &MediationApplovinMAX::OnSdkInitialized);
  MonitorMediation("InitializeSdk", [this] { network_.Initialize(); });
  // OnSdkInitialized loads no rewarded ad, so this event can ask for the first one.
  QuorBus::Subscribe(AdBusEvents::FIRST_LOAD_REWARDED, this, &MediationApplovinMAX::ReloadRewarded);
  // An app-open ad may have started the network earlier, and its event fires only once.
  if (network_.IsInitialized()) OnSdkInitialized();
}

// The listeners come before the loads so that the outcome of the first ones is not missed. With
// ads removed, neither banner nor interstitial is loaded here, but the rewarded listeners are
// already in place, so rewarded ads still work.
void MediationApplovinMAX::OnSdkInitialized() {
  sdkInitialized_ = true;
  ListenToInterstitials();
  ListenToBanner();
  ListenToRewarded();
  if (LGPDManager::IsBrazil()) {
    network_.SetHasUserConsent(true);
    network_.SetDoNotSell(false);
    Log::Warning("LGPD Correction: Brazil detected. MaxSdk.SetHasUserConsent(true) applied manually.");
  }
  if (AdManager::IsAdRemoveActive()) return;
  MonitorMediation("LoadBanner", [this] { LoadBanner(); });
  ReloadInterstitial();
}

// ---- Banner

void MediationApplovinMAX::ListenToBanner() {
  AdEvents& events = network_.Events(AdFormat::Banner);
  events.clicked.Add(*this, [](const AdInfo& ad) { ReportClick(ad, AdTypeParam::Banner); });
  events.revenuePaid.Add(*this, [this](const AdInfo& ad) {
    OnRevenuePaid("banner", ad);
    // A banner has no closing event here, so each paid impression counts as its completion.
    ReportCompletion(ad, AdTypeParam::Banner);
  });
}

// An id of blanks alone counts as no banner: two spaces give npos, hence false, and loading,
// showing, hiding and destroying then skip the network.
bool MediationApplovinMAX::HasBanner() const {
  return units_.banner.find_first_not_of(" \t\r\n") != std::string::npos;
}

void MediationApplovinMAX::LoadBanner() {
  if (HasBanner()) network_.CreateBanner(units_.banner, {1, 1, 1, 0}, BannerWidth());
}

void MediationApplovinMAX::ShowBanner() {
  if (!HasBanner()) return;
  network_.ShowBanner();
  bannerVisible_ = true;
}

void MediationApplovinMAX::HideBanner() {
  if (HasBanner()) network_.HideBanner();
  bannerVisible_ = false;
}

void MediationApplovinMAX::RepositionBanner() {
  // A banner that was hidden or destroyed must not reappear because of a reposition.
  if (bannerVisible_) ShowBanner();
}

void MediationApplovinMAX::DestroyBanner() {
  if (HasBanner()) network_.DestroyBanner();
  bannerVisible_ = false;
}

BannerLayout MediationApplovinMAX::GetBannerLayout() const { return network_.GetBannerLayout(); }

float MediationApplovinMAX::GetBannerHeight() const { return network_.AdaptiveBannerHeight(BannerWidth()); }

// ---- Interstitials

void MediationApplovinMAX::ListenToInterstitials() {
  constexpr AdTypeParam kKind = AdTypeParam::Interstitial;
  AdEvents& events = network_.Events(AdFormat::Interstitial);
  events.loaded.Add(*this, [this](const AdInfo&) { listener_.onInterstitialLoad(true); });
  events.loadFailed.Add(*this, [this](const AdError&) { listener_.onInterstitialLoad(false); });
  events.displayed.Add(*this, [](const AdInfo& ad) { ReportShow(ad, kKind, AdsEvents::Interstitial_Show); });
  events.clicked.Add(*this, [](const AdInfo& ad) { ReportClick(ad, kKind); });
  events.revenuePaid.Add(*this, [this](const AdInfo& ad) { OnRevenuePaid("interstitial", ad); });
  // A failed display still answers the caller, who would otherwise be left waiting, but it sends
  // no completion event and does not call onAdWatched.
  events.displayFailed.Add(*this, [this](const AdError& error, const AdInfo& ad) {
    AmplitudeManager::SendAdFailedEvent(ad.network, error.code, kKind);
    ReloadInterstitial();
    AnswerInterstitial();
  });
  events.hidden.Add(*this, [this](const AdInfo& ad) {
    ReportCompletion(ad, kKind);
    OnIntersititialClose();
  });
}

bool MediationApplovinMAX::IsIntersititialReady() {
  if (network_.IsReady(AdFormat::Interstitial)) return true;
  // The load takes time, so the answer is still no and the caller has to ask again.
  ReloadInterstitial();
  return false;
}

void MediationApplovinMAX::LoadIntersititial() {
  AppsFlyerManager::SendAdEvent(AdsEvents::Interstitial_Request);
  network_.Load(AdFormat::Interstitial, units_.interstitial);
}

void MediationApplovinMAX::ReloadInterstitial() {
  MonitorMediation("LoadIntersititial", [this] { LoadIntersititial(); });
}

void MediationApplovinMAX::ShowIntersititial(Action callback) {
  intersititialCallback_ = std::move(callback);
  network_.Show(AdFormat::Interstitial, units_.interstitial);
}

// Runs from the hidden event alone, so the completion event and onAdWatched stand for an ad that
// closed, not one that failed to open.
void MediationApplovinMAX::OnIntersititialClose() {
  AnswerInterstitial();
  RestoreTimeScale();
  AppsFlyerManager::SendAdEvent(AdsEvents::Interstitial_Completion);
  listener_.onAdWatched();
  ReloadInterstitial();
}

// A callback is taken out before it runs, because it may ask for the next ad, and guarded, because what
// follows it keeps ads coming.
void MediationApplovinMAX::AnswerInterstitial() {
  // The exchange leaves null behind, so a further event for the same show finds nothing to run.
  if (const Action callback = std::exchange(intersititialCallback_, nullptr))
    Guard("an ad's callback", this, callback);
}

// ---- Rewarded ads

void MediationApplovinMAX::ListenToRewarded() {
  constexpr AdTypeParam kKind = AdTypeParam::Rewarded;
  AdEvents& events = network_.Events(AdFormat::Rewarded);
  events.loaded.Add(*this, [this](const AdInfo&) { listener_.onRewardedLoad(true); });
  events.loadFailed.Add(*this, [this](const AdError&) { listener_.onRewardedLoad(false); });
  events.displayed.Add(*this, [](const AdInfo& ad) { ReportShow(ad, kKind, AdsEvents::Rewarded_Show); });
  events.clicked.Add(*this, [](const AdInfo& ad) { ReportClick(ad, kKind); });
  events.revenuePaid.Add(*this, [this](const AdInfo& ad) { OnRevenuePaid("video", ad); });
  events.rewardReceived.Add(*this, [this](const AdInfo& ad) {
    // The reward is noted here, not yet passed on: the caller hears of it in OnRewardedClose, when
    // the ad is gone.
    response_.isRewardedCompleted = true;
    ReportCompletion(ad, kKind);
    AppsFlyerManager::SendAdEvent(AdsEvents::Rewarded_Completion);
  });
  events.displayFailed.Add(*this, [this](const AdError& error, const AdInfo& ad) {
    AmplitudeManager::SendAdFailedEvent(ad.network, error.code, kKind);
    ReloadRewarded();
    AnswerRewarded(false);
  });
  events.hidden.Add(*this, &MediationApplovinMAX::OnRewardedClose);
}

bool MediationApplovinMAX::IsRewardedReady() const { return network_.IsReady(AdFormat::Rewarded); }

void MediationApplovinMAX::LoadRewarded() {
  AppsFlyerManager::SendAdEvent(AdsEvents::Rewarded_Request);
  network_.Load(AdFormat::Rewarded, units_.rewarded);
}

void MediationApplovinMAX::ReloadRewarded() {
  MonitorMediation("LoadRewarded", [this] { LoadRewarded(); });
}

void MediationApplovinMAX::ShowRewarded(int data, RewardedCallback callback) {
  // Besides keeping the tag, this clears isRewardedCompleted, so a reward left from an earlier
  // show cannot count for this one.
  response_ = {.data = data};
  rewardedCallback_ = std::move(callback);
  network_.Show(AdFormat::Rewarded, units_.rewarded);
}

void MediationApplovinMAX::OnRewardedClose() {
  // The flag is read and cleared in one step, before the callback can start another show. An ad
  // closed early with tag 7 gives the caller {false, 7}, skips onAdWatched, and still loads the
  // next ad.
  const bool completed = std::exchange(response_.isRewardedCompleted, false);
  AnswerRewarded(completed);
  RestoreTimeScale();
  if (completed) listener_.onAdWatched();
  ReloadRewarded();
}

void MediationApplovinMAX::AnswerRewarded(bool completed) {
  const RewardedCallback callback = std::exchange(rewardedCallback_, nullptr);
  // The response is built before the callback runs, so a callback that calls ShowRewarded with a
  // new tag does not change the one it was given.
  if (callback) Guard("an ad's callback", this, [&] { callback({completed, response_.data}); });
}

// ---- Revenue

void MediationApplovinMAX::OnRevenuePaid(const std::string& format, const AdInfo& impression) {
  revenueData_ = {.country = network_.CountryCode(),
                  .networkName = impression.network,
                  .adUnitId = impression.unitId,
                  .adUnitFormat = format,
                  .placement = impression.placement,
                  .creativeId = impression.creativeId,
                  .revenue = static_cast<float>(impression.revenue)};
  AppsFlyerAdRevenueManager::LogRevenue(impression);
  // Counts banners and interstitials as well as rewarded ads, since the three listeners all report
  // here. With 5 per milestone, counts 5, 10 and 15 send the event and 7 does not.
  const int paid = ++DataModel::RVWatchedCount;
  if (paid % kImpressionsPerMilestone == 0) AppsFlyerManager::SendRVEvent(paid);
  FirebaseManager::SendFireBaseEvent(kAdImpressionEvent, AdImpressionParams(impression));
  FacebookManager::SendAdImpressionEvent(impression);
}

}  // namespace kestrow
