#include "app/road_chase.h"

#include "core/persistence/data_model.h"
#include "engine/scene/scene.h"
#include "minigames/action/car_rush/staging/rush_scene.h"
#include "minigames/action/tank/staging/tank_scene.h"

namespace kestrow {

void BuildRoadChase(Scene& scene) {
  constexpr int kCarRush = 0, kTank = 1;
  static const std::map<int, SceneBuilder> chases = {{kCarRush, RushLevel2::BuildCarRushScene},
                                                     {kTank, TankLevel::BuildTankScene}};
  // A chase writes -1 as it closes, so a replay is the same as last time.
  static int last = kTank;
  if (chases.contains(DataModel::ChaseLevelIndex)) last = DataModel::ChaseLevelIndex;
  chases.at(last)(scene);
}

}  // namespace kestrow
