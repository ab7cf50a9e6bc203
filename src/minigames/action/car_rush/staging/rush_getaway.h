#pragma once

#include "core/util/scene/resetable.h"
#include "engine/animation/virtual_camera.h"
#include "minigames/action/car_rush/rush_game_manager.h"
#include "minigames/common/road/road_tiles.h"

namespace kestrow::RushLevel2 {

/// The getaway, seen: as the fleeing car reaches the finish, the picture cuts from the police car, which may
/// be far behind it or far past it, to the roadside under the border's arch, where he drives off in slow
/// motion. The road is laid about him for the shot, and about the police car again at the next reset.
class GetawayShot final : public Component, public IResetable {
 public:
  Handle<VirtualCamera> shot;  ///< Of a priority over the chase's, and off until the getaway.
  Handle<RoadTiles> road;
  Handle<Node> policeCar, fleeingCar;
  /// The HUD's bar of his way to the finish, which has said all it had to and would lie across the arch's
  /// board: put away for the shot.
  Handle<Node> finishBar;

  void Reseting() override;
  void Show();
};

/// The shot's camera short of the finish at `finishZ`, looking after the fleeing car, and what it needs.
GetawayShot& AddGetawayShot(RushGameManager& level, RoadTiles& road, Node& policeCar, Node& fleeingCar,
                            float finishZ);

}  // namespace kestrow::RushLevel2
