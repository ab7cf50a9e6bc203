/*
 * Answers bag after bag in the airport level, rightly or wrongly as its goal asks.
 */
#include "minigames/airport/luggage/luggage_level_manager.h"
#include "minigames/airport/luggage/luggage_ui_manager.h"
#include "playtest/bot.h"

namespace kestrow::playtest {
namespace {

using namespace LuggageAiport;

class LuggageBot final : public Bot {
  Routine Play() override {
    const auto bagIsOnTheScale = [this] { return Level<LuggageUIManager>().ButtonsCanClickable(); };
    while (true) {
      co_await Until(bagIsOnTheScale);
      co_await Seconds(1.2f);
      // For a bag over the limit, winning compares false with true and rejects it; losing compares
      // false with false and approves it.
      const bool approve = Level<LuggageLevelManager>().IsWithinLimit() == WantsToWin();
      co_await Tap(approve ? "ApproveButton" : "RejectButton");
    }
  }
};

const BotFor<LuggageBot> kBot("Level_AirportBaggage");

}  // namespace
}  // namespace kestrow::playtest
