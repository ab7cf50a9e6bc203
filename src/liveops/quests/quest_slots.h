#pragma once

#include "engine/scene/node.h"
#include "liveops/quests/quest_records.h"

namespace kestrow {

class Image;
class Label;
class Slider;

/// One row of the quest panel.
struct QuestUIElems {
  Handle<Image> questIcon;
  Handle<Label> questDescText;
  Handle<Label> questCompleteAmountText;
  Handle<Slider> questCompleteSlider;
  // The reward, as it shows while the quest is open and on its claim button.
  Handle<Label> questnotCompRewardText, questCompRewardText;
  Handle<Image> nonRewardImage, rewardImage;
  Handle<Node> questNotCompletedObj, questCompletedObj, claimedObj;  ///< One shows at a time.

  /// `progress` is as saved: the quest's total when it is completed, and one more once it is claimed.
  void Show(const Quest& quest, int progress, QuestRewardType currency) const;
};

/// The way to the day's diamonds.
struct QuestBonusBar {
  static constexpr int kClaimsNeeded = 3;
  static constexpr int kDiamonds = 3;

  Handle<Slider> fillbarSlider;
  Handle<Label> fillBarText;
  Handle<Node> diamondClaimButton, diamondPrizeTextObj;
  Handle<Node> claimedObj;

  void Show(int claims, bool isClaimed) const;
};

}  // namespace kestrow
