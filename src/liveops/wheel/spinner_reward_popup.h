#pragma once

#include "engine/scene/component.h"
#include "liveops/wheel/spinner_reward.h"

namespace kestrow {

class Image;
class Label;

/// Shows what a spin has won. It pays nothing.
class LuckySpinnerRewardPopup final : public Component {
 public:
  Handle<Node> panel;
  Handle<Node> slot;  ///< Holds the icon, the amount and the name.
  Handle<Image> icon;
  Handle<Label> amountText;
  Handle<Label> nameText;
  Event<> OnClosed;

  void Show(const SpinnerReward& reward, const LuckySpinnerData& data);
  void Close();
  /// Without a word to `OnClosed`.
  void Hide();
};

}  // namespace kestrow
