#pragma once

#include <string>

#include "engine/base/event.h"
#include "platform/ads/ad_types.h"
#include "services/ads/ad_responses.h"

namespace kestrow {

struct AdUnits {
  std::string banner;
  std::string interstitial;
  std::string rewarded;
};

struct InterstitialRequest {
  bool inLevelAds = false;  ///< At a decision inside a level, rather than after it.
  bool isMission = false;   ///< After a side game, which has a gap of its own.
  bool fromButton = false;  ///< From an end panel's Next or Continue.
};

/// The game's one way to ads. Every request answers its callback exactly once: inside the call when no ad is
/// shown, otherwise when the ad has closed. Whoever asked may be gone by then, so callbacks capture handles.
class AdManager {
 public:
  static void Init(const std::string& applovinKey, const AdUnits& units);
  /// Starts the backend that never has an ad.
  static void InitIronsource();
  static bool IsAdSdkInitialized();

  /// Whether ads are switched off. Rewarded ads run even so. Every call reports the answer to analytics.
  static bool IsAdRemoveActive();
  /// The same without the report.
  static bool AdsDisabled();

  static void ShowBanner();
  static void HideBanner();
  static void RepositionBanner();
  static BannerLayout GetBannerLayout();
  static float GetBannerHeight();

  /// Under the frequency cap. `callback` may be empty.
  static void ShowIntersititial(const InterstitialRequest& request, Action callback = {});

  /// Whether a rewarded press now pays with skip-it tickets rather than an ad: some are owned, or unlimited.
  static bool PaysWithTickets();
  /// A player who owns skip-it tickets pays `ticketCount` of them instead, without being asked.
  static void ShowRewarded(RewardedCallback callback, int ticketCount = 1);
  /// Never uses a ticket; the ad's response carries `data`.
  static void ShowRewardedWithData(RewardedCallback callback, int data);

  /// Opens the mediation service's own diagnostic page.
  static void ShowMediationDebugger();
};

}  // namespace kestrow
