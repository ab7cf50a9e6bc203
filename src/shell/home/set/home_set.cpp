#include "shell/home/set/home_set.h"

#include "art/sets/sets.h"
#include "engine/render/camera.h"
#include "engine/render/static_merge.h"
#include "shell/home/home_slots.h"
#include "shell/home/set/model_on_demand.h"
#include "shell/home/widgets/police_station_rotate.h"

namespace kestrow {
namespace {

Camera& AddMainCamera(Node& world) {
  auto& camera =
      world.AddChild("MainCamera", {.position = {0, 2.2f, -7.7f}, .euler = {8.5f, 0, 0}}).Add<Camera>();
  camera.fieldOfView = 40;
  sets::SetHaze(camera);
  LightingOf(world.GetScene()).shadowReach = 16;
  return camera;
}

Node& BuildScenery(Node& world) {
  Node& scenery = world.AddChild("Scenery");
  sets::AddStationSquare(scenery, {.position = {0.7f, 0, 0}}, {.forecourt = 15});
  MergeStatic(scenery);
  return scenery;
}

/// The squad room stands where the square does, so it takes the square's place while it shows.
class Indoors final : public Component {
 public:
  explicit Indoors(Node& outdoors) : outdoors_(outdoors) {}

 private:
  void OnEnable() override {
    outdoors_->SetActive(false);
    GetNode().SetLocalEuler({});
  }
  void OnDisable() override {
    if (outdoors_) outdoors_->SetActive(true);
  }

  Handle<Node> outdoors_;
};

/// For a page that covers the screen: nothing of the world is drawn beneath it.
class HidesWorld final : public Component {
 public:
  explicit HidesWorld(Camera& camera) : camera_(camera) {}

 private:
  void OnEnable() override { layers_ = std::exchange(camera_->layers, 0); }
  void OnDisable() override {
    if (camera_) camera_->layers = layers_;
  }

  Handle<Camera> camera_;
  std::uint32_t layers_ = 0;
};

Node& BuildStation(Node& world, Node& scenery) {
  Node& station = world.AddChild("Station").SetActive(false);
  station.Add<Indoors>(scenery);
  station.Add<PoliceStationRotate>();
  station.Add<ModelOnDemand>([](Node& room) {
    // However it is turned, the camera stays inside.
    sets::AddStationRoom(room, {}, {.ahead = 9, .behind = 10, .halfWidth = 10});
    MergeStatic(room);
  });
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
  slots.leaguePage->Add<HidesWorld>(*showcase.camera);
  slots.layout->station = BuildStation(world, *showcase.scenery);
  slots.Tab(HomeLayoutManager::HomeTabIndex).onPageShowing.Add([showcase] { DressOfficers(showcase); });
}

}  // namespace kestrow
