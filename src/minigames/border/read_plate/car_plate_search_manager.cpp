/*
 * Opens and closes the level by passing both events to its parts in list order, and places the
 * capture officer for an arrest. The move picked first has to be given to both later steps, since
 * its stance decides where he is brought.
 */
#include "minigames/border/read_plate/car_plate_search_manager.h"

#include "engine/render/lighting.h"
#include "engine/scene/scene.h"
#include "minigames/border/read_plate/car_plate_level.h"

namespace kestrow::CarPlateCheck {

void CarPlateSearchManager::OnLevelInit() {
  LightingOf(GetNode().GetScene()).fog.enabled = true;
  settings.takeDowns->settings.partner->GetNode().SetPosition(kOutOfSight);
  for (ILevelItem* item : settings.levelItems) item->OnLevelInit();
}

void CarPlateSearchManager::OnLevelClose() {
  LightingOf(GetNode().GetScene()).fog.enabled = false;
  // The rules close while the parts still hold their state; only then are those reset.
  settings.levelManager->Close();
  for (ILevelItem* item : settings.levelItems) item->OnLevelReset();
}

TakeDownMove CarPlateSearchManager::PickCaptureMove() { return settings.takeDowns->Next(); }

void CarPlateSearchManager::BringCapturePolice(Node& seated, Vec3 driverAt, Vec3 forward, TakeDownMove move,
                                               std::function<void()> arrived) {
  if (!settings.bringCapturePolice) return arrived();
  // Where the move's stance will put him, and turned as it turns him: the way that the driver faces.
  const Quat facing = LookRotation(forward);
  // The stance's offset is relative to the driver, so it turns with him: {1, 0, 0} stays so for a
  // driver facing +z and becomes {-1, 0, 0} for one facing -z.
  const Vec3 at = driverAt + facing * settings.takeDowns->settings.stances.at(move).pose.position;
  settings.bringCapturePolice(seated, driverAt, Pose{at, ToEuler(facing)}, std::move(arrived));
}

std::string CarPlateSearchManager::SetCapturePolice(Node& npc, Animator& body, TakeDownMove move) {
  settings.takeDowns->Play(move, {.body = body, .node = npc});
  return std::string(StateOf(move));
}

bool CarPlateSearchManager::IsFogOn() const { return LightingOf(GetNode().GetScene()).fog.enabled; }

}  // namespace kestrow::CarPlateCheck
