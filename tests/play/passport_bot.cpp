#include "minigames/airport/passport/painter.h"
#include "minigames/airport/passport/passport_level_manager.h"
#include "minigames/airport/passport/passport_ui_manager.h"
#include "playtest/bot.h"

namespace kestrow::playtest {
namespace {

using namespace Passport;

/// Judges each passenger by the records: to win it marks and arrests the guilty and approves the others; to
/// lose it does the opposite, marking a forged passport and then releasing its holder. A tutorial's locks
/// leave it no choice, so a first passport check cannot be lost. It takes over from whatever stage a player
/// has left: a passport marked Suspicious that waits for a stroke, or one already marked.
class PassportBot final : public Bot {
  Routine Play() override {
    while (true) {
      if (Ui().ArrestPanelShown()) {
        co_await Seconds(0.3f);
        co_await Tap(ArrestsNow() ? "ArrestButton" : "LetGoButton");
      } else if (Level<Painter>().IsPainting() && !Ui().SuspiciousPanelShown()) {
        co_await Seconds(0.3f);
        co_await Scribble();
      } else if (Ui().SuspiciousPanelShown()) {
        co_await Seconds(0.8f);
        co_await Tap(MarksNow() ? "SuspiciousButton" : "ApproveButton");
      }
      co_await Seconds(0.1f);
    }
  }

  PassportUIManager& Ui() const { return Level<PassportUIManager>(); }
  bool Guilty() const { return Level<PassportLevelManager>().CurrentData().isGuilty; }
  bool MarksNow() const {
    const PassportLevelManager& level = Level<PassportLevelManager>();
    if (level.IsSusTutorial()) return true;
    if (level.IsApproveTutorial()) return false;
    return Guilty() || !WantsToWin();
  }
  bool ArrestsNow() const {
    return Guilty() == WantsToWin() || Level<PassportLevelManager>().IsSusTutorial();
  }

  /// A stroke across the middle of the page, as a finger would draw.
  Routine Scribble() {
    const PassportLevelManager& level = Level<PassportLevelManager>();
    const Camera& camera = *level.settings.cam;
    const Node& page = *level.settings.passportTra;
    const auto onScreen = [&](Vec3 local) { return Vec2(camera.WorldToScreen(page.ToWorld(local))); };
    co_await Drag(onScreen({-0.12f, 0.06f, -0.01f}), onScreen({0.14f, -0.05f, -0.01f}), 0.4f);
  }
};

const BotFor<PassportBot> kBot("Level_Pasaport");

}  // namespace
}  // namespace kestrow::playtest
