#include "minigames/action/tank/tank_sight.h"
#include "minigames/action/tank/tank_traffic.h"
#include "play/road_chase_bots.h"

namespace kestrow::playtest {
namespace {

using namespace TankLevel;

/// To win it keeps the crosshair on the getaway car; to lose, on the road.
class TankBot final : public Bot {
  Routine Play() override {
    while (true) {
      Vec2 finger(540, 600);
      Down(finger);
      for (int frame = 0; frame < 100 || (WantsToWin() && !Level<TankSight>().IsOnTarget()); ++frame) {
        co_await NextFrame();
        finger += Miss() * 0.15f;
        MoveTo(finger);
      }
      Up();
      co_await Seconds(0.6f);
    }
  }

  /// From the crosshair to where it should be, on the screen.
  Vec2 Miss() const {
    const TankSight& sight = Level<TankSight>();
    const Vec2 crosshair =
        sight.settings.camera->WorldToScreen(sight.settings.attack->settings.crosshair->Position());
    if (!WantsToWin()) return Vec2(200, 760) - crosshair;
    return Vec2(sight.settings.camera->WorldToScreen(
               Level<TankGameManager>().settings.enemy->GetNode().Position() + kUp * 1.4f)) -
           crosshair;
  }
};

}  // namespace

Bot& AddTankBot(Node& node) { return node.Add<TankBot>(); }

}  // namespace kestrow::playtest
