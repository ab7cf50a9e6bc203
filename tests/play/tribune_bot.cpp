/*
 * Waits out the opening transition, then goes round the stand tapping intruders to win or home
 * fans to lose, until the level is no longer active.
 */
#include "engine/render/camera.h"
#include "minigames/action/tribune/tribune_cleanup_controller.h"
#include "playtest/bot.h"
#include "shell/flow/transition.h"

namespace kestrow::playtest {
namespace {

using namespace tribune;

/// To lose, it pesters the home fans until the time is up.
class TribuneBot final : public Bot {
  Routine Play() override {
    co_await While([] { return Transition::Instance()->onTransition; });
    const auto& level = Level<TribuneCleanupController>();
    while (level.IsLevelActive()) {
      for (const Handle<TribuneFan>& fan : level.settings.crowdSpawner->Fans()) {
        // The level is asked again for each fan, because a tap can end it halfway through the
        // round.
        if (fan->IsWanted() != WantsToWin() || !level.IsLevelActive()) continue;
        co_await TapAt(
            level.settings.inputHandler->levelCamera->WorldToScreen(fan->GetNode().Position() + kUp * 0.6f));
        co_await Seconds(0.4f);
      }
      co_await NextFrame();
    }
  }
};

const BotFor<TribuneBot> kBot("TribuneCleanup");

}  // namespace
}  // namespace kestrow::playtest
