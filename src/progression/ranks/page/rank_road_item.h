#pragma once

#include "art/ui/theme.h"
#include "engine/scene/component.h"
#include "progression/ranks/gift_list.h"

namespace kestrow {

namespace kit {
class Plate;
}

/// One rank's row on the rank page. It is filled in while the page is hidden, too.
class RankRoadItem final : public Component {
 public:
  kit::Tone activeColor, plainColor;  ///< Of the frame: the player's own, and any other.
  kit::Tone activeIcon, passiveIcon;  ///< Behind the insignia: reached, and not.
  Handle<kit::Plate> backFrameImg, iconBackImg;
  Handle<Label> rankNameTxt, xpTxt;
  Handle<Image> rankImg;
  Handle<Node> youObj, totalLockObj, outline, giftBox;
  GiftList gifts;

  /// `isActive`: its threshold is reached.
  void Init(const RankData& rank, bool isYou, bool isActive);
  void OnGiftButtonClick();

 private:
  void SetYouState(bool isYou, bool isActive);
};

}  // namespace kestrow
