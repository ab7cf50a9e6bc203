#include "shell/home/set/home_set.h"

#include "art/sets/sets.h"
#include "engine/render/camera.h"
#include "engine/render/static_merge.h"
#include "shell/home/home_slots.h"
#include "shell/home/widgets/police_station_rotate.h"

namespace kestrow {
namespace {

Camera& AddMainCamera(Node& world) {
  auto& camera =
      world.AddChild("MainCamera", {.position = {0, 2.35f, -7.3f}, .euler = {9, 0, 0}}).Add<Camera>();
  camera.fieldOfView = 40;
  sets::SetHaze(camera);
  LightingOf(world.GetScene()).shadowReach = 16;
  return camera;
}

Node& BuildScenery(Node& world) {
  Node& scenery = world.AddChild("Scenery");
  sets::AddTiledFloor(scenery, {.position = {0, 0, 10}}, {.size = {30, 40}});
  sets::AddPoliceStation(scenery, {.position = {0.8f, 0, 24}});
  MergeStatic(scenery);
  return scenery;
}

Node& BuildStation(Node& world) {
  Node& station = world.AddChild("Station").SetActive(false);
  station.Add<PoliceStationRotate>();
  return station;
}

}  // namespace

void BuildHomeSet(HomeSlots& slots) {
  Node& world = slots.root->AddChild("HomeSet");
  Showcase& showcase = slots.showcase;
  showcase.camera = AddMainCamera(world);
  showcase.scenery = BuildScenery(world);
  showcase.stage = world.AddChild("Stage");
  BuildPlatforms(showcase, *slots.mainPage);
  slots.layout->station = BuildStation(world);
  slots.Tab(HomeLayoutManager::HomeTabIndex).onPageShowing.Add([showcase] { DressOfficers(showcase); });
}

}  // namespace kestrow
