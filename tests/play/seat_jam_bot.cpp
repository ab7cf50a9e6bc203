#include "minigames/airport/seat_jam/jam_manager.h"
#include "minigames/common/level/level_skeleton.h"
#include "play/seat_jam_solver.h"
#include "playtest/bot.h"
#include "shell/flow/transition.h"

namespace kestrow::playtest {
namespace {

using namespace AirportJam;

/// Plays the solver's moves from wherever everyone stands, worked out again before each move: a tap made
/// while the captain speaks is lost, and the moves planned after it would no longer fit. To lose, it makes
/// the first move, as a tutorial demands, and then sends somebody to and fro.
class SeatJamBot final : public Bot {
  Routine Play() override {
    const Handle<AirportJamSubLevel> level =
        Level<AirportJamLevelManager>().GetNode().Find<AirportJamSubLevel>();
    co_await Until([&] { return level->IsReady() && !Transition::Instance()->onTransition; });
    bool tutorialsMoveMade = false;
    while (level->MoveCount() > 0) {
      co_await Until([&] {
        return !LevelSkeleton::IsCaptainSpeaking() &&
               std::ranges::none_of(level->Chars(), &CharMovements::IsMoving);
      });
      const int movesBefore = level->MoveCount();
      if (WantsToWin() || !tutorialsMoveMade) {
        const std::vector<SeatMove> solution = SolverOf(*level).Solve(movesBefore).value();
        if (solution.empty()) co_return;
        co_await Send(level, solution.front());
      } else {
        co_await Send(level, WastedMove(*level));
      }
      tutorialsMoveMade |= level->MoveCount() < movesBefore;
    }
  }

  static SeatSolver SolverOf(const AirportJamSubLevel& level) {
    Mission now = level.settings.mission;
    for (size_t i = 0; i < now.passengers.size(); ++i)
      now.passengers[i].start = level.Chars()[i]->GetXYPosition();
    return SeatSolver(now);
  }

  static SeatMove WastedMove(const AirportJamSubLevel& level) {
    const SeatSolver cabin = SolverOf(level);
    for (int passenger = 0; passenger < std::ssize(level.Chars()); ++passenger) {
      for (const GridCell to : cabin.Reach(passenger)) {
        if (to != level.Chars()[passenger]->target()) return {passenger, to};
      }
    }
    throw std::logic_error("nobody can move");
  }

  Routine Send(Handle<AirportJamSubLevel> level, SeatMove move) {
    const Handle<Camera> camera = Level<AirportJamManager>().settings.levelCamera;
    const Handle<CharMovements> passenger = level->Chars()[move.passenger];
    co_await TapAt(camera->WorldToScreen(passenger->GetPosition()));
    co_await Seconds(0.2f);
    co_await TapAt(camera->WorldToScreen(level->settings.pathfindingManager->CenterOf(move.to)));
    co_await While([&] { return passenger->IsMoving(); });
  }
};

const BotFor<SeatJamBot> kBot("airport_jam");

}  // namespace
}  // namespace kestrow::playtest
