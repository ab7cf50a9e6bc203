#include "minigames/common/arrest/tool_offer.h"

#include "minigames/common/level/level_skeleton.h"
#include "services/ads/ad_manager.h"

namespace kestrow {

void OfferRewardedTool(const RewardedTool& tool, std::function<void()> use, AdPause pause) {
  if (!tool.alwaysAd && LevelSkeleton::GetButtonState(tool.freeState)) {
    LevelSkeleton::SetButtonState(tool.freeState, false);
    return use();
  }
  if (pause.beforeAd) pause.beforeAd();
  if (!tool.alwaysAd) report::AdContext(tool.reason);
  AdManager::ShowRewarded(
      [use = std::move(use), afterAd = std::move(pause.afterAd)](const RewardedResponse& response) {
        if (response.isRewardedCompleted) {
          use();
        } else {
          LevelSkeleton::Toast(kTextAdNotFinished);
        }
        if (afterAd) afterAd();
      });
}

}  // namespace kestrow
