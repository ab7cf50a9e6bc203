#include <limits>

#include "engine/scene/scenes.h"
#include "minigames/action/car_rush/ai_car.h"
#include "minigames/action/car_rush/chaser.h"
#include "minigames/action/car_rush/player_car_controller.h"
#include "minigames/common/road/road_lanes.h"
#include "minigames/common/road/traffic_driver.h"
#include "play/road_chase_bots.h"

namespace kestrow::playtest {
namespace {

using namespace RushLevel2;

constexpr float kNoCar = std::numeric_limits<float>::max();
/// Half a car's length and a little: a car this far behind the nose is alongside.
constexpr float kAlongside = 3.5f;

/// Taps to start, then holds the finger down all the way and steers with it. To win it weaves through the
/// traffic to the fleeing car's lane and stays behind it; to lose it runs into every car that it can and
/// keeps out of the fleeing car's lane, until the fleeing car reaches the finish.
class CarRushBot final : public Bot {
  Routine Play() override {
    const Vec2 start(540, 800);
    co_await TapAt(start);
    co_await RealSeconds(0.2f);
    Down(start);
    co_await NextFrame();
    const PlayerCarController& car = Level<PlayerCarController>();
    const float from = Carrier().LocalPosition().x;
    const float span = car.settings.xMax - car.settings.xMin;
    while (!car.settings.gameManager->HasResult()) {
      co_await NextFrame();
      const float x = start.x + span + (Lanes().X(TargetLane()) - from) * car.settings.interpolationDivider;
      MoveTo({x, start.y});
    }
    // As a player does once the chase is over: a finger left down would let go over the end panel.
    Up();
  }

  const Node& Carrier() const { return *Level<PlayerCarController>().settings.objectToDrag; }
  float Nose() const { return Carrier().Position().z; }
  RoadLanes Lanes() const {
    const PlayerCarSettings& s = Level<PlayerCarController>().settings;
    return {.count = RoundToInt((s.xMax - s.xMin) / sets::kLaneWidth) + 1};
  }
  int LaneOf(const Node& node) const { return Lanes().Nearest(node.Position().x); }

  /// How far ahead the nearest car of the traffic is in each lane, that has not crashed yet.
  std::vector<float> Clearance() const {
    std::vector<float> ahead(Lanes().count, kNoCar);
    for (TrafficDriver* driver : GetNode().GetScene().Top().FindAll<TrafficDriver>()) {
      if (driver->IsCrashed()) continue;
      const float gap = driver->GetNode().Position().z - Nose();
      if (gap < -kAlongside) continue;
      float& lane = ahead[LaneOf(driver->GetNode())];
      lane = std::min(lane, gap);
    }
    return ahead;
  }

  int TargetLane() const {
    const AiCar& fleeing = Level<AiCar>();
    const int suspect = LaneOf(fleeing.GetNode());
    const int here = Lanes().Nearest(Carrier().Position().x);
    const std::vector<float> ahead = Clearance();
    const float toSuspect = fleeing.GetNode().Position().z - Nose();
    if (!WantsToWin()) {
      // Into the nearest car ahead; never behind the suspect.
      int worst = here == suspect ? (suspect + 1) % Lanes().count : here;
      for (int lane = 0; lane < Lanes().count; ++lane) {
        if (lane != suspect && ahead[lane] > -kAlongside / 2 && ahead[lane] < ahead[worst]) worst = lane;
      }
      return worst;
    }
    if (ahead[suspect] > toSuspect && Passable(here, suspect, ahead)) return suspect;
    int best = here;
    for (int lane = 0; lane < Lanes().count; ++lane) {
      if (ahead[lane] > ahead[best] + 2 && Passable(here, lane, ahead)) best = lane;
    }
    return best;
  }

  /// Whether the lanes on the way there are clear alongside.
  static bool Passable(int from, int to, const std::vector<float>& ahead) {
    const int step = to > from ? 1 : -1;
    for (int lane = from + step; lane != to + step && from != to; lane += step) {
      if (ahead[lane] < 6) return false;
    }
    return true;
  }
};

}  // namespace

Bot& AddCarRushBot(Node& node) { return node.Add<CarRushBot>(); }

}  // namespace kestrow::playtest
