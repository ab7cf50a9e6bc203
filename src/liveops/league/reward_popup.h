#pragma once

#include "engine/ui/image.h"

namespace kestrow {
class Label;
}

namespace kestrow::league {

/// Announces a won tier whenever its node is shown, and goes away by itself.
class RewardPopup final : public Component {
 public:
  Handle<Node> card;  ///< All that is seen of it.
  Handle<Image> rankImg;
  Handle<Label> rankTxt, goldTxt;

  void Init(int goldAmount, int localID, Sprite iconSprite);
  /// If it has just been shown, it waits unseen for that long and then starts again.
  void HoldBack(float seconds);

 private:
  void OnEnable() override { Announce(); }
  void Announce();
};

}  // namespace kestrow::league
