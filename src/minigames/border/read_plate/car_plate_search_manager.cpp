#include "minigames/border/read_plate/car_plate_search_manager.h"

#include "engine/math/random.h"
#include "engine/render/lighting.h"
#include "engine/scene/scene.h"
#include "minigames/border/read_plate/car_plate_level.h"

namespace kestrow::CarPlateCheck {

void CarPlateSearchManager::OnLevelInit() {
  LightingOf(GetNode().GetScene()).fog.enabled = true;
  settings.capturePolice->GetNode().SetPosition(kOutOfSight);
  for (ILevelItem* item : settings.levelItems) item->OnLevelInit();
}

void CarPlateSearchManager::OnLevelClose() {
  LightingOf(GetNode().GetScene()).fog.enabled = false;
  settings.levelManager->Close();
  for (ILevelItem* item : settings.levelItems) item->OnLevelReset();
}

int CarPlateSearchManager::PickCaptureMove() const {
  return Random().Range(0, static_cast<int>(std::ssize(settings.animationOffsets)));
}

void CarPlateSearchManager::BringCapturePolice(Node& seated, Vec3 driverAt, Vec3 forward, int move,
                                               std::function<void()> arrived) {
  if (!settings.bringCapturePolice) return arrived();
  const Vec3 at = driverAt + settings.animationOffsets[move];
  // Turned as SetCapturePolice turns him: the way that the driver faces.
  settings.bringCapturePolice(seated, driverAt, Pose{at, ToEuler(LookRotation(forward))}, std::move(arrived));
}

std::string CarPlateSearchManager::SetCapturePolice(Node& npc, Vec3 forward, int a) {
  Node& police = settings.capturePolice->GetNode();
  police.SetPosition(npc.Position() - forward);
  police.LookAt(npc.Position());
  police.SetPosition(npc.Position() + settings.animationOffsets[a]);
  settings.capturePolice->Play(settings.animationNames[a], {.from = 0});
  return settings.animationNames[a];
}

bool CarPlateSearchManager::IsFogOn() const { return LightingOf(GetNode().GetScene()).fog.enabled; }

}  // namespace kestrow::CarPlateCheck
