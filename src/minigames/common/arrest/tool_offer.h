#pragma once

#include <functional>
#include <optional>

#include "services/analytics/ad_context.h"
#include "services/analytics/daily_reward.h"

namespace kestrow {

/// The text of the toast when a rewarded ad was not watched to its end.
inline constexpr int kTextAdNotFinished = 746;

/// A tool that an ad pays for: the taser and the pepper spray of a fight, the border's detector and dog.
struct RewardedTool {
  DailyReward::RewardType freeState;  ///< Today's free use, a prize of the calendar.
  report::AdReason reason;            ///< Told to the ad's analytics.
  /// An ad every time: no free use is spent and no context is told. The plane hijack's tools are so.
  bool alwaysAd = false;
};

/// The same tool, paid for by an ad each time it is used.
constexpr RewardedTool AlwaysByAd(RewardedTool tool) {
  tool.alwaysAd = true;
  return tool;
}

inline constexpr RewardedTool kTazerOffer{DailyReward::RewardType::Tazer, report::AdReason::GetTazer};
inline constexpr RewardedTool kPepperGasOffer{DailyReward::RewardType::PepperGas,
                                              report::AdReason::GetPepperGas};
inline constexpr RewardedTool kSpikeOffer{DailyReward::RewardType::Spike, report::AdReason::GetSpike};
inline constexpr RewardedTool kDetectorOffer{DailyReward::RewardType::Detector,
                                             report::AdReason::GetDetector};
inline constexpr RewardedTool kDogOffer{DailyReward::RewardType::DogSearch, report::AdReason::GetDog};

/// What a level does round the ad, when one is shown: the pull-over's road stands still meanwhile.
struct AdPause {
  std::function<void()> beforeAd;  ///< As the ad is asked for.
  std::function<void()> afterAd;   ///< Once it has answered, after the tool's use or the toast.
};

/// Shows a rewarded ad, which a ticket may pay for instead, after telling the analytics why (unless there is
/// no `reason`), and answers whether it was watched to its end. Every rewarded ad of a level goes through
/// here. `answered` may come after its level is gone, so it captures handles.
void ShowRewardedFor(std::optional<report::AdReason> reason, std::function<void(bool watched)> answered);

/// Uses the tool for free while today's free use lasts, spending it, or else after a rewarded ad (told to the
/// analytics first, unless the tool is `alwaysAd`). An ad that
/// is not watched to its end shows a toast, and the tool is not used. `use` may come after its level is
/// gone, so it captures handles.
void OfferRewardedTool(const RewardedTool& tool, std::function<void()> use, AdPause pause = {});

}  // namespace kestrow
