/*
 * Poses a driver through the stages of a stop by moving three rig targets, weighing the rigs and
 * playing two animators. `SetWeapon` and `SetBaseIKVariables` come first, since they find the
 * nodes and record the rest poses that the resets return to. `CharInCar` seats the driver from
 * those rests and the traits; the search, arrest and breath test then move the targets away, and
 * `LetGo` brings the head back.
 */
#include "minigames/border/pull_over/pull_over_character.h"

#include "engine/tween/tweens.h"
#include "minigames/common/level/level_skeleton.h"

namespace kestrow::PullOver {
namespace {

constexpr float kFade = 0.1f;

/// A pose of a target, for a muscle man and for anyone else.
struct Posed {
  // The pairs below share their rotations and differ only in position: the searched right hand is
  // at height 0.952 for a muscle man and 0.223 for anyone else.
  PositionRotationHolder muscle, normal;
  const PositionRotationHolder& For(bool isMuscleMan) const { return isMuscleMan ? muscle : normal; }
};

const Posed kSearchRight{{{-0.637f, 0.952f, -0.15f}, {92.135f, -66.42f, 37.88f}},
                         {{-0.254f, 0.223f, -0.15f}, {92.135f, -66.42f, 37.88f}}};
const Posed kSearchLeft{{{1.394f, 1, -0.19f}, {108.067f, -82.722f, 168.3f}},
                        {{1.007f, 0.296f, -0.19f}, {108.067f, -82.722f, 168.3f}}};
const Posed kSearchHead{{{0.385f, 1.198f, -0.022f}, {0, 180, 0}}, {{0.385f, 0.415f, -0.022f}, {0, 180, 0}}};
const Vec3 kSearchHintRight{0, 0.11f, 0.06f}, kSearchHintLeft{0.85f, 0.16f, 0.05f};

const Posed kArrestLeft{{{0.417f, 0.347f, 0.257f}, {220.242f, 167.936f, 356.415f}},
                        {{0.417f, -0.061f, 0.127f}, {220.242f, 167.936f, 356.415f}}};
const Posed kArrestRight{{{0.274f, 0.336f, 0.242f}, {207.623f, -141.345f, 3.8f}},
                         {{0.274f, -0.054f, 0.144f}, {207.623f, -141.345f, 3.8f}}};
const PositionRotationHolder kArrestHintRight{{-0.19f, 0.11f, -0.07f}, {170.233f, 34.882f, 62.983f}};
const PositionRotationHolder kLeftCuff{{-0.17f, 0.01f, -0.03f}, {168.217f, 33.663f, 62.183f}};
const PositionRotationHolder kRightCuff{{0.121f, -0.055f, 0.27f}, {-0.512f, 173.678f, -35.882f}};
constexpr float kCuffScale = 8.85f;

const Posed kBreathHead{{{0.417f, 0.396f, 0.114f}, {-9.609f, 97.723f, 0}},
                        {{0.626f, -0.108f, 0.063f}, {-9.609f, 97.723f, 0}}};

const PositionRotationHolder kInCarHintRight{{0.164f, -0.454f, 0.057f}, {92.135f, -66.616f, 122.489f}};
const PositionRotationHolder kInCarHintLeft{{0.805f, -0.306f, 0.053f}, {19.723f, 34.204f, 263.775f}};
const Vec3 kInCar{0, 180, 0};

constexpr float kTurnHeadSeconds = 0.4f;
constexpr float kForwardAfter = 1, kForwardSeconds = 0.8f;
constexpr float kLetGoSeconds = 0.6f;
constexpr float kLeanAfter = 1, kLeanSeconds = 0.4f;

std::string_view FaceName(PullOverFaceAnimStates face) {
  switch (face) {
    case PullOverFaceAnimStates::Nervous: return "Nervous";
    case PullOverFaceAnimStates::Angry: return "Angry";
    default: return "Idle";
  }
}

PositionRotationHolder LocalPose(const Node& node) { return {node.LocalPosition(), node.LocalEuler()}; }

}  // namespace

// Only stores the traits. The face and the sway reach the animators in `ResetAnimations`, so set
// them before `CharInCar`.
void PullOverCharacter::SetTraits(const DriverData& data) {
  drunkness = data.drunkness;
  IsWeedUser = data.isWeedUser;
  shouldSearched = data.shouldSearched;
  isMuscleMan = data.isMuscleMan;
  isWanted = data.wantedPersonID.has_value();
  // With no wanted person this is just a default value, so `isWanted` has to be checked before it
  // is used.
  wantedPersonID = data.wantedPersonID.value_or(WantedPersonEnum{});
  _faceAnimState = data.face;
}

Node* PullOverCharacter::FindChildren(std::string_view name) const { return GetNode().FindNamed(name); }

// Call it while the model is still in its rest pose: whatever the targets hold now becomes the
// rest that `ResetHeadAndHands` and `LetGo` return to.
void PullOverCharacter::SetBaseIKVariables() {
  IkTransforms = {FindChildren("Head_target"), FindChildren("LeftHand_target"),
                  FindChildren("RightHand_target")};
  mouthPosition = FindChildren("Tongue");
  headIKHolder = LocalPose(HeadTarget());
  leftHandIKHolder = LocalPose(LeftHandTarget());
  rightHandIKHolder = LocalPose(RightHandTarget());
  // The elbow hint is found by its place, as the second child of the parent it shares with the
  // hand's target, so reordering those children would pick another node.
  hintTransformRight = RightHandTarget().Parent()->Child(1);
  hintTransformLeft = LeftHandTarget().Parent()->Child(1);
}

// The pose the weapon has now is the one `ResetWeapon` puts back.
void PullOverCharacter::SetWeapon() {
  weapon = FindChildren("weapon");
  weaponTransforms = LocalPose(*weapon);
}

void PullOverCharacter::SetHeadHandTransforms() {
  headIKHolder.ApplyTo(HeadTarget());
  leftHandIKHolder.ApplyTo(LeftHandTarget());
  rightHandIKHolder.ApplyTo(RightHandTarget());
}

void PullOverCharacter::PlayFaceAnimation(std::string_view state) {
  // A hidden driver's face is left alone, while the body's animation has no such check.
  if (GetNode().IsActive()) settings.faceAnimator->CrossFade(state, kFade);
}

void PullOverCharacter::PlayBodyAnimation(std::string_view state) {
  settings.bodyAnimator->CrossFade(state, kFade);
}

// Undoes whatever an earlier stop did to this body. The hints come last and are set here because
// `ResetHeadAndHands` restores only the targets.
void PullOverCharacter::CharInCar() {
  GetNode().SetLocalEuler(kInCar);
  ResetHeadAndHands();
  ResetAnimations();
  ResetWeapon();
  kInCarHintRight.ApplyTo(*hintTransformRight);
  kInCarHintLeft.ApplyTo(*hintTransformLeft);
}

void PullOverCharacter::SetHandRigs(float weight) {
  for (const Handle<TwoBoneIk>& hand : settings.handRigs)
    if (hand) hand->weight = weight;
}

void PullOverCharacter::ResetHeadAndHands() {
  // A head still turning or leaning would otherwise move on from the rest set below.
  for (const Handle<Node>& target : IkTransforms) tween::Kill(*target);
  SetHeadHandTransforms();
  // An arrest turns this rig off, so a driver used again needs it back on.
  settings.headRig->weight = 1;
  // Seated hands follow the body's clip, not their targets.
  SetHandRigs(0);
}

void PullOverCharacter::ResetAnimations() {
  // `Play` rather than the cross-fade used elsewhere, and without the check for a hidden body, so
  // a driver can be made ready before being shown.
  settings.faceAnimator->Play(FaceName(_faceAnimState));
  settings.bodyAnimator->Play("Sitting");
  settings.faceAnimator->SetFloat("Drunkess", drunkness);
}

void PullOverCharacter::ResetWeapon() {
  weapon->SetActive(false);
  weaponTransforms.ApplyTo(*weapon);
}

void PullOverCharacter::OpenWeapon() { weapon->SetActive(true); }

void PullOverCharacter::CloseWeapon() { weapon->SetActive(false); }

// The hand rigs must be on for the raised targets to move the arms.
void PullOverCharacter::SearchDriver() {
  PlayBodyAnimation("IdleStand");
  PlayFaceAnimation("Idle");
  SetHandRigs(1);
  kSearchRight.For(isMuscleMan).ApplyTo(RightHandTarget());
  kSearchLeft.For(isMuscleMan).ApplyTo(LeftHandTarget());
  kSearchHead.For(isMuscleMan).ApplyTo(HeadTarget());
  // A muscle man keeps the elbow hints he had in the car; for anyone else the hints move but keep
  // their rotation.
  if (isMuscleMan) return;
  hintTransformRight->SetLocalPosition(kSearchHintRight);
  hintTransformLeft->SetLocalPosition(kSearchHintLeft);
}

// Takes the left cuff first, then the right; both must exist. With the head rig off, the head
// follows the body's clip.
void PullOverCharacter::ArrestedChar(const std::array<Handle<Node>, 2>& handcuffs) {
  settings.headRig->weight = 0;
  PlayBodyAnimation("IdleStand");
  SetArrestIK();
  SetHandCuffs(*handcuffs[0], *handcuffs[1]);
  // Reports the capture on each call, so call it once for an arrest.
  if (isWanted) LevelSkeleton::Captured(wantedPersonID);
}

void PullOverCharacter::SetArrestIK() {
  SetHandRigs(1);
  kArrestLeft.For(isMuscleMan).ApplyTo(LeftHandTarget());
  kArrestRight.For(isMuscleMan).ApplyTo(RightHandTarget());
}

// Each cuff becomes a child of its hand's target before it is posed, because the pose is written
// in that target's space. From then on it follows the hand.
void PullOverCharacter::SetHandCuffs(Node& left, Node& right) {
  kArrestHintRight.ApplyTo(*hintTransformRight);
  left.SetParent(LeftHandTarget());
  kLeftCuff.ApplyTo(left);
  right.SetParent(RightHandTarget());
  kRightCuff.ApplyTo(right);
  left.SetLocalScale(kCuffScale);
  right.SetLocalScale(kCuffScale);
}

// Only the head is eased back, over 0.6 seconds. The hands are released at once by their rigs'
// weight, while their targets stay where they were until the next reset.
void PullOverCharacter::LetGo() {
  Node& head = HeadTarget();
  tween::MoveLocal(head, headIKHolder.position, kLetGoSeconds);
  tween::RotateLocal(head, headIKHolder.rotation, kLetGoSeconds);
  PlayFaceAnimation("Idle");
  PlayBodyAnimation("Sitting");
  SetHandRigs(0);
}

// Works out the look from where the head is now and stores it, so call it before
// `TurnHeadToPolice` or `HeadToNormal`; a later move of the head does not update it.
void PullOverCharacter::CharLookCamera(Vec3 target) {
  tmpRotationToCamLookAt = ToEuler(LookRotation(target - HeadTarget().Position()));
}

void PullOverCharacter::TurnHeadToPolice() {
  // Turns in world space, to match the stored look, unlike the local rests used by `LetGo`.
  tween::Rotate(HeadTarget(), tmpRotationToCamLookAt, kTurnHeadSeconds).SetEase(Ease::InOutSine);
}

// Returns only the position, starting after 1 second and ending at 1.8; the rotation is left to
// others.
void PullOverCharacter::LookingForward() {
  tween::MoveLocal(HeadTarget(), headIKHolder.position, kForwardSeconds)
      .SetDelay(kForwardAfter)
      .SetEase(Ease::InOutSine);
}

// The two can run together because one moves the head and the other turns it: it faces the camera
// by 0.4 seconds and is back in place by 1.8.
void PullOverCharacter::HeadToNormal() {
  LookingForward();
  TurnHeadToPolice();
}

// Position and rotation share the same delay and length, so `arrived`, tied to the move, comes
// when both are done, about 1.4 seconds after the call.
void PullOverCharacter::HeadToAlcoholMeter(Action arrived) {
  const PositionRotationHolder& lean = kBreathHead.For(isMuscleMan);
  Node& head = HeadTarget();
  tween::RotateLocal(head, lean.rotation, kLeanSeconds).SetDelay(kLeanAfter).SetEase(Ease::InOutSine);
  tween::MoveLocal(head, lean.position, kLeanSeconds)
      .SetDelay(kLeanAfter)
      .SetEase(Ease::InOutSine)
      .OnComplete(std::move(arrived));
}

}  // namespace kestrow::PullOver
