#include "minigames/action/bomb_defuse/rope_movement_controller.h"

#include <numbers>

#include "engine/frame/time.h"
#include "engine/input/input.h"
#include "minigames/action/bomb_defuse/rope_collision.h"
#include "minigames/action/bomb_defuse/rope_game_manager.h"
#include "minigames/action/bomb_defuse/rope_input_handler.h"
#include "minigames/action/bomb_defuse/rope_level_editor.h"

namespace kestrow::BombDefuseLevel {
namespace {

constexpr float kDownRay = 10;
constexpr float kMostDragPerFrame = 0.5f;
/// The pointer's units for one of the "mouse movement" that the sensitivity is meant for, about ten pixels.
constexpr float kPointerUnitsPerMouseUnit = 10;

}  // namespace

void RopeMovementController::MoveTop() {
  if (!canGoUp) return;
  plugOldPosition = GetNode().LocalPosition();
  isDrag = goingUp = true;
  if (settings.calculator) settings.calculator->AnySelected();
}

// Slides at the lifted height whatever the plug's height now: a slot tapped while it still rises makes it
// finish the rise first, rather than slide at the height it had reached and hang there.
void RopeMovementController::DropDown(Vec3 target) {
  if (settings.input) settings.input->Resetting();
  // A move that the board's rule refuses goes back down where it was lifted, at once, where it used to be
  // carried the whole way across, winding its wire round the other, and only then sent back.
  if (settings.editor && settings.editor->RefusesMove(*this, plugOldPosition.x, target.x))
    target = plugOldPosition;
  plugTargetClickDropPosition = {target.x, settings.yUpPos, settings.zPos};
  keepMoving = true;
  isDrag = false;
}

void RopeMovementController::SetTargetUpPosition(float x) {
  keepMoving = false;
  plugTargetUpPosition = {x, settings.yUpPos, settings.zPos};
  canGoUp = true;
  isDrag = false;
}

void RopeMovementController::Reseting() {
  keepMoving = false;
  canGoUp = true;
  isDrag = false;
}

void RopeMovementController::OnUpdate() {
  if (!settings.gameManager || !settings.gameManager->IsThatState(RopeGameState::Play)) return;
  if (Pointer::WentDown() && settings.myRope && settings.ropeEnd) settings.myRope->end = settings.ropeEnd;
  if (Pointer::IsHeld() && !goingUp && isDrag) Drag();
  if (Pointer::WentUp()) {
    isDrag = false;
    if (isSwipe) DropDown(plugTargetSwipeDropPosition);
  }
  if (keepMoving && !goingUp) Slide();
  if (goingDown) Descend();
  if (goingUp) Rise();
}

void RopeMovementController::Drag() {
  const std::optional<CastHit> raycastHit = CastDown();
  Node& node = GetNode();
  Vec3 at = node.LocalPosition();
  const float moved = Pointer::Delta().x / kPointerUnitsPerMouseUnit * settings.sensitivity *
                      settings.across * std::numbers::pi_v<float> / 180;
  at.x = Clamp(at.x + Clamp(moved, -kMostDragPerFrame, kMostDragPerFrame), -kPlugReach, kPlugReach);
  at.z = settings.zPos;
  node.SetLocalPosition(at);
  if (at.x == plugOldPosition.x) return;
  isSwipe = true;
  if (!raycastHit) {
    plugTargetSwipeDropPosition = plugOldPosition;
  } else if (raycastHit->collider->HasTag("PlugEnter")) {
    plugTargetSwipeDropPosition = node.Parent()->ToLocal(raycastHit->GetNode().Position());
  }
}

void RopeMovementController::Slide() {
  Node& node = GetNode();
  node.SetLocalPosition(MoveTowards(node.LocalPosition(), plugTargetClickDropPosition, Speed()));
  if (!Approximately(node.LocalPosition(), plugTargetClickDropPosition)) return;
  const std::optional<CastHit> below = CastDown();
  if (below && below->collider->HasTag("Plug")) return DropDown(plugOldPosition);
  if (settings.editor && !settings.editor->TakeMove(*this, plugOldPosition.x, node.LocalPosition().x))
    return DropDown(plugOldPosition);
  keepMoving = false;
  goingDown = canGoUp = true;
  isDrag = isSwipe = false;
  plugOldPosition = plugTargetSwipeDropPosition = {};
  plugTargetDownPosition = {node.LocalPosition().x, settings.yStartPos, settings.zPos};
}

void RopeMovementController::Descend() {
  Node& node = GetNode();
  node.SetLocalPosition(MoveTowards(node.LocalPosition(), plugTargetDownPosition, Speed()));
  if (!Approximately(node.LocalPosition(), plugTargetDownPosition)) return;
  goingDown = false;
  plugTargetDownPosition = plugTargetClickDropPosition = {};
  plugTargetUpPosition = {node.LocalPosition().x, settings.yUpPos, settings.zPos};
  if (settings.calculator) settings.calculator->AnyReleased();
}

void RopeMovementController::Rise() {
  Node& node = GetNode();
  node.SetLocalPosition(MoveTowards(node.LocalPosition(), plugTargetUpPosition, Speed()));
  if (!Approximately(node.LocalPosition(), plugTargetUpPosition)) return;
  canGoUp = goingUp = false;
}

std::optional<CastHit> RopeMovementController::CastDown() const {
  const Node& node = GetNode();
  const Vec3 down = node.Parent() ? -node.Parent()->Up() : -kUp;
  return Physics::Raycast({node.Position(), down}, {.maxDistance = kDownRay, .layers = settings.boardLayers});
}

float RopeMovementController::Speed() const {
  return (settings.input ? settings.input->settings.plugMoveSpeed : 5.0f) * Time::Delta();
}

}  // namespace kestrow::BombDefuseLevel
