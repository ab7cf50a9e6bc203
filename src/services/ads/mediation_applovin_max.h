#pragma once

#include <string>

#include "engine/base/object.h"
#include "services/ads/ad_manager.h"
#include "services/ads/mediation.h"

namespace kestrow {

class AdNetwork;

/// The last paid impression.
struct MaxSDKRevenueData {
  std::string country;
  std::string networkName;
  std::string adUnitId;
  std::string adUnitFormat;
  std::string placement;
  std::string creativeId;
  float revenue = 0;
};

/// The backend over the ad network's port. It turns the network's events into reports, answers the caller
/// when an ad has closed or could not be shown, and then loads the next.
class MediationApplovinMAX final : public IMediation, public Object {
 public:
  MediationApplovinMAX(AdUnits units, MediationListener listener);

  bool IsSdkInitialized() const override { return sdkInitialized_; }

  void LoadBanner() override;
  void ShowBanner() override;
  void HideBanner() override;
  void RepositionBanner() override;
  void DestroyBanner() override;
  BannerLayout GetBannerLayout() const override;
  float GetBannerHeight() const override;

  bool IsIntersititialReady() override;
  void LoadIntersititial() override;
  void ShowIntersititial(Action callback) override;

  bool IsRewardedReady() const override;
  void LoadRewarded() override;
  void ShowRewarded(int data, RewardedCallback callback) override;

  const MaxSDKRevenueData& RevenueData() const { return revenueData_; }

 private:
  void OnSdkInitialized();
  void ListenToInterstitials();
  void ListenToRewarded();
  void ListenToBanner();
  void OnRevenuePaid(const std::string& format, const AdInfo& impression);
  void OnIntersititialClose();
  void OnRewardedClose();
  void AnswerInterstitial();
  void AnswerRewarded(bool completed);
  void ReloadInterstitial();
  void ReloadRewarded();
  bool HasBanner() const;

  AdNetwork& network_;
  AdUnits units_;
  MediationListener listener_;
  bool sdkInitialized_ = false;
  bool bannerVisible_ = false;
  Action intersititialCallback_;
  RewardedCallback rewardedCallback_;
  RewardedResponse response_;
  MaxSDKRevenueData revenueData_;
};

}  // namespace kestrow
