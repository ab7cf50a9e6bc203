#include "minigames/action/car_rush/staging/rush_getaway.h"

namespace kestrow::RushLevel2 {
namespace {

/// Short of the arch, high over the outer lane, clear of the roofs of the traffic: the car passes under the
/// board that reads BORDER and drives off towards the hills.
constexpr float kShortOfTheArch = 20, kOverTheLane = 2, kHigh = 4.5f;
constexpr float kLooksAtTheCar = 1.0f;  ///< Above the road, at the car's middle.
constexpr float kFieldOfView = 52;

}  // namespace

void GetawayShot::Reseting() {
  shot->GetNode().SetActive(false);
  if (finishBar) finishBar->SetActive(true);
  road->settings.follow = policeCar;
}

void GetawayShot::Show() {
  // Laid afresh about him, since the police car may have driven the road on far past the finish, and then
  // left where it lies: the shot stands still, and what he drives in the seconds left is on it.
  road->settings.follow = fleeingCar;
  road->Reseting();
  road->LayAhead();
  road->settings.follow = {};
  shot->GetNode().SetActive(true);
  if (finishBar) finishBar->SetActive(false);
}

GetawayShot& AddGetawayShot(RushGameManager& level, RoadTiles& road, Node& policeCar, Node& fleeingCar,
                            float finishZ) {
  Node& node = level.GetNode().AddChild("Getaway");
  auto& camera = node.AddChild("GetawayShot", {.position = {kOverTheLane, kHigh, finishZ - kShortOfTheArch}})
                     .Add<VirtualCamera>();
  camera.priority = 20;
  camera.lookAt = fleeingCar;
  camera.lookOffset = kUp * kLooksAtTheCar;
  camera.fieldOfView = kFieldOfView;
  auto& getaway = node.Add<GetawayShot>();
  getaway.shot = camera;
  getaway.road = road;
  getaway.policeCar = policeCar;
  getaway.fleeingCar = fleeingCar;
  level.finished.Add(getaway, [&getaway](bool won) {
    if (!won) getaway.Show();
  });
  return getaway;
}

}  // namespace kestrow::RushLevel2
