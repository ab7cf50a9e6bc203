#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "liveops/boosts/boost_trigger.h"
#include "shell/home/overlays/popup.h"

namespace kestrow {

class Button;
class LocalizedText;

/// Offers one boost: for free before the rewarded phase, and from then on for an ad.
class BoostPopup final : public Component, public IPopup {
 public:
  BoostType boostType = BoostType::Coin;
  Handle<Node> content;  ///< All of it, with the dimmer.
  Handle<Node> window;   ///< What pops.
  Handle<Button> okButton;
  Handle<LocalizedText> okLabel;
  Handle<Node> adBadge;
  float openDuration = 0.35f;
  Ease openEase = Ease::OutBack;
  Event<> taken;  ///< The boost has begun.

  void ShowPopup() override;
  void OnCloseButtonEvent() override;
  void OnOkClicked();

 private:
  void OnDisable() override { openTween_.Kill(); }
  void ApplyOfferMode();
  void OnAdAnswered(bool isCompleted);
  void Take();
  void Close();
  bool IsOpen() const;

  Tween openTween_;
  bool rewardedMode_ = false;
  bool awaitingAd_ = false;
};

}  // namespace kestrow
