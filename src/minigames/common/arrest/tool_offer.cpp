#include "minigames/common/arrest/tool_offer.h"

#include "minigames/common/level/level_skeleton.h"
#include "services/ads/ad_manager.h"

namespace kestrow {

void OfferRewardedTool(const RewardedTool& tool, std::function<void()> use) {
  if (LevelSkeleton::GetButtonState(tool.freeState)) {
    LevelSkeleton::SetButtonState(tool.freeState, false);
    return use();
  }
  report::AdContext(tool.reason);
  AdManager::ShowRewarded([use = std::move(use)](const RewardedResponse& response) {
    if (response.isRewardedCompleted) return use();
    LevelSkeleton::Toast(kTextAdNotFinished);
  });
}

}  // namespace kestrow
