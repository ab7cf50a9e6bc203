#pragma once

#include <optional>
#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/constraints.h"
#include "minigames/airport/breath_test/breath_records.h"

namespace kestrow::BreathTest {

/// One passenger of the day: what the records say of them, and their body, face and rig. The body's graph
/// has "Idle" and "Walk", each swaying by the float "Drunkness"; the face's has "Idle", "Shock" and "Exale",
/// and sways by "Drunkess" (so spelt). The rig holds the head still while it is switched on.
class AirPortCharacter final : public Component {
 public:
  int talkID = 0;
  int drunkNess = 0;  ///< Only 1 reads as drunk.
  int currentQueuePositions = 0;
  bool isWanted = false;
  WantedPersonEnum wantedPersonID{};

  Handle<Node> mouthPosition;  ///< Where the analyser is blown into.
  Handle<Animator> animator;
  Handle<Animator> headAnimator;
  Handle<Rig> charRig;

  void SetData(const PassengerData& data);
  /// Finds the references below its node: the mouth "Tongue", its own animator, the face's and the rig.
  void SetAtt();

  bool IsDrunk() const { return drunkNess == 1; }

  void PlayAnim(std::string_view state);
  void PlayFaceAnimation(std::string_view state);
  /// Pulls itself together to blow: straight face, no swaying, head held.
  void SetFaceNormal();
  void PlayBlowFace();
  /// The breath has been taken: back to its own sway.
  void DizzMeterOut();
  void ResetRigs();
  std::string GetTalkingString() const;

 private:
  void OnEnable() override;
  void Sway(float drunkness);

  float randomAnimStarter_ = 0;  ///< Where its clips start, so that the queue does not sway in step.
  int timesShown_ = 0;
};

}  // namespace kestrow::BreathTest
