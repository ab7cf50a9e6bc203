#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "liveops/wheel/spinner_reward.h"

namespace kestrow {

class Group;
class Image;
class Label;
class WheelSounds;

/// One slice. Its node stands on the wheel's axle, turned by a multiple of the slice's angle.
class LuckySpinnerSegment final : public Component {
 public:
  Handle<Node> layout;  ///< Holds the icon and the amount.
  Handle<Image> icon;
  Handle<Label> amountText;
  Handle<Group> loseFadeOverlay;

  void Setup(const SpinnerReward& reward, const LuckySpinnerData& data);
  void PlayLoseFade();
  void ResetLoseFade();
};

/// A flap on a spring, which the wheel's pegs knock aside.
class WheelPin final : public Component {
 public:
  float pinSpringStrength = 220;
  float pinDamping = 10;
  float pinKickImpulse = -220;  ///< Degrees a second, anticlockwise.

  void Kick() { velocity_ += pinKickImpulse; }
  void Reset();

 private:
  void OnUpdate() override;

  float angle_ = 0;
  float velocity_ = 0;
};

/// Turns clockwise until a given segment is under the pin. A spin goes on, and lands, while it is hidden.
class LuckySpinnerWheel final : public Component {
 public:
  Handle<Node> wheelTransform;
  std::vector<Handle<LuckySpinnerSegment>> segments;
  Handle<WheelPin> pin;
  Handle<WheelSounds> sounds;

  float spinDuration = 3.5f;
  int extraFullSpins = 6;
  Ease spinEase = Ease::OutQuart;
  float windUpAngleDegrees = 12;
  float windUpDuration = 0.18f;
  float windUpHoldDelay = 0.06f;
  float pinAngleOffsetDegrees = 0;  ///< Anticlockwise from twelve o'clock.
  bool debugLog = false;

  int SegmentCount() const { return static_cast<int>(segments.size()); }
  bool IsTurning() const { return spin_.IsActive(); }
  void Initialize(const SpinnerRewards& dailySegments, const LuckySpinnerData& data);
  /// The index wraps.
  void SpinTo(int segmentIndex, Action onComplete);
  void ResetAllLoseFades();
  void ResetRotation();

 private:
  Tween Turn(float from, float by, float seconds);
  /// Changes by one for each peg that passes the pin.
  int PegCountAt(float angle) const;
  void TickPin();
  void Land(int winningIndex);
  void PlayLoseFadeOnLosers(int winningIndex);
  void PunchWinnerSegment(int winningIndex);

  Tween spin_;
};

}  // namespace kestrow
