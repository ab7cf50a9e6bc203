#include "minigames/airport/hijack/hijack_ui.h"
#include "minigames/airport/hijack/scenario_runner.h"
#include "minigames/common/arrest/tazer_manager.h"
#include "play/arrest_tools_bot.h"

namespace kestrow::playtest {
namespace {

using namespace Hijack;

/// Reads each answer as a player would take a moment to, then picks. To win it gives the calm answer every
/// time, which lands the plane after two, and subdues the hijacker with the baton. At its worst it gives the
/// harsh one every time, which brings the plane down after three; a fight that it finds under way it loses,
/// the baton in hand and never swung. Whatever tool a fight was started with, it finishes it.
class PlaneHijackBot final : public ArrestToolsBot {
  Routine Play() override {
    while (true) {
      if (Ui().MenuShown()) {
        co_await Seconds(0.6f);  // the buttons pop in
        co_await Tap("BatonButton");
      } else if (Ui().settings.batonManager->IsInitialized()) {
        co_await Swing(Ui().settings.batonManager);
      } else if (Ui().settings.pepperGasManager->IsInitialized()) {
        co_await Spray(Ui().settings.pepperGasManager);
      } else if (Ui().settings.tazerManager->IsInitialized()) {
        co_await Fire();
      } else if (Runner().IsChoosing()) {
        co_await Seconds(0.5f);
        co_await Tap(WantsToWin() ? "Option0Button" : "Option1Button");
      }
      co_await Seconds(0.1f);
    }
  }

  HijackUI& Ui() const { return Level<HijackUI>(); }
  ScenarioRunner& Runner() const { return Level<ScenarioRunner>(); }
};

const BotFor<PlaneHijackBot> kBot("Level_PlaneHijack");

}  // namespace
}  // namespace kestrow::playtest
