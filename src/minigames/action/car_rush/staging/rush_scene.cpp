/*
 * Assembles the car rush under one inactive root: cars, road, getaway shot, finish and HUD. The
 * records are loaded first; the builders then add their parts, and the handles gathered in local
 * settings structs are handed over by Configure once filled. Switching the root on comes last,
 * since waking it resets every part through those handles.
 */
#include "minigames/action/car_rush/staging/rush_scene.h"

#include "art/model/model_cache.h"
#include "art/sets/sets.h"
#include "art/ui/kit.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "minigames/action/car_rush/staging/rush_getaway.h"
#include "minigames/action/car_rush/staging/rush_hud.h"
#include "minigames/action/car_rush/staging/rush_vehicles.h"
#include "minigames/common/road/road_set.h"
#include "minigames/common/road/road_tiles.h"

namespace kestrow::RushLevel2 {
namespace {

constexpr int kTextFinish = 23500;
/// Over the chase camera, which rides 7.6 up.
constexpr float kBoardHeight = 10.5f;

RoadTiles& BuildRoad(Node& root, const RushRecords& records, Node& policeCar) {
  Node& road = root.AddChild("Road");
  RoadTilesSettings tiles{.length = records.tileLength,
                          .start = records.tileStart,
                          .follow = policeCar,
                          .recycleAt = records.tileLength};
  // Each tile is added at the default pose, as placing them is left to RoadTiles. Seeds run on
  // from 11, so four tiles get 11 to 14 and no two share one.
  for (int i = 0; i < records.tiles; ++i)
    tiles.tiles.push_back(
        AddRoadTile(road, {}, {.length = records.tileLength, .lanes = records.lanes, .seed = 11 + i}));
  // Far off, they come along with the chase.
  sets::AddClouds(policeCar, {.position = {0, 22, 90}},
                  {.count = 6, .area = {70, 10, 6}, .size = 1.4f, .seed = 4});
  return road.Add<RoadTiles>(std::move(tiles));
}

}  // namespace

void BuildCarRushScene(Scene& scene) {
  // Comes first, so that a bad record throws before anything is added to the scene.
  const RushRecords records = LoadRushRecords();
  const RoadLanes lanes{.count = records.lanes};
  Node& root = scene.AddRoot("CarRush");
  root.SetActive(false);  // Until it is wired: the root puts every part back as it is made.
  auto& level = root.Add<RushGameManager>();
  RushGameManager::Settings settings{.maxSpeed = records.maxSpeed, .aiSpeed = records.aiSpeed};

  // The level is passed on unconfigured: until Configure below, its own settings still hold speeds
  // of 0 and null handles, so speeds wanted during building must come from `records`.
  PoliceCarParts police = BuildPoliceCar(level, records, lanes);
  settings.crash = police.crash;
  RoadTiles& road = BuildRoad(root, records, police.controller->GetNode());
  AiCar& fleeing = BuildFleeingCar(level, records, lanes);
  BuildTraffic(level, records, lanes);
  GetawayShot& getaway =
      AddGetawayShot(level, road, police.controller->GetNode(), fleeing.GetNode(), records.finishZ);

  // Added after the fleeing car: a reset runs in hierarchy order, and the texts ask that car for
  // the model it has just picked.
  auto& texts = root.AddChild("Texts").Add<UIManager>();
  UIManager::Settings words{.enemyCar = fleeing.GetNode(),
                            .finishPoint = AddFinishGantry(root, "Finish",
                                                           {.z = records.finishZ,
                                                            .width = 2 * lanes.HalfWidth(),
                                                            .textId = kTextFinish,
                                                            .tag = tags::kFinish,
                                                            .height = kBoardHeight,
                                                            .fontSize = 120}),
                            .suspect = fleeing.settings.chaseUI->FindNamed("Suspect")->Require<Label>()};
  BuildHud(root, settings, police.chasing, words);
  police.chaser->Configure(std::move(police.chasing));
  // Has to follow BuildHud, which sets the bar, and precede the next line, which moves `words`
  // away.
  getaway.finishBar = words.finishBar->GetNode();
  texts.Configure(std::move(words));
  level.Configure(std::move(settings));
  root.SetActive(true);
}

}  // namespace kestrow::RushLevel2
