/*
 * Runs a search from step to step: the update and the physics step move the drag, while the
 * trigger callbacks work the bar. Nothing is read before BeginDrag has made the drag and set the
 * active flag. Entering a tagged thing with the finger held chooses what the bar fills for,
 * staying grows the fill, and leaving empties it. A full bar is handed to Filled, where the
 * subclass decides whether the search ends.
 */
#include "minigames/common/hand_search/searching_hands.h"

#include "core/util/sound/sound_manager.h"
#include "engine/frame/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"

namespace kestrow::HandSearch {

void SearchingHands::OnCreate() { handAnimator = GetNode().Find<Animator>(Among::All); }

// Needed after CompleteFill before a search can run again. It leaves the active flag alone, which
// BeginDrag sets.
void SearchingHands::Resetter() {
  fill_.Empty();
  fillCompleted = false;
  isDetected = false;
  searchObject_ = {};
}

void SearchingHands::SetHandsActiveness(bool active) {
  for (const Handle<Node>& hand : settings.hands) hand->SetActive(active);
}

namespace {

/// Of a local position, the axes that the finger's horizontal and vertical travel drive.
Vec2 DrivenAxes(Vec3 at, DragMovement::MovementType type) {
  using enum DragMovement::MovementType;
  switch (type) {
    case XY: return {at.x, at.y};
    case XZ: return {at.x, at.z};
    case YZ: return {at.y, at.z};
    case YX: return {at.y, at.x};
    case ZX: return {at.z, at.x};
    case ZY: return {at.z, at.y};
  }
  return {at.x, at.y};
}

}  // namespace

// The bounds lie about where the hands are, on the axes that the finger drives.
void SearchingHands::BeginDrag() {
  // Looks again if OnCreate found none, as when the rig is added after this component.
  if (!handAnimator) handAnimator = GetNode().Find<Animator>(Among::All);
  isActive_ = true;
  const DragMovementData& data = settings.dragMovementData;
  const Vec2 at = DrivenAxes(data.dragObject->LocalPosition(), data.moveType);
  // Turns the relative bounds into local ones: from x 0.2, an xMin of -0.5 and an xMax of 0.5 give
  // -0.3 to 0.7. A drag left from an earlier search is replaced.
  drag.emplace(data.dragObject, DragMovement::Options{.xMin = at.x + data.xMin,
                                                      .xMax = at.x + data.xMax,
                                                      .yMin = at.y + data.yMin,
                                                      .yMax = at.y + data.yMax,
                                                      .interpolationDivider = data.interpolationDivider,
                                                      .interpolationSpeed = data.interpolationSpeed,
                                                      .movementType = data.moveType});
}

void SearchingHands::OnUpdate() {
  if (Searching() && drag) drag->MyUpdate();
}

void SearchingHands::OnPhysicsStep() {
  if (!Searching() || !drag) return;
  drag->MyPhysicsStep();
  if (handAnimator) handAnimator->SetBool("SetSearch", drag->IsInputDown());
}

void SearchingHands::OnTriggerEnter(Collider& other) {
  if (!other.HasTag(targetTag_) || !Searching() || !Pointer::IsHeld()) return;
  isDetected = true;
  // Only one thing stays highlighted: the former one is switched off first, unless it is the same
  // one entered again.
  if (searchObject_ && searchObject_.Get() != &other) Highlight(*searchObject_, false);
  searchObject_ = other;
  Highlight(other, true);
  settings.fillBarUI->SetActive(true);
}

void SearchingHands::OnTriggerStay(Collider& other) {
  if (!other.HasTag(targetTag_) || !Searching() || !isDetected || !searchObject_) return;
  settings.fillBarUI->FillImage(fill_.amount);
  fill_.speed = settings.fillSpeed;
  if (!fill_.Grow(Time::PhysicsStep())) return;
  // Emptied before Filled is called, so a search that goes on after a find starts its next bar
  // from 0.
  fill_.Empty();
  settings.fillBarUI->SetActive(false);
  if (handAnimator) handAnimator->SetBool("SetSearch", false);
  Filled(other, *searchObject_);
}

void SearchingHands::OnTriggerExit(Collider& other) {
  if (!other.HasTag(targetTag_) || !Searching()) return;
  if (searchObject_) Highlight(*searchObject_, false);
  settings.fillBarUI->SetActive(false);
  fill_.Empty();
  SoundManager::Stop(WhichSound::BarFill);
}

}  // namespace kestrow::HandSearch
