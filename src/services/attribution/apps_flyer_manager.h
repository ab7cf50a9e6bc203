#pragma once

#include <string>

#include "core/events/singleton.h"
#include "platform/ads/ad_types.h"
#include "platform/time/date_time.h"

namespace kestrow {

/// Starts the attribution service and sends it a few events. They go out even before `Init`, with a warning.
class AppsFlyerManager final : public Singleton<AppsFlyerManager> {
 public:
  enum class AdsEvents {
    Rewarded_Request,
    Rewarded_Show,
    Rewarded_Completion,
    Interstitial_Request,
    Interstitial_Show,
    Interstitial_Completion,
  };

  void Init(const std::string& devKey, const std::string& appId);

  static void SendAdEvent(AdsEvents step);
  static void SendRVEvent(int paidImpressions);
  static void SendReachedRankEvent(const std::string& rankName);
  static void SendLevelEvent();
  /// How long the run has lasted since `Init`, as one of a few buckets.
  static void SendQuitTimeEvent();

 private:
  void OnQuit() override;
};

class AppsFlyerAdRevenueManager {
 public:
  static void LogRevenue(const AdInfo& impression);
};

}  // namespace kestrow
