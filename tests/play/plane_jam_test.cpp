/*
 * Checks the plane boarding minigame on two levels: the puzzle alone, through BoardingPuzzle and
 * the level reader, and the running game, through taps on its screen. PlaneJamTest launches the
 * scene, and its tests first wait for the gate, then send men by their ids and read back who
 * waits, who is outlined, who has boarded and what was saved or reported. The recorded calls pile
 * up until calls.Forget(), so a test clears them before the stretch it wants to judge. The
 * expected ids in most scene tests rest on the first level's layout, drawn above
 * StartWithoutTutorial.
 */
#include "engine/scene/scenes.h"
#include "play/plane_jam_solver.h"
#include "play/play_fixture.h"
#include "support/game/platform_fixture.h"

namespace kestrow::playtest {
namespace {

using namespace PlaneJam;

/// Takes a man for this plane or the next if there is one, and otherwise anyone.
bool WinsWithoutThinking(const BoardingPuzzle& puzzle, RandomSource& random) {
  BoardingPuzzle::Gone gone;
  while (!puzzle.IsWon(gone) && !puzzle.IsLost(gone)) {
    std::vector<int> moves = puzzle.Moves(gone);
    // Reads the front move's wait as the shortest, so it relies on Moves listing the man with the
    // least wait first. At 0 or 1 the men with a longer wait are dropped; from 2 up the whole list
    // stays open to chance.
    const int shortest = puzzle.WaitOf(moves.front(), gone);
    if (shortest <= 1) std::erase_if(moves, [&](int man) { return puzzle.WaitOf(man, gone) > shortest; });
    gone.set(random.Pick(moves));
  }
  return puzzle.IsWon(gone);
}

TEST(PlaneJamLevelsTest, EachCanBeSolvedWithoutBoostersAndIsBiggerAndLessForgivingThanTheLast) {
  constexpr int kPlays = 200;
  // The fixed seed makes the win counts below the same on each run, so a failure points to a
  // change in the levels or the rules, not to luck.
  RandomSource random(1);
  size_t menBefore = 0;
  int winsBefore = kPlays;
  for (const PlaneJamLevelDataSc& level : LoadPlaneJamRecords().levels) {
    SCOPED_TRACE(level.LevelID);
    const BoardingPuzzle puzzle(level);
    EXPECT_TRUE(puzzle.Solve());
    int wins = 0;
    for (int play = 0; play < kPlays; ++play) wins += WinsWithoutThinking(puzzle, random);
    // std::exchange hands back the previous level's count while storing this one. Equal win counts
    // pass here, while the number of men has to grow strictly.
    EXPECT_LE(wins, std::exchange(winsBefore, wins));
    EXPECT_GT(level.mens.size(), std::exchange(menBefore, level.mens.size()));
  }
  // After the loop winsBefore holds the last level's count, which must stay below 40 of the 200
  // plays.
  EXPECT_LT(winsBefore, kPlays / 5);
}

class PlaneJamLadderTest : public PlatformFixture {};

/// As the root picks its level, from the saved mission.
TEST_F(PlaneJamLadderTest, TheFirstNeverComesBack) {
  // With ten levels, missions 0 to 9 map straight to their level and later ones go round levels 1
  // to 9: mission 18 gives 1 + (18 - 10) % 9 = 9, and 19 gives 1 again. A table of one has nothing
  // else to offer and keeps giving 0.
  for (const auto& [mission, count, level] :
       {std::array{0, 10, 0}, {9, 10, 9}, {10, 10, 1}, {18, 10, 9}, {19, 10, 1}, {7, 1, 0}}) {
    BombUIDataModel::BusCurrentMissionIndex = mission;
    EXPECT_EQ(VariantIndexOf(kPlaneJamTable, count), level) << mission << " of " << count;
  }
}

using PlaneJamBoostersTest = PlatformFixture;

// Open, the extra slots stay so for the rest of the play: a second press takes no use of a root that has two.
TEST_F(PlaneJamBoostersTest, ExtraSlotsOpenOncePerPlay) {
  auto& manager = root.Add<PlaneJamManager>();
  manager.Configure({.extraSpaceCount = 2});
  EXPECT_TRUE(manager.UseExtraSpace());
  EXPECT_FALSE(manager.UseExtraSpace()) << "open already";
  EXPECT_EQ(manager.extraSpaceCounter(), 1);
}

TEST(PlaneJamLevelsTest, ALevelThatCannotBePlayedOutIsRefused) {
  const auto read = [](const std::string& planes, const std::string& row) {
    const std::string json =
        R"({"cameraSize": 8, "planes": ")" + planes + R"(", "map": ["_", ")" + row + "\"]}";
    return ReadPlaneJamLevel(Record::Parse(json, "test"));
  };
  EXPECT_EQ(read("BR", "BRBRBR").mens.size(), 6u);
  // Four blue and two red men cannot fill planes of three. The two cases below have three men to a
  // letter and are refused all the same: one for its single plane, the other for the letter X.
  EXPECT_THROW(read("BR", "BRBRBB"), RecordError);
  EXPECT_THROW(read("B", "BBB"), RecordError);
  EXPECT_THROW(read("BX", "BXBXBX"), RecordError);
}

class PlaneJamTest : public PlayFixture {
 protected:
  PlaneJamTest() {
    driver.Set("CurrentLevel", "3");
    driver.Remote("is_bomb_free", "true");
    driver.Service("ads", R"({"auto": "finish"})");
  }

  void AwaitGate() {
    AwaitLevelUp([] { return Scenes::Find<StickMan>(); });
  }

  /// The first level, whose planes are blue, red and yellow:
  ///
  ///     0 red   1 blue   2 blue    3 red   4 yellow
  ///             5 blue   6 yellow  7 red
  ///                      8 yellow
  void StartWithoutTutorial() {
    driver.Set("FtuePlaneTutorial", "true");
    AwaitGate();
  }

  static PlaneJamManager& Manager() { return *Scenes::Find<PlaneJamManager>(); }
  static PlaneLevel& Level() { return Manager().GetLevel(); }
  // Keeps the order of the list, which the callers compare with ElementsAre. The filter is a plain
  // function pointer, so a lambda passed here cannot capture.
  static std::vector<int> Ids(const std::vector<Handle<StickMan>>& men, bool (*counts)(const StickMan&)) {
    std::vector<int> ids;
    for (const Handle<StickMan>& man : men) {
      if (counts(*man)) ids.push_back(man->stickManID());
    }
    return ids;
  }
  static std::vector<int> Waiting() {
    return Ids(Level().settings.waitLine->waitingManList(), [](const StickMan&) { return true; });
  }
  static std::vector<int> Outlined() {
    return Ids(Level().settings.moveController->menList(),
               [](const StickMan& man) { return man.settings.mesh->outline.shown; });
  }

  void Tap(int man) {
    driver.Tap(TapPointOf(Manager(), man));
    driver.Frame();
  }
  /// Lets each reach his slot before the next is tapped.
  void Send(const std::vector<int>& men) {
    for (const int man : men) {
      Tap(man);
      const auto& points = Level().settings.waitLine->pointList();
      // A slot with isFulling but not yet isFull has a man on his way to it. The result is not
      // checked: a tap that moves nobody leaves the two equal and the wait ends at once, which
      // lets tests send a man who is blocked.
      driver.WaitFor(
          [&] { return std::ranges::all_of(points, [](const auto& p) { return p.isFull == p.isFulling; }); },
          3);
    }
  }

  Driver& driver = Launch("bus_puzzle");
};

TEST_F(PlaneJamTest, TheBotWinsEveryLevelFromTheLadderForDoublePay) {
  driver.Remote("race_showlevel", "999");
  for (int mission = 0; mission < 10; ++mission) {
    AwaitGate();
    ASSERT_EQ(Manager().levelID(), mission);
    EXPECT_THAT(Reported("LevelStart"), ElementsAre(HasSubstr("'plane_jam'")));
    driver.Play(Goal::Win);
    EXPECT_THAT(Reported("LevelEnd"), ElementsAre(AllOf(HasSubstr("'plane_jam'"), HasSubstr("'Win'"))));
    ASSERT_EQ(Saved("BusCurrentMissionIndex").Int(), mission + 1);

    // Read after the win but before Home, since the doubled reward is expected to arrive on the
    // way home.
    const int gold = Saved("GoldCount").Int();
    driver.Home();
    if (mission == 0) {
      EXPECT_EQ(Saved("GoldCount").Int(), gold + 2 * Saved("SuccessGoldReward").Int());
      EXPECT_GT(Saved("PlaneJamLevelTime").Int(), 5);
    }
    // Clears this round's reports, so that the next round finds exactly one LevelStart and one
    // LevelEnd.
    calls.Forget();
    driver.Tap("BoardingLadderButton");
    driver.Wait(0.7f);
    driver.Tap("MissionPlayButton");
  }
  // Ten wins have used up the ladder, so mission 10 opens level 1 rather than 0. The main game's
  // own level is still the 3 set in the constructor.
  AwaitGate();
  EXPECT_EQ(Manager().levelID(), 1);
  EXPECT_EQ(Saved("CurrentLevel").Int(), 3);
}

TEST_F(PlaneJamTest, ALossKeepsTheMissionAReplayRefillsTheBoostersAndClosingInMidWalkReturnsToTheLadder) {
  driver.Set("BusCurrentMissionIndex", "6");
  AwaitGate();
  Send({0});
  driver.Tap("UndoButton");
  driver.Frame();
  ASSERT_EQ(Manager().undoCounter(), 2);
  driver.Play(Goal::Lose);
  EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("'Lose'")));
  EXPECT_GT(Saved("PlaneJamLevelTime").Int(), 0);

  driver.Wait(1);
  driver.Tap("ReplayButton");
  AwaitGate();
  EXPECT_EQ(Manager().levelID(), 6);
  EXPECT_EQ(Manager().undoCounter(), 3);

  // Tap returns after one frame, so the level is closed while man 3 is still walking. The later
  // wait gives anything left over from his walk time to do harm before the save is read.
  Tap(3);
  driver.Tap("CloseOperationButton");
  driver.Until("MissionPlayButton", 2);
  driver.Wait(2);
  EXPECT_EQ(Saved("BusCurrentMissionIndex").Int(), 6);
}

TEST_F(PlaneJamTest, TheTutorialWaitsForATouchAndThenTakesOnlyItsThreeMen) {
  AwaitGate();
  driver.Wait(1);
  EXPECT_FALSE(Level().readyPlane());
  EXPECT_TRUE(Saved("FtuePlanePlay").Bool());
  EXPECT_FALSE(Saved("FtuePlaneTutorial").Bool());

  // These taps end the wait and bring the plane, but move none of the men: no chair is taken and
  // the line is empty.
  Send({1, 0, 2});
  EXPECT_TRUE(Level().readyPlane());
  EXPECT_EQ(Level().readyPlane()->takenChairs(), 0);
  EXPECT_THAT(Waiting(), IsEmpty());
  EXPECT_TRUE(Saved("FtuePlaneTutorial").Bool());
  const auto events = calls.Lines("analytics", "event");
  for (const char* step : {"plane_jam_level_1_displayed", "plane_jam_level_1_tutorial"}) {
    EXPECT_THAT(events, Contains(HasSubstr(step)).Times(1));
  }

  // Men 1, 2 and 5 are the blue plane's three. Man 5 is tapped both before and after 2, and in the
  // end only 4, who is yellow, is left in the line.
  Send({1, 5, 2, 5, 4});
  EXPECT_THAT(Waiting(), ElementsAre(4));
  for (const Handle<Node>& hint : Level().settings.moveController->settings.Tutorials)
    EXPECT_FALSE(hint->IsActive());
}

TEST_F(PlaneJamTest, OnlyAManWithAFreeWayIsOutlinedAndWalks) {
  StartWithoutTutorial();
  EXPECT_THAT(Outlined(), ElementsAre(0, 1, 2, 3, 4));
  calls.Forget();
  // Man 7 stands behind 3, so his tap must leave no trace, not even a sound. Once 3 has gone he is
  // outlined and can follow.
  Send({7});
  EXPECT_THAT(Waiting(), IsEmpty());
  EXPECT_THAT(calls.Names("sound", "play"), IsEmpty());

  Send({3});
  EXPECT_THAT(Outlined(), ElementsAre(0, 1, 2, 4, 7));
  Send({7});
  EXPECT_THAT(Waiting(), ElementsAre(3, 7));
}

TEST_F(PlaneJamTest, ThoseWhoWaitBoardTheirPlaneInOrderButANewcomerDuringTheChangeGoesFirst) {
  StartWithoutTutorial();
  // Yellow 4 and red 3 and 0 have to wait while blue 1, 2 and 5 fill the first plane. Red 7 is
  // then sent before the next plane is ready, and boards ahead of 3 and 0.
  Send({4, 3, 0, 1, 2, 5});
  ASSERT_TRUE(driver.WaitFor([] { return Level().readyPlane()->passengerList().size() == 3; }, 3));
  Send({7});
  ASSERT_FALSE(Level().isPlaneReady());
  ASSERT_TRUE(driver.WaitFor([] { return Level().readyPlane()->passengerList().size() == 3; }, 4));
  EXPECT_THAT(Ids(Level().readyPlane()->passengerList(), [](const StickMan&) { return true; }),
              ElementsAre(7, 3, 0));
  EXPECT_THAT(Waiting(), ElementsAre(4));
}

TEST_F(PlaneJamTest, UndoTakesBackOnlyTheLastManAndOnlyWhileHeStandsInTheLine) {
  StartWithoutTutorial();
  // Tells whether a press was accepted by the counter falling by exactly one; a refused press must
  // not cost a use.
  const auto undoes = [this] {
    const int before = Manager().undoCounter();
    driver.Tap("UndoButton");
    driver.Frame();
    return Manager().undoCounter() == before - 1;
  };
  EXPECT_FALSE(undoes()) << "nobody has moved";
  Tap(4);
  EXPECT_FALSE(undoes()) << "he is walking";
  Send({3});
  EXPECT_TRUE(undoes());
  driver.Wait(1);
  EXPECT_THAT(Waiting(), ElementsAre(4));
  // With 3 back in his place, 7 is blocked again and loses the outline that he had gained.
  EXPECT_THAT(Outlined(), ElementsAre(0, 1, 2, 3));
  EXPECT_FALSE(undoes()) << "twice in a row";

  Send({1, 2, 5});
  EXPECT_FALSE(undoes()) << "he is boarding";
  driver.Wait(3);
  EXPECT_FALSE(undoes()) << "he has flown, and is back in the pool";
  // Red 0 takes a chair in the second plane, so the refused presses have not upset the play.
  Send({0});
  EXPECT_EQ(Level().readyPlane()->takenChairs(), 1);
}

TEST_F(PlaneJamTest, AnUndoneManIsNotUndoneAgainWhenAnEarlierWalkerArrives) {
  StartWithoutTutorial();
  Tap(4);
  Tap(0);
  ASSERT_TRUE(driver.WaitFor([] { return !Waiting().empty(); }, 2));
  // Man 0 was tapped second but arrives first. The undo takes him back, and 4, still walking then,
  // arrives afterwards; the second press must not count him or 0 as a man to undo.
  ASSERT_THAT(Waiting(), ElementsAre(0));
  driver.Tap("UndoButton");
  driver.Wait(1);
  driver.Tap("UndoButton");
  driver.Frame();
  EXPECT_EQ(Manager().undoCounter(), 2);
  EXPECT_THAT(Waiting(), ElementsAre(4));
}

TEST_F(PlaneJamTest, ExtraSlotsHoldOffTheLoss) {
  StartWithoutTutorial();
  const int uses = Manager().settings.extraSpaceCount;
  ASSERT_GT(uses, 0);
  for (int press = 0; press < 2; ++press) {
    driver.Tap("ExtraSpaceButton");
    driver.Wait(0.5f);
  }
  EXPECT_EQ(Manager().extraSpaceCounter(), uses - 1);
  // None of these six is blue, so none can board the first plane. Man 6 gets out although 2 still
  // stands in front of him, after 3 and 7 have left their places.
  Send({0, 3, 4, 7, 6, 8});
  driver.Wait(2);
  EXPECT_EQ(Waiting().size(), 6u);
  // The blue men free the first plane, after which the red and the yellow men in the line fill the
  // other two.
  Send({1, 2, 5});
  driver.Wait(8);
  EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("'Win'")));
}

TEST_F(PlaneJamTest, AJamIsLostOnceHoweverOftenItIsFoundAndNoBoosterSavesIt) {
  StartWithoutTutorial();
  // Five men who are not blue fill the line. Man 1 would fit the waiting plane, but even he needs
  // a free slot to set off.
  Send({0, 3, 4, 7, 6});
  calls.Forget();
  Tap(1);
  EXPECT_THAT(calls.Names("sound", "play"), ElementsAre("IslandGiveDia")) << "a tap without a slot";
  // Makes the line find the same jam a second time. The loss is reported only after a delay, and
  // neither this, the booster nor the late Win() may add a second report or change the first.
  Level().settings.waitLine->CheckPlane();
  driver.Tap("ExtraSpaceButton");
  driver.Wait(0.5f);
  EXPECT_THAT(Reported("LevelEnd"), IsEmpty());
  driver.Wait(1);
  Level().Win();
  EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("'Lose'")));
  EXPECT_EQ(Saved("BusCurrentMissionIndex").Int(), 0);
}

}  // namespace
}  // namespace kestrow::playtest
