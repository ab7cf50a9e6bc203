#include "core/localization/localizator.h"
#include "engine/ui/label.h"
#include "minigames/airport/breath_test/air_port_manager.h"
#include "minigames/airport/breath_test/air_port_ui_manager.h"
#include "minigames/airport/breath_test/dizzy_meter_manager.h"
#include "playtest/bot.h"

namespace kestrow::playtest {
namespace {

using namespace BreathTest;

/// The analyser's word for a passenger who has been drinking.
constexpr int kTextDrunk = 289;

/// Taps to start the queue, then judges each passenger by the word on the analyser, as a player reads it:
/// rightly to win, wrongly to lose, which ends the level at the second wrong decision.
class BreathTestBot final : public Bot {
  Routine Play() override {
    co_await Until([] { return !LevelSkeleton::IsCaptainSpeaking(); });
    co_await Seconds(0.5f);
    if (!Level<AirPortManager>().IsGameOn()) co_await TapAt({540, 1100});
    const auto mayDecide = [this] { return Level<AirPortUIManager>().ButtonsShown(); };
    while (true) {
      co_await Until(mayDecide);
      co_await Seconds(0.8f);
      const bool arrest = ReadsDrunk() == WantsToWin();
      co_await Tap(arrest ? "ArrestButton" : "LetGoButton");
      co_await Seconds(0.5f);
    }
  }

  bool ReadsDrunk() const {
    const Label& verdict = *Level<AirPortDizzyMeterManager>().meter.parts.dizzMeterText;
    return verdict.GetNode().IsActive() && verdict.Text() == Localizator::Localize(kTextDrunk);
  }
};

const BotFor<BreathTestBot> kBot("Level_AirportAlcohol");

}  // namespace
}  // namespace kestrow::playtest
