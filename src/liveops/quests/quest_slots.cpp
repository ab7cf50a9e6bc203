/*
 * Writes the state of a quest, or of the daily bonus, into the panel's widgets. Nothing is
 * remembered here: each Show works from its arguments alone, and a quest's saved progress also
 * tells whether it is open, completed or claimed.
 */
#include "liveops/quests/quest_slots.h"

#include <algorithm>

#include "art/ui/icons.h"
#include "art/ui/text.h"
#include "engine/ui/controls/slider.h"

namespace kestrow {

void QuestUIElems::Show(const Quest& quest, int progress, QuestRewardType currency) const {
  const int total = quest.totalAmount;
  // A claimed quest of 5 is saved as 6; taking one off shows 5/5 and a full bar.
  const int shown = progress > total ? progress - 1 : progress;
  questIcon->sprite = quest.icon.empty() ? Sprite() : EmojiSprite(quest.icon);
  kit::Text(quest.localID, {total}).ShowOn(*questDescText);
  questCompleteAmountText->SetText(fmt::format("{}/{}", shown, total));
  // The divisor is at least 1, so a total of 0 can't divide by zero.
  questCompleteSlider->SetValue(static_cast<float>(shown) / std::max(total, 1));

  questnotCompRewardText->SetText(std::to_string(quest.rewardAmount));
  questCompRewardText->SetText(std::to_string(quest.rewardAmount));
  nonRewardImage->sprite = rewardImage->sprite =
      kit::IconSprite(currency == QuestRewardType::Diamond ? kit::Icon::Diamond : kit::Icon::Gold);

  questNotCompletedObj->SetActive(progress < total);
  questCompletedObj->SetActive(progress == total);
  claimedObj->SetActive(progress > total);
}

void QuestBonusBar::Show(int claims, bool isClaimed) const {
  const bool isFull = claims >= kClaimsNeeded;
  const bool isClaimable = isFull && !isClaimed;
  fillbarSlider->SetValue(static_cast<float>(claims) / kClaimsNeeded);
  // The bar gives way to the claim button while the diamonds wait, and comes back once they are
  // claimed.
  fillbarSlider->GetNode().SetActive(!isClaimable);
  // Counted in quests, as the bar's line "claim all three" asks, not as a percentage that reads 0/100.
  fillBarText->SetText(fmt::format("{}/{}", std::min(claims, kClaimsNeeded), kClaimsNeeded));
  diamondPrizeTextObj->SetActive(!isFull);
  diamondClaimButton->SetActive(isClaimable);
  claimedObj->SetActive(isFull && isClaimed);
}

}  // namespace kestrow
