/*
 * Decides on one passenger after another, each time waiting for the arrest panel and then a second
 * more.
 */
#include "minigames/airport/xray_baggage/xray_level_manager.h"
#include "minigames/airport/xray_baggage/xray_ui_manager.h"
#include "playtest/bot.h"

namespace kestrow::playtest {
namespace {

using namespace XrayBaggage;

class XrayBaggageBot final : public Bot {
  Routine Play() override {
    const auto bagIsScanned = [this] { return Level<XrayUIManager>().settings.arrestPanel->IsActive(); };
    while (true) {
      co_await Until(bagIsScanned);
      co_await Seconds(1);
      // To win, the guilty are arrested and the others let go. To lose, both answers turn round:
      // an innocent passenger gives false == false, an arrest.
      const bool arrest = Level<XrayBaggageLevelManager>().CurrentCharacter().isGuilty == WantsToWin();
      co_await Tap(arrest ? "ArrestButton" : "LetGoButton");
      co_await Seconds(0.5f);
    }
  }
};

const BotFor<XrayBaggageBot> kBot("Level_XrayBaggage");

}  // namespace
}  // namespace kestrow::playtest
