#include "minigames/airport/plane_jam/waiting_line_controller.h"

#include "minigames/airport/plane_jam/plane_jam_manager.h"

namespace kestrow::PlaneJam {

const WaitingPoint* WaitingLineController::NextEmptyPoint() const {
  const auto found = std::ranges::find(pointList, false, &WaitingPoint::isFulling);
  return found == pointList.end() ? nullptr : &*found;
}

void WaitingLineController::ChangePoint(int id, bool isFulling, ColorType color) {
  WaitingPoint& point = pointList.at(id);
  point.isFulling = isFulling;
  point.isFull = point.isFull && isFulling;
  point.colorType = color;
}

void WaitingLineController::Release(StickMan& man) {
  ChangePoint(man.waitingPointID, false, ColorType::None);
  std::erase(waitingManList, Handle(man));
}

bool WaitingLineController::TryBoard(StickMan& man) {
  Node* chair = planeLevel->settings.planeController->GetPlane(man.colorType);
  if (!chair) return false;
  Release(man);
  planeLevel->settings.planeController->Board(man, *chair);
  return true;
}

void WaitingLineController::CheckPlane() {
  if (!planeLevel->isPlaneReady() || waitingManList.empty()) return;
  for (const Handle<StickMan>& man : std::vector(waitingManList)) TryBoard(*man);
  if (!IsJammed()) return;
  jammed.Fire();
  // Nothing that happens in this second saves the level, not even a booster.
  After(1, [this] { planeLevel->Lose(); });
}

bool WaitingLineController::IsJammed() const {
  return !planeLevel->readyPlane()->IsPlaneFull() && std::ranges::all_of(pointList, &WaitingPoint::isFull);
}

void WaitingLineController::ExtraSpace() {
  for (const Handle<Node>& object : extraPointObjects) object->SetActive(true);
  for (const WaitingPoint& point : ExtraPointList) {
    pointList.push_back(point);
    planeLevel->settings.moveController->ChangeTile(point, Tile::ExtraSlot);
  }
}

void WaitingLineController::Reset() {
  for (const WaitingPoint& point : pointList) ChangePoint(point.PointID, false, ColorType::None);
  for (const WaitingPoint& extra : ExtraPointList) {
    planeLevel->settings.moveController->ChangeTile(extra, Tile::Free);
    std::erase_if(pointList, [&](const WaitingPoint& point) { return point.PointID == extra.PointID; });
  }
  for (const Handle<Node>& object : extraPointObjects) object->SetActive(false);
  waitingManList.clear();
  planeLevel->settings.manager->UnlockExtraSpace();
}

}  // namespace kestrow::PlaneJam
