#include "play/heli_bot.h"

#include "minigames/action/heli/heli_chase_parts.h"
#include "playtest/bot.h"

namespace kestrow::playtest {
namespace {

using namespace HelicopterLevel;
// The helicopter's steering, not the drag that it is built on.
using HelicopterLevel::DragMovement;

constexpr float kFingerY = 700, kPressX = 540;  // A fresh press starts where it leaves room for the slide.
/// From the sight's middle: the car's middle still within its ring, the tracers mostly past its side.
constexpr float kRim = 2.0f;

/// Holds the screen once the helicopter is up, and slides it so that the catch cone is over the car (in its
/// middle, or at its rim towards the middle of the road), or as far from it as the route allows.
class HelicopterBot final : public Bot {
  Routine Play() override {
    while (!Level<HelicopterTakeOff>().IsFlying()) co_await NextFrame();
    while (true) {
      const DragMovement::Settings& drag = Level<DragMovement>().settings;
      const float startX = Body().LocalPosition().x;
      // Where the slide to the target leaves room on the screen, half of it to either side.
      const float travel = (TargetX() - startX) * drag.interpolationDivider + (drag.xMax - drag.xMin);
      const float press = std::clamp(kPressX - travel / 2, 40.0f, 1040.0f);
      Down({press, kFingerY});
      co_await NextFrame();
      while (Level<HelicopterGameManager>().IsThatState(HelicopterState::None)) {
        const float finger =
            press + (TargetX() - startX) * drag.interpolationDivider + (drag.xMax - drag.xMin);
        if (finger < 20 || finger > 1060) break;  // Out of reach from this press: press anew.
        MoveTo({finger, kFingerY});
        co_await NextFrame();
      }
      Up();
      co_await NextFrame();
    }
  }

  Node& Body() const { return *Level<DragMovement>().settings.objectToDrag; }

  /// In the body's own axes, which slide across the route.
  float TargetX() const {
    const DragMovement::Settings& drag = Level<DragMovement>().settings;
    const Node& route = *Body().Parent();
    const float car = route.ToLocal(Level<HelicopterCarDamage>().GetNode().Position()).x;
    if (WantsToWin()) {
      const float middle = (drag.xMin + drag.xMax) / 2;
      const float aside = heliWin == HeliWin::Gun ? 0 : (car > middle ? kRim : -kRim);
      return std::clamp(car - aside, drag.xMin, drag.xMax);
    }
    const float margin = 0.5f;
    return car > (drag.xMin + drag.xMax) / 2 ? drag.xMin + margin : drag.xMax - margin;
  }
};

const BotFor<HelicopterBot> kBot("Chase_Heli");

}  // namespace
}  // namespace kestrow::playtest
