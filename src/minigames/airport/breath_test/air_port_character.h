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
  /// What the records say of the passenger, which the scene gives as it adds them; none of it changes.
  struct Settings {
    int talkID = 0;     ///< The line in the bubble, a text id.
    int drunkNess = 0;  ///< 1 drunk, 0 sober; only 1 reads as drunk.
    bool isWanted = false;
    WantedPersonEnum wantedPersonID{};  ///< Whom a right arrest captures, if `isWanted`.

    /// The passenger of the records.
    static Settings Of(const PassengerData& data);
  };
  explicit AirPortCharacter(Settings given) : settings(given) {}
  Settings settings;

  /// Finds the references below its node: the mouth "Tongue", its own animator, the face's and the rig.
  void SetAtt();
  Node& mouthPosition() const { return *mouthPosition_; }  ///< Where the analyser is blown into.
  const Handle<Animator>& animator() const { return animator_; }
  const Handle<Animator>& headAnimator() const { return headAnimator_; }
  const Handle<Rig>& charRig() const { return charRig_; }

  /// The slot of the queue where they stand or walk to; 0 is the analyser's.
  int currentQueuePositions() const { return currentQueuePositions_; }
  void StandAt(int slot) { currentQueuePositions_ = slot; }

  bool IsDrunk() const { return settings.drunkNess == 1; }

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

  Handle<Node> mouthPosition_;
  Handle<Animator> animator_, headAnimator_;
  Handle<Rig> charRig_;
  int currentQueuePositions_ = 0;
  float randomAnimStarter_ = 0;  ///< Where its clips start, so that the queue does not sway in step.
  int timesShown_ = 0;
};

}  // namespace kestrow::BreathTest
