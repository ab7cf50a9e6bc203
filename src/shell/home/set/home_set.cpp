/*
 * Builds the world behind the home page: the camera, the square, the stage with its platforms, and
 * a hidden squad room. The order counts: `Indoors` copies the `Showcase`, so its scenery and
 * platforms must be set before `BuildStation`, and the league page needs the camera. Afterwards
 * visibility drives everything: showing the station swaps it for the square, and showing the
 * league page blanks the camera.
 */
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

/// While the squad room shows, it takes the square's place, and the platforms turn as it is turned.
class Indoors final : public Component {
 public:
  explicit Indoors(const Showcase& showcase) : showcase_(showcase) {}

 private:
  void OnEnable() override { showcase_.scenery->SetActive(false); }
  // Comes after the frame's ordinary updates, so that a turn made in them reaches the platforms in
  // the same frame.
  void OnLateUpdate() override { TurnPlatforms(); }
  void OnDisable() override {
    showcase_.scenery->SetActive(true);
    // The room is turned back first, because `TurnPlatforms` copies its rotation; that brings the
    // platforms back to zero too.
    GetNode().SetLocalEuler({});
    TurnPlatforms();
  }

  void TurnPlatforms() const {
    for (const auto& platform : {showcase_.officerPlatform, showcase_.dogPlatform, showcase_.carPlatform}) {
      platform->SetLocalRotation(GetNode().LocalRotation());
    }
  }

  Showcase showcase_;
};

/// For a page that covers the screen: nothing of the world is drawn beneath it.
class HidesWorld final : public Component {
 public:
  explicit HidesWorld(Camera& camera) : camera_(camera) {}

 private:
  // Keeps the camera's own mask while 0 stands in for it, so that hiding the page restores exactly
  // what was drawn before.
  void OnEnable() override { layers_ = std::exchange(camera_->layers, 0); }
  void OnDisable() override {
    if (camera_) camera_->layers = layers_;
  }

  Handle<Camera> camera_;
  std::uint32_t layers_ = 0;
};

/// However it is turned, the camera stays inside and has something to look at.
void BuildSquadRoom(Node& room) {
  sets::AddStationRoom(room, {}, {.ahead = 9, .behind = 10, .halfWidth = 10});
  // Each corner node sits at the room's centre and only turns, which carries its lockers round a
  // circle of 9.6. At 45 degrees they stand about 6.8 out along both axes, at 180 degrees 9.6
  // behind, just inside the wall at 10.
  for (const float yaw : {-135, -45, 45, 135, 180}) {
    Node& corner = room.AddChild("Corner", {.euler = {0, yaw, 0}});
    sets::AddLockers(corner, {.position = {0, 0, 9.6f}}, {.count = 6});
    sets::AddPottedPlant(corner, {.position = {2.5f, 0, 9.2f}});
  }
  MergeStatic(room);
}

Node& BuildStation(Node& world, const Showcase& showcase) {
  // Hidden before the components are added; otherwise `Indoors` would hide the square and
  // `ModelOnDemand` would build the room during setup.
  Node& station = world.AddChild("Station").SetActive(false);
  station.Add<Indoors>(showcase);
  station.Add<PoliceStationRotate>();
  station.Add<ModelOnDemand>(BuildSquadRoom);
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
  slots.layout->station = BuildStation(world, showcase);
}

}  // namespace kestrow
