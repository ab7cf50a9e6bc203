#pragma once

#include <array>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/animation/constraints.h"
#include "minigames/border/pull_over/pull_over_records.h"
#include "minigames/common/position_rotation_holder.h"

namespace kestrow::PullOver {

/// What the scene gives a driver once its body is made: the two animators and the rigs that pose it. The
/// scene owns them all; the driver plays the animators, moves the rigs' targets and weighs the rigs.
struct PullOverBody {
  Handle<Animator> bodyAnimator, faceAnimator;
  Handle<Constraint> headRig;                 ///< Turns the head the way its target faces.
  std::array<Handle<TwoBoneIk>, 2> handRigs;  ///< Left and right; off while seated.
};

/// The driver at the window: the traits that decide right and wrong, and a body posed by three rig targets
/// (the head and the two hands) and two animators. The body's states are "Sitting" and "IdleStand"; the
/// face's "Idle", "Nervous", "Angry", "Shock" and "Exale", swaying by the float "Drunkess".
///
/// The poses are written in the targets' parents' space, which the scene fits to the body: the hands' targets
/// and their elbow hints under one parent each, the head's under its own. The scene gives the body by
/// `Configure` and then calls `SetWeapon` and `SetBaseIKVariables`, which find the rest on the model.
class PullOverCharacter final : public Component {
 public:
  void Configure(PullOverBody given) { settings = std::move(given); }
  PullOverBody settings;

  void SetTraits(const DriverData& data);
  /// Fills the rig's references from the model, once it is made, and records the targets' rests: the
  /// targets "Head_target", "LeftHand_target" and "RightHand_target" and the mouth "Tongue". The animators
  /// and the rigs are the staging's to give.
  void SetBaseIKVariables();
  void SetWeapon();
  /// The first of the model and its descendants of that name.
  Node* FindChildren(std::string_view name) const;
  void SetHeadHandTransforms();

  /// What the search finds, on the body; shown while searched.
  Node& Weapon() const { return *weapon; }
  bool GetIsWeedUser() const { return IsWeedUser; }
  float GetDrunkess() const { return drunkness; }
  bool GetShouldSearched() const { return shouldSearched; }
  Node& GetMouthTransform() const { return *mouthPosition; }

  void PlayFaceAnimation(std::string_view state);
  void PlayBodyAnimation(std::string_view state);

  /// The hands follow their targets, or the body's clip.
  void SetHandRigs(float weight);
  /// Seated behind the wheel, looking ahead with its own face.
  void CharInCar();
  void ResetHeadAndHands();
  void ResetAnimations();
  void ResetWeapon();
  void OpenWeapon();
  void CloseWeapon();
  /// Out of the car with the hands up, to be searched.
  void SearchDriver();
  /// Cuffed: the head let go, the hands together, a cuff on each.
  void ArrestedChar(const std::array<Handle<Node>, 2>& handcuffs);
  void SetArrestIK();
  void SetHandCuffs(Node& left, Node& right);
  /// Let off: head back to its rest, an easy face.
  void LetGo();

  void CharLookCamera(Vec3 target);
  void TurnHeadToPolice();
  void LookingForward();
  void HeadToNormal();
  /// Leans to blow into the breathalyser; `arrived` once the head is there.
  void HeadToAlcoholMeter(Action arrived);

 private:
  // ---- Traits
  float drunkness = kSober;
  bool IsWeedUser = false;
  bool shouldSearched = false;
  bool isMuscleMan = false;
  bool isWanted = false;
  WantedPersonEnum wantedPersonID{};
  PullOverFaceAnimStates _faceAnimState = PullOverFaceAnimStates::Idle;

  // ---- Rig, found on the model
  std::array<Handle<Node>, 3> IkTransforms;  ///< The head's target, the left hand's, the right hand's.
  Handle<Node> hintTransformRight, hintTransformLeft;
  Handle<Node> mouthPosition;
  PositionRotationHolder headIKHolder, leftHandIKHolder, rightHandIKHolder;
  Handle<Node> weapon;
  PositionRotationHolder weaponTransforms;
  Vec3 tmpRotationToCamLookAt;  ///< Euler degrees of the head's look at the window's camera.

  Node& HeadTarget() const { return *IkTransforms[0]; }
  Node& LeftHandTarget() const { return *IkTransforms[1]; }
  Node& RightHandTarget() const { return *IkTransforms[2]; }
};

}  // namespace kestrow::PullOver
