#pragma once

#include "engine/ui/image.h"

namespace kestrow {
class Label;
}

namespace kestrow::league {

/// Announces a won tier whenever its node is shown, and goes away by itself.
class RewardPopup final : public Component {
 public:
  Handle<Image> rankImg;
  Handle<Label> rankTxt, goldTxt;
  Event<> onClose;

  void Init(int goldAmount, int localID, Sprite iconSprite);

 private:
  void OnEnable() override;
};

}  // namespace kestrow::league
