/*
 * Plays a boarding level by tapping men one at a time, first through any opening touch and
 * tutorial, then along a plan worked out once from who has left so far. The plan comes from
 * BoardingPuzzle, which assumes that every move has played out, so each tap first waits for the
 * board to come to rest.
 */
#include "play/plane_jam_solver.h"
#include "playtest/bot.h"
#include "shell/flow/transition.h"

namespace kestrow::playtest {
namespace {

using namespace PlaneJam;

/// To win it plays the solver's taps; to lose, whoever will wait longest.
class PlaneJamBot final : public Bot {
  Routine Play() override {
    co_await While([] { return Transition::Instance()->onTransition; });
    const auto& manager = Level<PlaneJamManager>();
    const PlaneLevel& level = manager.GetLevel();
    if (manager.AwaitsFirstTouch()) co_await TapMan(0);
    while (manager.firstLevelTutorial()) {
      co_await TapMan(MoveController::kTutorialMen.at(level.settings.moveController->touchCounter()));
    }
    const std::vector<int> plan = Plan(manager);
    for (const int man : plan) co_await TapMan(man);
  }

  Routine TapMan(int man) {
    const auto& manager = Level<PlaneJamManager>();
    co_await Until([&manager] { return manager.AwaitsFirstTouch() || IsAtRest(manager.GetLevel()); });
    co_await TapAt(TapPointOf(manager, man));
    co_await NextFrame();
  }

  std::vector<int> Plan(const PlaneJamManager& manager) const {
    const BoardingPuzzle puzzle(manager.GetLevelData());
    BoardingPuzzle::Gone gone;
    // Everyone starts as gone and the list then corrects those it holds, so a man missing from it
    // counts as gone.
    for (size_t id = 0; id < manager.GetLevelData().mens.size(); ++id) gone.set(id);
    for (const Handle<StickMan>& man : manager.GetLevel().settings.moveController->menList())
      gone[man->stickManID()] = man->isGone();
    if (WantsToWin()) return puzzle.Solve(gone).value();

    std::vector<int> taps;
    // Moves sorts by wait, so back() is the free man whose plane is furthest off.
    while (!puzzle.IsWon(gone) && !puzzle.IsLost(gone))
      gone.set(taps.emplace_back(puzzle.Moves(gone).back()));
    return taps;
  }
};

const BotFor<PlaneJamBot> kBot("bus_puzzle");

}  // namespace
}  // namespace kestrow::playtest
