/*
 * Pays for a tool with today's free use, which runs at once and without the `AdPause` callbacks,
 * or else with a rewarded ad whose answer decides between the use and a toast.
 */
#include "minigames/common/arrest/tool_offer.h"

#include "minigames/common/level/level_skeleton.h"
#include "services/ads/ad_manager.h"

namespace kestrow {

void ShowRewardedFor(std::optional<report::AdReason> reason, std::function<void(bool watched)> answered) {
  if (reason) report::AdContext(*reason);
  AdManager::ShowRewarded([answered = std::move(answered)](const RewardedResponse& response) {
    answered(response.isRewardedCompleted);
  });
}

void OfferRewardedTool(const RewardedTool& tool, std::function<void()> use, AdPause pause) {
  if (!tool.alwaysAd && LevelSkeleton::GetButtonState(tool.freeState)) {
    LevelSkeleton::SetButtonState(tool.freeState, false);
    return use();
  }
  if (pause.beforeAd) pause.beforeAd();
  // The callback owns `use` and `afterAd` and keeps nothing of `tool`, a reference that may be
  // gone by the time the ad answers.
  ShowRewardedFor(tool.alwaysAd ? std::nullopt : std::optional(tool.reason),
                  [use = std::move(use), afterAd = std::move(pause.afterAd)](bool watched) {
                    if (watched) {
                      use();
                    } else {
                      LevelSkeleton::Toast(kTextAdNotFinished);
                    }
                    if (afterAd) afterAd();
                  });
}

}  // namespace kestrow
