#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "minigames/airport/breath_test/air_port_character.h"
#include "minigames/common/position_rotation_holder.h"

namespace kestrow::BreathTest {

class AirPortManager;

/// The world rotation of the analyser's moving part at a mouth, with its mouthpiece up into the face; its
/// model is built to hang level there.
inline const Vec3 kAnalyserAtTheMouth{285, 180, 0};

/// The breath analyser: it flies to a passenger's mouth, takes the breath, comes back and shows its verdict,
/// then hands the passenger back to the level. It only shows; the level decides. Times are in seconds from
/// `OpenDizzyMeter`: the breath at 1.1, back at its rest at 2.5 with the verdict, the level told at 3.5.
class AirPortDizzyMeterManager final : public Component {
 public:
  Handle<AirPortManager> airportManager;
  Handle<Node> dizzyMeter;           ///< Shown and hidden as a whole.
  Handle<Node> dizzyMeterTransform;  ///< The part that moves: a child of `dizzyMeter`.
  Handle<Label> dizzMeterText;       ///< The verdict, in the world.
  /// "Idle", "ToRed", "ToGreen", "Red" and "Green".
  Handle<Animator> dizzyMeterAnimator;
  PositionRotationHolder openRotationPosition;  ///< The moving part's rest, in `dizzyMeter`'s space.

  void ResetDizzyMeter();
  void OpenDizzyMeter(AirPortCharacter& passenger);
  void SetActiveness(bool active) { dizzyMeter->SetActive(active); }
  void CloseDizzyMeter() { SetActiveness(false); }
  /// The passenger whose breath it takes, or last took.
  const AirPortCharacter* CurrentChar() const { return currentChar_.Get(); }

 private:
  void PopIn();
  void MoveToMouth();
  void LocalMovementAnimation(Action onStart, Action onComplete);
  void AnalyserColorChange();
  void PlayAnimation(bool toRed);
  void OpenStaticAnimation(bool toRed);

  Handle<AirPortCharacter> currentChar_;
  bool isOpened_ = false;
};

}  // namespace kestrow::BreathTest
