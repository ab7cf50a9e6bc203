#include "engine/frame/screen.h"
#include "minigames/airport/hijack/hijack_ui.h"
#include "minigames/airport/hijack/scenario_runner.h"
#include "minigames/common/arrest/baton_manager.h"
#include "minigames/common/arrest/pepper_gas_manager.h"
#include "minigames/common/arrest/tazer_manager.h"
#include "playtest/bot.h"

namespace kestrow::playtest {
namespace {

using namespace Hijack;

/// Reads each answer as a player would take a moment to, then picks. To win it gives the calm answer every
/// time, which lands the plane after two, and subdues the hijacker with the baton. At its worst it gives the
/// harsh one every time, which brings the plane down after three; a fight that it finds under way it loses,
/// the baton in hand and never swung. Whatever tool a fight was started with, it finishes it.
class PlaneHijackBot final : public Bot {
  Routine Play() override {
    while (true) {
      if (Ui().MenuShown()) {
        co_await Seconds(0.6f);  // the buttons pop in
        co_await Tap("BatonButton");
      } else if (Ui().settings.batonManager->IsInitialized()) {
        co_await Swing();
      } else if (Ui().settings.pepperGasManager->IsInitialized()) {
        co_await Spray();
      } else if (Ui().settings.tazerManager->IsInitialized()) {
        co_await TapAt(Screen::Size() / 2.0f);
      } else if (Runner().IsChoosing()) {
        co_await Seconds(0.5f);
        co_await Tap(WantsToWin() ? "Option0Button" : "Option1Button");
      }
      co_await Seconds(0.1f);
    }
  }

  HijackUI& Ui() const { return Level<HijackUI>(); }
  ScenarioRunner& Runner() const { return Level<ScenarioRunner>(); }

  /// Held down, the baton's swing lands a blow each time round, and the knife waits.
  Routine Swing() {
    if (!WantsToWin()) co_return;
    const Vec2 middle = Screen::Size() / 2.0f;
    Down(middle);
    for (float x = 0; Ui().settings.batonManager->IsInitialized(); x += 0.5f) {
      MoveTo(middle + Vec2(std::sin(x) * 60, 0));
      co_await NextFrame();
    }
    Up();
  }

  /// Held down, the spray counts its time; the knife waits meanwhile.
  Routine Spray() {
    const Vec2 middle = Screen::Size() / 2.0f;
    Down(middle);
    while (Ui().settings.pepperGasManager->IsInitialized()) co_await NextFrame();
    Up();
  }
};

const BotFor<PlaneHijackBot> kBot("Level_PlaneHijack");

}  // namespace
}  // namespace kestrow::playtest
