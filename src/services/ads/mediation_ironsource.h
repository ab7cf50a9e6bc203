#pragma once

#include "services/ads/mediation.h"

namespace kestrow {

/// The backend without a service behind it. Nothing is ever ready, so the facade answers every request
/// itself.
class MediationIronsource final : public IMediation {
 public:
  bool IsSdkInitialized() const override { return true; }

  void LoadBanner() override {}
  void ShowBanner() override {}
  void HideBanner() override {}
  void RepositionBanner() override {}
  void DestroyBanner() override {}
  BannerLayout GetBannerLayout() const override { return {}; }
  float GetBannerHeight() const override { return 0; }

  bool IsIntersititialReady() override { return false; }
  void LoadIntersititial() override {}
  void ShowIntersititial(Action) override {}

  bool IsRewardedReady() const override { return false; }
  void LoadRewarded() override {}
  void ShowRewarded(int, RewardedCallback) override {}
};

}  // namespace kestrow
