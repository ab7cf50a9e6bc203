/*
 * Tracks which slots are reserved or stood in, and boards the waiting men when the gate plane has
 * chairs for them. `pointList_` is the working copy and the settings keep the original, from which
 * `Reset` starts again. A man's `waitingPointID` is used as an index into that list.
 */
#include "minigames/airport/plane_jam/waiting_line_controller.h"

#include "minigames/airport/plane_jam/plane_jam_manager.h"

namespace kestrow::PlaneJam {

void WaitingLineController::Configure(WaitingLineSettings given) {
  settings = std::move(given);
  pointList_ = settings.pointList;
}

const WaitingPoint* WaitingLineController::NextEmptyPoint() const {
  // Takes the first free slot in list order, so the booster's slots come last. The pointer leads
  // into the vector and may dangle after `ExtraSpace` or `Reset`.
  const auto found = std::ranges::find(pointList_, false, &WaitingPoint::isFulling);
  return found == pointList_.end() ? nullptr : &*found;
}

void WaitingLineController::ChangePoint(int id, bool isFulling, ColorType color) {
  WaitingPoint& point = pointList_.at(id);
  point.isFulling = isFulling;
  // This can clear `isFull` but never set it: a newly reserved slot stays not full until `Occupy`,
  // and a freed one loses both flags.
  point.isFull = point.isFull && isFulling;
  point.colorType = color;
}

void WaitingLineController::Release(StickMan& man) {
  // He must have a slot: `kNoSlot` would become a huge index, and `at` would throw.
  ChangePoint(man.waitingPointID(), false, ColorType::None);
  std::erase(waitingManList_, Handle(man));
}

bool WaitingLineController::TryBoard(StickMan& man) {
  Node* chair = settings.planeLevel->settings.planeController->GetPlane(man.colorType());
  if (!chair) return false;
  Release(man);
  settings.planeLevel->settings.planeController->Board(man, *chair);
  return true;
}

void WaitingLineController::Wait(StickMan& man) {
  waitingManList_.emplace_back(man);
  CheckPlane();
}

void WaitingLineController::CheckPlane() {
  if (!settings.planeLevel->isPlaneReady() || waitingManList_.empty()) return;
  // Loops over a copy, because `TryBoard` erases whoever boards from the list itself. Those who
  // arrived first get the first chance at the chairs.
  for (const Handle<StickMan>& man : std::vector(waitingManList_)) TryBoard(*man);
  if (!IsJammed()) return;
  jammed.Fire();
  // Nothing that happens in this second saves the level, not even a booster.
  After(1, [this] { settings.planeLevel->Lose(); });
}

bool WaitingLineController::IsJammed() const {
  // Full slots are no jam while the plane at the gate is full too. `isFull` is tested rather than
  // `isFulling`, so a man still walking to his slot holds off the loss.
  return !settings.planeLevel->readyPlane()->IsPlaneFull() &&
         std::ranges::all_of(pointList_, &WaitingPoint::isFull);
}

void WaitingLineController::ExtraSpace() {
  for (const Handle<Node>& object : settings.extraPointObjects) object->SetActive(true);
  for (const WaitingPoint& point : settings.ExtraPointList) {
    // Appending puts each point at the index equal to its id. This holds for one call between
    // resets.
    pointList_.push_back(point);
    settings.planeLevel->settings.moveController->ChangeTile(point, Tile::ExtraSlot);
  }
}

void WaitingLineController::Reset() {
  // The slots as the settings gave them: all free, and the booster's closed again.
  pointList_ = settings.pointList;
  for (const WaitingPoint& extra : settings.ExtraPointList) {
    settings.planeLevel->settings.moveController->ChangeTile(extra, Tile::Free);
  }
  for (const Handle<Node>& object : settings.extraPointObjects) object->SetActive(false);
  waitingManList_.clear();
  settings.planeLevel->settings.manager->UnlockExtraSpace();
}

}  // namespace kestrow::PlaneJam
