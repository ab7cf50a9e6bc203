#include "minigames/action/rescue/staging/rescue_scene.h"

#include "art/model/model_cache.h"
#include "art/model/palette.h"
#include "art/people/figure.h"
#include "art/sets/sky.h"
#include "engine/math/rotation.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "minigames/action/rescue/staging/rescue_cast.h"
#include "minigames/action/rescue/staging/rescue_parts.h"
#include "minigames/action/rescue/staging/rescue_places.h"
#include "minigames/action/rescue/staging/rescue_screen.h"

namespace kestrow::Rescue {
namespace {

using namespace palette;

/// A plywood gunman on a post, with rings on the chest and the head; the pivot stands it up.
void Target(Model& m) {
  // Lying along +z from the pivot, face up, as the pivot's 90 degrees stand it.
  m.Box({0.6f, 0.05f, 1.1f}, kWood).Round(0.03f).At(0, 0, -0.85f);
  m.Ellipsoid({0.24f, 0.04f, 0.24f}, kWood).At(0, 0, -1.55f);
  for (const auto& [z, r] : {std::pair{-0.95f, 0.2f}, {-1.55f, 0.12f}}) {
    m.Cylinder(r, 0.06f, kSnow).At(0, 0, z);
    m.Cylinder(r * 0.55f, 0.07f, kRed).At(0, 0, z);
  }
  m.Cylinder(0.04f, 0.3f, kCocoa).Turn(90, 0, 0).At(0, 0, -0.15f);
}

void DressDummies(const RescueBuild& build) {
  for (RescueDummy* dummy : build.dummies) AddModel(*dummy->settings.pivot, "RescueTarget", Target);
}

void Light(Scene& scene, const RescueBuild& build) {
  Lighting& lighting = LightingOf(scene);
  lighting.toSun = SunOverShoulder(0);
  lighting.shadowReach = 18;
  sets::SetHaze(*build.weaponCamera, 70);
  sets::SetHaze(build.parts.camera->settings.mainCamera->Require<Camera>(), 70);
}

/// The parts in their looks, and the banner over a won level.
std::pair<RescueBuild, Node*> Build(Scene& scene, const RescueRecords& records, bool tutorial) {
  Node& root = scene.AddRoot(tutorial ? kRescueTutorialSceneName : kRescueSceneName);
  RescueLooks looks = ShooterLooks();
  looks.hud = AddShooterHud;
  looks.instruction = AddTutorialWords;
  RescueBuild build = AddRescueParts(root, records, tutorial, looks);
  Light(scene, build);
  Node& hud = build.parts.hud->GetNode();
  // The officer's turn clip turns the body round from facing the camera; as it ends the model keeps that
  // turn, where it went back and the officer walked in backwards.
  build.parts.skin->OnTurningComplete.Add(*build.parts.skin, [skin = build.parts.skin] {
    if (Animator* animator = skin->ActiveAnimator()) animator->GetNode().SetLocalEuler({});
  });
  AddSightWithTheGun(build);
  AddFirstHints(hud, build);
  Node& ending = AddEnding(hud, *build.parts.level, tutorial);
  return {std::move(build), &ending};
}

}  // namespace

void BuildRescueScene(Scene& scene) {
  const RescueRecords records = LoadRescueRecords();
  const auto [build, ending] = Build(scene, records, false);
  RescueLevelManager& level = *build.parts.level;
  level.Dress({.EnvGO = AddPlaces(level.GetNode(), records), .transitionGO = *ending});
  AddGunOffer(level.GetNode(), level, records.offeredWeapon);
}

void BuildRescueTutorialScene(Scene& scene) {
  const RescueRecords records = LoadRescueRecords();
  auto [build, ending] = Build(scene, records, true);
  build.parts.level->Dress({.transitionGO = *ending});
  AddPracticeRange(build.parts.level->GetNode(), records);
  DressDummies(build);
}

}  // namespace kestrow::Rescue
