/*
 * Fills one row from its rank; RankManager repeats `Init` at every pass, so each call must
 * overwrite all that depends on XP.
 */
#include "progression/ranks/page/rank_road_item.h"

#include "art/ui/kit.h"
#include "core/localization/localizator.h"
#include "shell/flow/game_manager.h"

namespace kestrow {

void RankRoadItem::Init(const RankData& rank, bool isYou, bool isActive) {
  rankNameTxt->SetText(Localizator::Localize(rank.localID));
  xpTxt->SetText(std::to_string(rank.xpToActivate));
  rankImg->sprite = rank.icon;
  SetYouState(isYou, isActive);
  gifts.SetGifts(rank.gifts);
}

// The flags are independent. With thresholds 0, 500 and 300 and 400 XP, the third rank is the
// player's own while the second stays locked.
void RankRoadItem::SetYouState(bool isYou, bool isActive) {
  outline->SetActive(isActive);
  youObj->SetActive(isYou);
  totalLockObj->SetActive(!isActive);
  iconBackImg->style.tone = isActive ? activeIcon : passiveIcon;
  backFrameImg->style.tone = isYou ? activeColor : plainColor;
}

void RankRoadItem::OnGiftButtonClick() {
  GameManager::PlayButtonClick();
  giftBox->SetActive(!giftBox->IsActive());
}

}  // namespace kestrow
