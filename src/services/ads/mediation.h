#pragma once

#include "platform/ads/ad_types.h"
#include "services/ads/ad_responses.h"

namespace kestrow {

/// What a backend tells the ads facade.
struct MediationListener {
  std::function<void(bool loaded)> onInterstitialLoad;
  std::function<void(bool loaded)> onRewardedLoad;
  /// An interstitial has closed, or a rewarded ad that was watched to its reward.
  Action onAdWatched;
};

/// A backend of AdManager.
class IMediation {
 public:
  virtual ~IMediation() = default;

  virtual bool IsSdkInitialized() const = 0;

  virtual void LoadBanner() = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void RepositionBanner() = 0;
  virtual void DestroyBanner() = 0;
  virtual BannerLayout GetBannerLayout() const = 0;
  virtual float GetBannerHeight() const = 0;

  /// May start a load when the answer is no.
  virtual bool IsIntersititialReady() = 0;
  virtual void LoadIntersititial() = 0;
  virtual void ShowIntersititial(Action callback) = 0;

  virtual bool IsRewardedReady() const = 0;
  virtual void LoadRewarded() = 0;
  virtual void ShowRewarded(int data, RewardedCallback callback) = 0;

  /// The same show, for a caller who wants its own data back.
  void ShowIntersititial(IntersititalCallback callback, std::any data) {
    ShowIntersititial([callback, data] { callback({.data = data}); });
  }
};

}  // namespace kestrow
