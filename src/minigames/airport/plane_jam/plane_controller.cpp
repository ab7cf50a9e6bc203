#include "minigames/airport/plane_jam/plane_controller.h"

#include "core/util/device/haptics.h"
#include "engine/tween/tweens.h"
#include "minigames/airport/plane_jam/animator_hashes.h"
#include "minigames/airport/plane_jam/plane_jam_manager.h"

namespace kestrow::PlaneJam {
namespace {

constexpr float kDoorWalkSeconds = 0.8f;
constexpr float kResizeSeconds = 0.3f;

}  // namespace

Node* PlaneController::GetPlane(ColorType manColor) {
  Plane& plane = *planeLevel->readyPlane();
  if (plane.colorType != manColor || plane.IsPlaneFull()) return nullptr;
  return plane.chairs.at(plane.takenChairs++).Get();
}

void PlaneController::Board(StickMan& man, Node& chair) {
  man.inPlane = true;
  man.Play(AnimatorHashes::Walk);
  StartRoutine(WalkToDoor(man, chair));
}

Routine PlaneController::WalkToDoor(Handle<StickMan> man, Handle<Node> chair) {
  const Vec3 door = planeDoorTransform->Position();
  tween::Face(man->GetNode(), door, 0.1f);
  tween::Move(man->GetNode(), door, kDoorWalkSeconds).SetEase(Ease::Linear);
  co_await Seconds(kDoorWalkSeconds);
  planeLevel->settings.moveController->Boarded(*man);
  co_await GoinPlane(man, chair);
}

Routine PlaneController::GoinPlane(Handle<StickMan> man, Handle<Node> chair) {
  Node& node = man->GetNode();
  man->Play(AnimatorHashes::Sitting);
  man->boarding.Fire(*chair);
  tween::Scale(node, 0.1f, kResizeSeconds).SetEase(Ease::InCubic);
  co_await Seconds(kResizeSeconds);

  tween::Kill(node);
  node.SetParent(*chair);
  node.SetLocalPosition({}).SetLocalEuler({});
  planeLevel->readyPlane()->passengerList.push_back(man);
  man->particleSystem->SetActive(true);
  tween::Scale(node, 1, kResizeSeconds).SetEase(Ease::OutBack);
  co_await Seconds(kResizeSeconds);

  man->particleSystem->SetActive(false);
  Helper::Vibrate(VibrationType::Light);
  CountSeated();
}

void PlaneController::CountSeated() {
  Plane& plane = *planeLevel->readyPlane();
  if (++manCounter_ != kChairsPerPlane || !plane.IsPlaneFull()) return;
  manCounter_ = 0;
  plane.isCompleted = true;
  plane.isReady = false;
  GoPlane();
}

void PlaneController::GoPlane() {
  planeLevel->ChangePlane();
  planeLevel->settings.waitLine->CheckPlane();
}

void PlaneController::PlaneResetInGame(Plane& plane, int newID) {
  plane.Play(AnimatorHashes::Idle);
  Park(plane, /*isReady=*/newID == 0);
  for (const Handle<StickMan>& man : std::exchange(plane.passengerList, {})) {
    planeLevel->settings.manager->settings.manPool->ResendObjectToPool(*man);
  }

  const std::vector<PlaneLevelData>& data = planeLevel->settings.manager->GetLevelData().PlanesData;
  if (newID >= std::ssize(data)) return;
  plane.planeID = data[newID].PlaneID;
  plane.colorType = data[newID].PlaneColor;
  plane.painted.Fire(plane.colorType);
}

void PlaneController::Park(Plane& plane, bool isReady) {
  tween::Kill(plane.GetNode());
  plane.GetNode().SetPosition(planeLevel->settings.firstPlaneTransform->Position());
  plane.isReady = isReady;
  plane.isCompleted = plane.isGone = false;
  plane.takenChairs = 0;
}

Plane* PlaneController::FindPlaneByID(int id) const {
  const auto found = std::ranges::find(planes, id, [](const Handle<Plane>& plane) { return plane->planeID; });
  return found == planes.end() ? nullptr : found->Get();
}

void PlaneController::Reset() {
  manCounter_ = 0;
  for (const Handle<Plane>& plane : planes) Park(*plane, /*isReady=*/plane->planeID == 0);
}

}  // namespace kestrow::PlaneJam
