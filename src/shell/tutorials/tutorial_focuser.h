#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace kestrow {

class Button;
class Dimmer;
class Label;
namespace kit {
class PointingHand;
}

/// Darkens the screen but for one button, and has a hand tap on it until the player does.
class TutorialFocuser final : public Component {
 public:
  enum class InfoPosition {
    LeftCenter,
    RightCenter,
    LeftTop,
    RightTop,
    CenterTop,
    CenterBottom,
    LeftBottom,
    RightBottom
  };
  enum class ClickType { Single, Double };

  struct Options {
    int localID = -1;
    InfoPosition infoPosition = InfoPosition::CenterTop;
    float padding = 25;
    ClickType clickType = ClickType::Single;
    float rotation = 0;  ///< Of the hand, in degrees.
    Vec2 offset;         ///< Of the hand.
  };

  /// The text id that marks the crime board's step.
  static constexpr int kCrimeBoardText = 25;

  static inline Handle<TutorialFocuser> instance;

  Handle<Node> parentObj;  ///< The overlay.
  Handle<Dimmer> unmask;
  Handle<kit::PointingHand> hand;  ///< Its parent is what gets placed.
  Handle<Label> infoTxt;

  void Focus(Button& button, const Options& options);
  bool IsActive() const;
  Handle<Button> FocusedButton() const { return button_; }
  /// The next tap closes the overlay but leaves the home queue for the caller to advance.
  void DeferQueueAdvance() { deferQueueAdvance_ = true; }
  /// Leaves the home queue alone.
  void ForceClose();

 private:
  void OnCreate() override;
  void OnButtonClick();
  /// The button may still be sliding in.
  void OnLateUpdate() override;
  void FollowButton();

  Handle<Button> button_;
  Options options_;
  bool deferQueueAdvance_ = false;
};

}  // namespace kestrow
