#include "minigames/airport/passport/passport_level_manager.h"
#include "minigames/airport/passport/passport_ui_manager.h"
#include "playtest/bot.h"

namespace kestrow::playtest {
namespace {

using namespace Passport;

/// Judges each passenger by the records: to win it marks and arrests the guilty and approves the others; to
/// lose it does the opposite, marking a forged passport and then releasing its holder. A tutorial's locks
/// leave it no choice, so a first passport check cannot be lost.
class PassportBot final : public Bot {
  Routine Play() override {
    const auto mayChoose = [this] { return Level<PassportUIManager>().SuspiciousPanelShown(); };
    while (true) {
      co_await Until(mayChoose);
      co_await Seconds(0.8f);
      const PassportLevelManager& level = Level<PassportLevelManager>();
      const bool guilty = level.CurrentData().isGuilty;
      bool mark = guilty || !WantsToWin();
      if (level.IsSusTutorial()) mark = true;
      if (level.IsApproveTutorial()) mark = false;
      if (!mark) {
        co_await Tap("ApproveButton");
        continue;
      }
      co_await Tap("SuspiciousButton");
      co_await Seconds(0.3f);
      co_await Scribble();
      const bool arrest = guilty == WantsToWin() || level.IsSusTutorial();
      co_await Tap(arrest ? "ArrestButton" : "LetGoButton");
    }
  }

  /// A stroke across the middle of the page, as a finger would draw.
  Routine Scribble() {
    const PassportLevelManager& level = Level<PassportLevelManager>();
    const Camera& camera = *level.cam;
    const Node& page = *level.passportTra;
    const auto onScreen = [&](Vec3 local) { return Vec2(camera.WorldToScreen(page.ToWorld(local))); };
    co_await Drag(onScreen({-0.12f, 0.06f, -0.01f}), onScreen({0.14f, -0.05f, -0.01f}), 0.4f);
  }
};

const BotFor<PassportBot> kBot("Level_Pasaport");

}  // namespace
}  // namespace kestrow::playtest
