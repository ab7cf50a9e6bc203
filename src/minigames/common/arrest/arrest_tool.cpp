/*
 * Holds the part of a fight that is the same for every tool. Starting a fight hands two callbacks
 * to the suspect's side: a knife hit shuts input off for a while and shakes the camera, and the
 * last one ends the tool's fight. Input counts only while both the fight flag and the hit flag are
 * set. The derived tool decides when the suspect is beaten, then calls the stand-down and the
 * finish itself.
 */
#include "minigames/common/arrest/arrest_tool.h"

#include "engine/frame/time.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "minigames/common/arrest/arrest_host.h"
#include "minigames/common/arrest/resister_hit_manager.h"

namespace kestrow {
namespace {

constexpr float kInputBackAfter = 0.5f;
constexpr float kShakeSeconds = 0.3f;
constexpr float kShakeStrength = 0.025f;
/// A held tool goes twice the fixed step of the way to the finger's target each frame.
constexpr float kEaseSteps = 2;
constexpr float kKnifeFallSeconds = 0.35f;

/// A suspect who gives up lets his knife fall at his feet, where it lies flat on its side.
void DropKnife(Node& suspect) {
  Node* knife = suspect.FindNamed(kSuspectsKnife, Among::Active);
  Node* ground = suspect.Parent();
  if (!knife || !ground) return;
  knife->SetParent(*ground);
  const Vec3 feet = suspect.LocalPosition();
  // Read after the knife has joined the suspect's parent, so that its position and the feet are in
  // the same space.
  const Vec3 from = knife->LocalPosition();
  tween::MoveLocal(*knife, {from.x, feet.y + 0.03f, from.z}, kKnifeFallSeconds).SetEase(Ease::InQuad);
  tween::RotateLocalTo(*knife, FromEuler({90, suspect.LocalEuler().y + 40, 0}), kKnifeFallSeconds);
}

}  // namespace

DragMovement::MovementType AxesOf(HitCoordinate axis) {
  return axis == HitCoordinate::ZY ? DragMovement::MovementType::ZY : DragMovement::MovementType::XY;
}

// The dividers are screen units per unit of the box: 200 across a box 0.49 wide gives about 408.
// The box must have both width and height, or this divides by zero.
DragMovement::Options DragBox::Across(Vec2 across, DragMovement::MovementType axes) const {
  return {.xMin = xMin,
          .xMax = xMax,
          .yMin = yMin,
          .yMax = yMax,
          .interpolationDivider = across.x / (xMax - xMin),
          .interpolationSpeed = kEaseSteps,
          .movementType = axes,
          .verticalDivider = across.y / (yMax - yMin),
          .easesByTheStep = true};
}

void ArrestTool::StartFight(Animator& suspect) {
  animator_ = suspect;
  Node& resister = Resister().GetNode();
  resister.SetActive(true);
  Resister().Init(
      suspect, [this] { OnHitLose(); }, [this] { OnHitted(); });
  suspect.SetBool("yalvar", false);
  initialized_ = true;
  isDown_ = false;
  hitReady_ = true;
  hitCor_.Cancel();
  if (parts.tutorial) parts.tutorial->SetActive(true);
}

ResisterHitManager& ArrestTool::Resister() const { return *parts.hitManager; }

// A hit 0.2 s ago gives 0.2 / 0.5 = 0.4.
float ArrestTool::InputBack() const {
  return hitReady_ ? 1 : Clamp01(static_cast<float>(Time::Now() - hitAt_) / kInputBackAfter);
}

// Another hit within the wait cancels the pending return and starts the half second again.
void ArrestTool::OnHitted() {
  hitCor_.Cancel();
  hitReady_ = false;
  hitAt_ = Time::Now();
  hitCor_ = Delay(kInputBackAfter, [self = Handle(this)] {
    if (self) self->hitReady_ = true;
  });
  ShakeCamera();
}

// A return still pending may set `hitReady_` again, but with `initialized_` cleared no input is
// read until the next `StartFight`.
void ArrestTool::OnHitLose() {
  hitReady_ = false;
  initialized_ = false;
}

void ArrestTool::ShakeCamera() {
  camTwe_.Kill();
  if (parts.camTra) camTwe_ = tween::ShakePosition(*parts.camTra, Vec3(kShakeStrength), kShakeSeconds);
}

void ArrestTool::BeginDrag(Node& tool, const DragBox& box, DragMovement::MovementType axes, Vec2 across) {
  drag_.OnMouseInputDown(tool, box.Across(across, axes));
}

void ArrestTool::Drag() {
  drag_.OnMouseInputDrag();
  drag_.PhysicsStepObjectTransform();
}

void ArrestTool::StandDown(bool faceAhead) const {
  // The turn comes before the drop, since the knife's resting angle is taken from the suspect's
  // own.
  if (faceAhead) animator_->GetNode().SetLocalEuler({});
  DropKnife(animator_->GetNode());
  animator_->SetBool("yalvar", true);
}

void ArrestTool::FinishArrest() const {
  if (parts.host) parts.host->OnArrestFinish();
}

}  // namespace kestrow
