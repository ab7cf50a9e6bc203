/*
 * Takes a man from his slot to a chair, and sends the gate plane off once its last man sits.
 * GetPlane claims the chair at once, then Board starts two chained routines that walk him to the
 * door and seat him. The third seat completes the plane, and the line is then asked to check the
 * one that follows.
 */
#include "minigames/airport/plane_jam/plane_controller.h"

#include "core/util/device/haptics.h"
#include "engine/tween/tweens.h"
#include "minigames/airport/plane_jam/animator_hashes.h"
#include "minigames/airport/plane_jam/plane_jam_manager.h"

namespace kestrow::PlaneJam {

void Plane::Paint(int id, ColorType color) {
  planeID_ = id;
  colorType_ = color;
  painted.Fire(color);
}

// The passengers stay listed here; Unload is what empties the list.
void Plane::Park(bool isReady) {
  isReady_ = isReady;
  isCompleted_ = isGone_ = false;
  takenChairs_ = 0;
}

namespace {

constexpr float kDoorWalkSeconds = 0.8f;
constexpr float kResizeSeconds = 0.3f;

}  // namespace

Node* PlaneController::GetPlane(ColorType manColor) {
  Plane& plane = *settings.planeLevel->readyPlane();
  if (plane.colorType() != manColor || plane.IsPlaneFull()) return nullptr;
  return &plane.TakeChair();
}

void PlaneController::Board(StickMan& man, Node& chair) {
  man.StartBoarding();
  man.Play(AnimatorHashes::Walk);
  StartRoutine(WalkToDoor(man, chair));
}

// The handles are passed by value because the routine outlives the call that starts it, and needs
// its own copies across its waits.
Routine PlaneController::WalkToDoor(Handle<StickMan> man, Handle<Node> chair) {
  const Vec3 door = settings.planeDoorTransform->Position();
  tween::Face(man->GetNode(), door, 0.1f);
  tween::Move(man->GetNode(), door, kDoorWalkSeconds).SetEase(Ease::Linear);
  co_await Seconds(kDoorWalkSeconds);
  settings.planeLevel->settings.moveController->Boarded(*man);
  co_await GoinPlane(man, chair);
}

Routine PlaneController::GoinPlane(Handle<StickMan> man, Handle<Node> chair) {
  Node& node = man->GetNode();
  man->Play(AnimatorHashes::Sitting);
  man->boarding.Fire(*chair);
  tween::Scale(node, 0.1f, kResizeSeconds).SetEase(Ease::InCubic);
  co_await Seconds(kResizeSeconds);

  // He changes parents while shrunk to a tenth of his size, which hides the jump from the door to
  // the chair.
  tween::Kill(node);
  node.SetParent(*chair);
  node.SetLocalPosition({}).SetLocalEuler({});
  settings.planeLevel->readyPlane()->Seat(man);
  man->settings.particleSystem->SetActive(true);
  tween::Scale(node, 1, kResizeSeconds).SetEase(Ease::OutBack);
  co_await Seconds(kResizeSeconds);

  man->settings.particleSystem->SetActive(false);
  Helper::Vibrate(VibrationType::Light);
  CountSeated();
}

void PlaneController::CountSeated() {
  Plane& plane = *settings.planeLevel->readyPlane();
  // A chair is taken as the walk starts but counted here 1.4 seconds later (0.8 + 0.3 + 0.3), so
  // IsPlaneFull turns true while men are still on their way; the count holds the plane until the
  // third one sits.
  if (++manCounter_ != kChairsPerPlane || !plane.IsPlaneFull()) return;
  manCounter_ = 0;
  plane.Complete();
  GoPlane();
}

void PlaneController::GoPlane() {
  settings.planeLevel->ChangePlane();
  // Comes after ChangePlane, so that the line looks at the plane whose turn has begun.
  settings.planeLevel->settings.waitLine->CheckPlane();
}

void PlaneController::PlaneResetInGame(Plane& plane, int newID) {
  plane.Play(AnimatorHashes::Idle);
  Park(plane, /*isReady=*/newID == 0);
  for (const Handle<StickMan>& man : plane.Unload()) {
    settings.planeLevel->settings.manager->settings.manPool->ResendObjectToPool(*man);
  }

  const std::vector<PlaneLevelData>& data = settings.planeLevel->settings.manager->GetLevelData().PlanesData;
  if (newID >= std::ssize(data)) return;
  plane.Paint(data[newID].PlaneID, data[newID].PlaneColor);
}

void PlaneController::Park(Plane& plane, bool isReady) {
  // A move still under way would carry the plane off its parking place again.
  tween::Kill(plane.GetNode());
  plane.GetNode().SetPosition(settings.planeLevel->settings.firstPlaneTransform->Position());
  plane.Park(isReady);
}

Plane* PlaneController::FindPlaneByID(int id) const {
  const auto found =
      std::ranges::find(settings.planes, id, [](const Handle<Plane>& plane) { return plane->planeID(); });
  return found == settings.planes.end() ? nullptr : found->Get();
}

void PlaneController::Reset() {
  manCounter_ = 0;
  for (const Handle<Plane>& plane : settings.planes) Park(*plane, /*isReady=*/plane->planeID() == 0);
}

}  // namespace kestrow::PlaneJam
