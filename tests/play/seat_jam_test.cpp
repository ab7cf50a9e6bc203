/*
 * Plays the seat puzzle in its scene by taps and checks what is shown, saved and reported, after
 * checking the mission records with the solver alone. The fixture launches the game; a test then
 * opens a mission by its saved index, or stages its own passengers, before it sends anyone. Send
 * only taps, so a walk may still be under way when it returns, and AwaitStill waits until everyone
 * has stopped.
 */
#include "engine/frame/time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "minigames/airport/seat_jam/jam_manager.h"
#include "minigames/airport/seat_jam/staging/jam_scene.h"
#include "play/play_fixture.h"
#include "play/seat_jam_solver.h"
#include "shell/flow/level_types.h"

namespace kestrow::playtest {
namespace {

using namespace AirportJam;

TEST(SeatJamMissionsTest, EachIsSolvableWithinItsBudgetAndTakesMoreMovesThanTheLast) {
  const auto missions = LoadMissions();
  ASSERT_EQ(missions.size(), 12u);
  // Since last starts at 0, the first mission must need at least one move. What the shortest
  // solution leaves of the budget must equal successMove exactly.
  for (int last = 0; const auto& mission : missions) {
    const auto solution = SeatSolver(mission).Solve(mission.moveCount);
    ASSERT_TRUE(solution) << "the one after that of " << last << " moves";
    const int moves = std::ssize(*solution);
    EXPECT_GT(moves, std::exchange(last, moves));
    EXPECT_EQ(mission.moveCount - moves, mission.successMove) << moves;
  }
}

class SeatJamTest : public PlayFixture {
 protected:
  SeatJamTest() {
    driver.Set("CurrentLevel", "3");
    driver.Remote("is_shooter_free", "true");
    driver.Remote("race_showlevel", "999");
    driver.Service("ads", R"({"auto": "finish"})");
  }

  void AwaitCabin() {
    AwaitLevelUp([] {
      const auto* level = Scenes::Find<AirportJamSubLevel>();
      return level && level->IsReady();
    });
  }
  void Open(int mission) {
    driver.Set("StadCurrentMissionIndex", std::to_string(mission));
    AwaitCabin();
  }
  void Restart() {
    driver.Tap("RestartButton");
    driver.Frame();
    AwaitCabin();
  }
  /// Opens the second mission, the cabin of three by three whose chairs are in its outer columns, on other
  /// passengers and another budget: the scene is built from the records with that mission changed.
  void Stage(std::vector<Booking> passengers, int moves) {
    std::vector<Mission> missions = LoadMissions();
    missions.at(1).passengers = std::move(passengers);
    missions.at(1).moveCount = moves;
    // The builder holds its own copy of the records, so it does not depend on this function's
    // variables once they are gone.
    Scenes::Register(std::string(SceneNameOf(SideGame::SeatPuzzle)),
                     [missions](Scene& scene) { BuildSeatJamSceneFrom(scene, missions); });
    Open(1);
    // Drops what opening the mission reported, so that a test sees only the results of its own
    // moves.
    calls.Forget();
  }
  void PlayFromLadder() {
    driver.Home();
    driver.Tap("SeatLadderButton");
    driver.Wait(0.7f);
    driver.Tap("MissionPlayButton");
    AwaitCabin();
  }

  static AirportJamSubLevel& Level() { return *Scenes::Find<AirportJamSubLevel>(); }
  static AirportJamUIManager& Hud() { return *Scenes::Find<AirportJamUIManager>(); }
  // Pairs a ticket with its character by index, which holds only while Chars and the mission's
  // passengers are in the same order.
  static CharMovements& Holder(const std::string& ticket) {
    const auto& all = Level().settings.mission.passengers;
    return *Level().Chars().at(std::ranges::find(all, ticket, &Booking::ticket) - all.begin());
  }
  static std::string StateOf(const std::string& ticket) {
    return std::string(Holder(ticket).settings.reactions->animator->CurrentState());
  }

  void Tap(GridCell cell) {
    const Camera& view = *Scenes::Find<AirportJamManager>()->settings.levelCamera;
    // Near a corner, where cameras that disagreed would give another cell.
    driver.Tap(view.WorldToScreen(Level().settings.pathfindingManager->CenterOf(cell) + Vec3(0.9f, 0, 0.9f)));
  }
  void Send(const std::string& ticket, GridCell to) {
    Tap(Holder(ticket).GetXYPosition());
    Tap(to);
  }
  void AwaitStill() {
    ASSERT_TRUE(
        driver.WaitFor([] { return std::ranges::none_of(Level().Chars(), &CharMovements::IsMoving); }, 5));
  }

  Driver& driver = Launch("airport_jam");
};

// Plays thirteen rounds over twelve missions: in the last, index 12 shows as LEVEL 13 but has the
// budget of missions[2]. Each win raises the saved index by one, while CurrentLevel stays at the 3
// that the fixture set.
TEST_F(SeatJamTest, TheBotWinsEveryMissionFromTheLadderAndTheThirdComesRoundAgain) {
  const auto missions = LoadMissions();
  AwaitCabin();
  for (int mission = 0; mission <= 12; ++mission) {
    EXPECT_EQ(Hud().settings.levelText->Text(), fmt::format("LEVEL {}", mission + 1));
    EXPECT_EQ(Level().MoveCount(), missions[mission < 12 ? mission : 2].moveCount);
    driver.Play(Goal::Win);
    EXPECT_THAT(Reported("LevelStart"), ElementsAre(HasSubstr("'seat_jam'")));
    EXPECT_THAT(Reported("LevelEnd"), ElementsAre(AllOf(HasSubstr("'seat_jam'"), HasSubstr("'Win'"))));
    ASSERT_EQ(Saved("StadCurrentMissionIndex").Int(), mission + 1);

    const int gold = Saved("GoldCount").Int();
    calls.Forget();
    PlayFromLadder();
    if (mission == 0) {
      EXPECT_EQ(Saved("GoldCount").Int(), gold + Saved("SuccessGoldReward").Int());
    }
  }
  EXPECT_EQ(Saved("CurrentLevel").Int(), 3);
}

TEST_F(SeatJamTest, SpendingTheBudgetLosesAReplayBringsTheSameMissionAndLeavingReopensTheLadder) {
  Open(2);
  driver.Play(Goal::Lose);
  EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("'Lost'")));
  EXPECT_GT(Saved("SeatJamLevelTime").Int(), 0);
  EXPECT_THAT(calls.Lines("analytics"), Contains(HasSubstr("Seat_Jam_Total_Time")));

  driver.Wait(1);
  driver.Tap("ReplayButton");
  AwaitCabin();
  EXPECT_EQ(Hud().settings.levelText->Text(), "LEVEL 3");
  EXPECT_EQ(Hud().settings.moveText->Text(), "8");

  // Leaves with a walk under way: the index must stay at 2, and the next visit must start from the
  // full 8 moves.
  Send("1B", {2, 2});
  ASSERT_TRUE(Holder("1B").IsMoving());
  driver.Tap("CloseOperationButton");
  driver.Until("MissionPlayButton", 2);
  EXPECT_EQ(Saved("StadCurrentMissionIndex").Int(), 2);
  PlayFromLadder();
  EXPECT_EQ(Level().MoveCount(), 8);
}

TEST_F(SeatJamTest, TheTutorialTakesOnlyItsOwnMoveAndSurvivesARestart) {
  Open(0);
  driver.Set("FtueAirportJamTutorial", "false");  // The ladder's first report has used the same flag.
  const AirportJamTutorialSelector& tutorial = *Level().settings.tutorialObject;
  const int budget = Level().MoveCount();
  EXPECT_TRUE(tutorial.settings.hand1->IsActive() && tutorial.settings.speechBallon->IsActive());
  // Neither is the move asked for, which is 2A to {0, 1}: first the passenger is wrong, then the
  // cell. Pressing 2A still brings up the second hand.
  Send("1A", {1, 2});
  Send("2A", {1, 0});
  EXPECT_EQ(Level().MoveCount(), budget);
  EXPECT_TRUE(tutorial.settings.hand2->IsActive());

  Restart();
  EXPECT_FALSE(tutorial.settings.hand1->IsActive());
  Send("1A", {1, 2});
  EXPECT_EQ(Level().MoveCount(), budget) << "the gate holds without its hands";

  // Closes the very cell the tutorial wants, so that even the right move is refused once. 2A stays
  // chosen after that, so a tap on the cell alone then completes the move.
  Vorn_PathNode& seat = *Level().settings.pathfindingManager->PathFinding()->GetNode(0, 1);
  seat.SetIsWalkable(false);
  Send("2A", {0, 1});
  EXPECT_FALSE(Holder("2A").IsMoving());
  seat.SetIsWalkable(true);
  Tap({0, 1});
  EXPECT_EQ(Level().MoveCount(), budget - 1);
  EXPECT_FALSE(Hud().settings.moveObject->IsActive());

  Restart();
  Send("1A", {1, 2});
  EXPECT_TRUE(Holder("1A").IsMoving()) << "it is asked for once";
  EXPECT_THAT(Reported("FTUE"), Contains(HasSubstr("airport_Jam_level_1_press_to_move_tutorial")).Times(1));
  EXPECT_THAT(Reported("FTUE"), Contains(HasSubstr("airport_jam_level_1_displayed")).Times(1));
}

TEST_F(SeatJamTest, TheSecondMissionExplainsItsCounterForFourSeconds) {
  Open(1);
  // Restarting first checks that the explanation gets its full time again: it is still there after
  // 3.5 seconds and gone after another 0.5.
  Restart();
  driver.Wait(3.5f);
  EXPECT_TRUE(Hud().settings.tutorialObject->IsActive());
  driver.Wait(0.5f);
  EXPECT_FALSE(Hud().settings.tutorialObject->IsActive());
  EXPECT_EQ(Hud().settings.moveObject->LocalScale(), Vec3(1));
}

TEST_F(SeatJamTest, TheLastTwoMovesMayBeWalkedAtOnceAndWinOnce) {
  // The seats of 3B and 1B are both empty, so two moves suffice, and the second is sent while the
  // first walker still runs. The win is saved once both have stopped; a further tap and a second
  // CheckStatus must not report another.
  Stage({{"3B", {0, 0}, {2, 2}}, {"1B", {0, 2}, {2, 0}}, {"2A", {0, 1}, {0, 1}}}, 2);
  Send("3B", {2, 2});
  Send("1B", {2, 0});
  EXPECT_EQ(StateOf("3B"), "Run");
  Send("2A", {0, 0});
  EXPECT_FALSE(Holder("2A").IsMoving()) << "no moves are left";
  AwaitStill();
  EXPECT_EQ(Saved("StadCurrentMissionIndex").Int(), 2) << "before the panel";

  Send("2A", {0, 0});
  Level().CheckStatus();
  EXPECT_FALSE(CanTouch("RestartButton"));
  EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("'Win'")));
}

TEST_F(SeatJamTest, NobodyWinsWhileOneWhoWasSeatedWalksAway) {
  // 1B starts in its own seat and is sent off it while 3B heads for the seat it lacks, so 3B's
  // arrival must not count 1B as seated.
  Stage({{"3B", {0, 0}, {2, 2}}, {"1B", {2, 0}, {2, 0}}}, 5);
  Send("3B", {2, 2});
  Send("1B", {0, 2});
  AwaitStill();
  EXPECT_THAT(Reported("LevelEnd"), IsEmpty());
  EXPECT_EQ(StateOf("1B"), "Idle");
}

TEST_F(SeatJamTest, ACellThatIsWalledOffReservedOrOutsideCostsNothing) {
  // 1A cannot reach {0, 0}, whose two neighbours hold 2A at {0, 1} and 3B at {1, 0}, and {3, 1}
  // lies outside a grid of three by three. Each refusal makes a sound and leaves the 5 moves
  // whole.
  Stage({{"1A", {2, 2}, {0, 0}}, {"2A", {0, 1}, {0, 1}}, {"3B", {1, 0}, {2, 2}}}, 5);
  EXPECT_EQ(StateOf("1A"), "Sit");
  Send("1A", {0, 0});
  EXPECT_EQ(StateOf("1A"), "Idle");
  Tap({3, 1});
  EXPECT_EQ(Level().MoveCount(), 5);
  EXPECT_THAT(calls.Names("sound", "play"), Contains(HasSubstr("Ugh")).Times(2));

  // 3B's walk takes the count from 5 to 4 and claims {0, 2} before it ends, so 1A is turned away
  // at no cost.
  Send("3B", {0, 2});
  Send("1A", {0, 2});
  EXPECT_FALSE(Holder("1A").IsMoving());
  EXPECT_EQ(Hud().settings.moveText->Text(), "4");
}

TEST_F(SeatJamTest, AWalkEndsOnItsChairHoweverLongTheFrames) {
  Stage({{"3A", {0, 0}, {0, 2}}, {"2A", {2, 2}, {0, 1}}}, 5);
  Time::SetScale(2.9f);
  // {0, 1} is the seat of 2A: 3A sits down there as well, but is correct only on {0, 2}.
  Send("3A", {0, 1});
  AwaitStill();
  EXPECT_EQ(StateOf("3A"), "Sit");
  Send("3A", {0, 2});
  AwaitStill();
  EXPECT_TRUE(Holder("3A").IsCorrect());
  EXPECT_TRUE(Holder("3A").settings.reactions->CanSit()) << "having left one chair for the next";
}

TEST_F(SeatJamTest, ARestartInMidWalkPutsEveryoneBackAndMakesNothingNew) {
  Open(11);  // It takes the whole pool, so the same passengers come round.
  // Counts the nodes under the manager, so a restart that built new passengers instead of using
  // the old ones again would show as a larger number.
  const auto nodes = [] { return Scenes::Find<AirportJamManager>()->GetNode().Subtree(Among::All).size(); };
  const size_t before = nodes();
  Send("2C", {2, 3});
  Send("1B", {0, 3});
  ASSERT_TRUE(Holder("2C").IsMoving());
  // Forgotten here, so that the one LevelStart counted at the end is the restart's own.
  calls.Forget();
  Restart();
  driver.Wait(1);
  for (const Booking& booking : Level().settings.mission.passengers) {
    EXPECT_EQ(Holder(booking.ticket).GetXYPosition(), booking.start);
    EXPECT_EQ(Holder(booking.ticket).IsCorrect(), booking.start == booking.seat);
  }
  EXPECT_EQ(Hud().settings.moveText->Text(), "19");
  EXPECT_EQ(nodes(), before);
  EXPECT_EQ(Reported("LevelStart").size(), 1u);
}

}  // namespace
}  // namespace kestrow::playtest
