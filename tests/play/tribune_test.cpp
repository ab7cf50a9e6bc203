/*
 * Checks the seating arithmetic on its own and then the stand level in the running game: catching
 * intruders, the clock, the mission ladder and how the fans sit. The fixture launches the scene,
 * and most tests restart it with numbers of their own so that the outcome is known beforehand.
 * Taps go through the level's camera to a fan's place on the screen, and results come from labels,
 * saved values and the fans themselves. Fans are looked up in the live scene, so a list taken
 * before a rebuild must not be used after it.
 */
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "minigames/action/tribune/staging/tribune_cast.h"
#include "minigames/action/tribune/staging/tribune_crowd.h"
#include "minigames/action/tribune/tribune_cleanup_controller.h"
#include "play/play_fixture.h"

namespace kestrow::playtest {
namespace {

using namespace tribune;
using testing::FloatNear;
using testing::Pointwise;

auto Near(const std::vector<float>& values) { return Pointwise(FloatNear(1e-4f), values); }

// Seats are 0.5 apart and 1.1 across an aisle, which runs midway: between seats at 1 and 2.1 it
// lies at 1.55. Column 6 sits at 4.2, which is 1.05 from the aisles at 3.15 and 5.25 alike, so the
// tie goes to the first.
TEST(SeatingPlanTest, PutsAnAisleAfterEachGroupButTheLast) {
  const SeatingPlan twelve({.centerHorizontal = false}, 1, 12);
  EXPECT_THAT(twelve.Columns(), Near({0, 0.5, 1, 2.1, 2.6, 3.7, 4.2, 4.7, 5.8, 6.3, 6.8, 7.9}));
  EXPECT_THAT(twelve.Aisles(), Near({1.55, 3.15, 5.25, 7.35}));
  EXPECT_NEAR(twelve.ExitOf(6), 3.15f, 1e-4f) << "the first of two that are as near";
  EXPECT_NEAR(twelve.ExitOf(7), 5.25f, 1e-4f);

  // This plan is centred on its origin. Eight columns span 4.7, so the first stands at 10 - 2.35 =
  // 7.65 and the aisle at 1.55 comes to 9.2.
  const SeatingPlan eight({.gridOriginLocal = {10, 1, 0}}, 3, 8);
  EXPECT_THAT(eight.Aisles(), Near({9.2, 10.8}));
  EXPECT_TRUE(Approximately(eight.Seat(2, 0), Vec3(7.65f, 1.6f, 0.5f)));
  // Without groups there is no aisle, and the exit is at 0.5, where column 2 itself sits.
  EXPECT_FLOAT_EQ(SeatingPlan({.seatGroups = {}}, 1, 3).ExitOf(2), 0.5f);
}

class TribuneTest : public PlayFixture {
 protected:
  // Member initialisers run before this body, so the game is already launched when these values
  // are set.
  TribuneTest() {
    driver.Set("CurrentLevel", "3");
    driver.Service("ads", R"({"auto": "finish"})");
  }

  void AwaitStand() {
    AwaitLevelUp([] { return Scenes::Find<TribuneFan>(); });
  }

  /// Starts again on a stand of the shipped size with other numbers.
  void Restart(TribuneLevelData::SubLevel subLevel) {
    // Level() dereferences what it finds, so the stand has to be up first.
    AwaitStand();
    Level().StartLevel({.fallback = subLevel});
  }

  static TribuneCleanupController& Level() { return *Scenes::Find<TribuneCleanupController>(); }
  static std::vector<TribuneFan*> Fans(bool wanted) {
    std::vector<TribuneFan*> fans = Scenes::FindAll<TribuneFan>();
    std::erase_if(fans, [wanted](TribuneFan* fan) { return fan->IsWanted() != wanted; });
    return fans;
  }
  static Vec2 ShirtOf(const TribuneFan& fan) {
    return Level().settings.inputHandler->levelCamera->WorldToScreen(fan.GetNode().Position() + kUp * 0.5f);
  }
  // The caught count and the total are separate labels, and joined they read like 0/20.
  static std::string Count() {
    return Level().settings.caughtText->Text() + Level().settings.caughtTotalText->Text();
  }
  void Tap(Vec2 at) {
    driver.Tap(at);
    // One more frame lets the tap take effect before the caller looks.
    driver.Frame();
  }

  Driver& driver = Launch("TribuneCleanup");
  std::vector<std::string> logged;
  // Declared after the vector it fills, so it is destroyed before it. It does not hear what Launch
  // logs.
  LogListener listener{[this](LogLevel, std::string_view line) { logged.emplace_back(line); }};
};

TEST_F(TribuneTest, TheBotWinsEveryMatchFromTheLadderAndTheFirstComesRoundAgain) {
  const TribuneLevelData data = LoadTribuneLevelData();
  // Runs one mission past the end of the list: with three missions, index 3 wraps to 0 and the
  // first is expected again. Banners wrap by the length of their own list.
  for (int mission = 0; mission <= std::ssize(data.subLevels); ++mission) {
    AwaitStand();
    EXPECT_EQ(std::ssize(Fans(true)), data.subLevels[mission % data.subLevels.size()].intruderCount);
    EXPECT_EQ(Level().settings.sectionBannerText->Text(),
              data.availableCombos[mission % data.availableCombos.size()].sectionBannerText);
    calls.Forget();
    driver.Play(Goal::Win);
    EXPECT_THAT(Reported("LevelEnd"),
                ElementsAre(AllOf(HasSubstr("'Tribune'"), HasSubstr("'21'"), HasSubstr("'Win'"))));
    // The saved index keeps counting up and is wrapped only when a mission is looked up.
    EXPECT_EQ(Saved("TribuneCurrentMissionIndex").Int(), mission + 1);

    const int gold = Saved("GoldCount").Int();
    driver.Home();
    if (mission == 0) {
      EXPECT_EQ(Saved("GoldCount").Int(), gold + Saved("SuccessGoldReward").Int());
    }
    driver.Tap("TribuneLadderButton");
    driver.Wait(0.7f);
    driver.Tap("MissionPlayButton");
  }
  EXPECT_THAT(Reported("LevelStart"), IsEmpty());
  // Wins from the ladder leave the main level where the fixture put it.
  EXPECT_EQ(Saved("CurrentLevel").Int(), 3);
}

TEST_F(TribuneTest, RunningOutOfTimeLosesAndAReplayBringsTheSameMission) {
  driver.Set("TribuneCurrentMissionIndex", "5");
  driver.Play(Goal::Lose);
  EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("'Lose'")));
  EXPECT_EQ(Saved("TribuneCurrentMissionIndex").Int(), 5);

  driver.Wait(1);
  driver.Tap("ReplayButton");
  AwaitStand();
  EXPECT_EQ(Count(), "0/20");

  // Leaving with one intruder caught must not move the mission on.
  Tap(ShirtOf(*Fans(true).front()));
  driver.Tap("CloseOperationButton");
  driver.Until("MissionPlayButton", 2);
  EXPECT_EQ(Saved("TribuneCurrentMissionIndex").Int(), 5);
}

TEST_F(TribuneTest, TheClockWaitsForAPressAndWarnsFromNineSeconds) {
  Restart({.intruderCount = 2, .timerSeconds = 10});
  const Label& clock = *Level().settings.timerText;
  driver.Wait(1);
  EXPECT_EQ(clock.Text(), "00:10");
  // A tap on a home fan starts the clock but does not raise the count.
  Tap(ShirtOf(*Fans(false).front()));
  driver.Wait(0.6f);
  EXPECT_EQ(Count(), "0/2");
  EXPECT_EQ(clock.Text(), "00:09");
  EXPECT_EQ(clock.color, Level().settings.timerNormalColor);
  // 9.4 s were left at the first look, shown as 00:09 in the normal colour. Now 8.9 s are left, so
  // the colour follows the exact time and not the text.
  driver.Wait(0.5f);
  EXPECT_EQ(clock.color, Level().settings.timerWarnColor);
}

TEST_F(TribuneTest, AnIntruderCountsOnceNeverThroughAButtonAndLeavesByAnAisle) {
  Restart({.intruderCount = 2});
  TribuneFan& fan = *Fans(true).front();
  // A button stretched over the whole HUD has to take the tap, so the fan below stays uncaught.
  Node& button = Level().GetNode().Named("Hud").Spawn("Cover", [](Node& node) {
    node.Add<RectTransform>().Place(Stretched());
    node.Add<Button>();
  });
  Tap(ShirtOf(fan));
  EXPECT_EQ(Count(), "0/2");

  button.DestroyNow();
  Tap(ShirtOf(fan));
  // Calls the fan directly, past the input, to show that a second tap on a caught one adds
  // nothing.
  fan.OnTapped();
  EXPECT_EQ(Count(), "1/2");
  ASSERT_TRUE(driver.WaitFor([&] { return !fan.GetNode().IsActive(); }, 6));
  EXPECT_FLOAT_EQ(fan.GetNode().Position().z, fan.settings.exitWorldZ);
  EXPECT_THAT(SeatingPlan(Level().settings.crowdSpawner->seating, 12, 12).Aisles(),
              Contains(FloatNear(fan.GetNode().Position().x, 1e-3f)));

  // The rebuild seats a full stand of 12 by 12 with two fresh intruders but keeps the count, so
  // the next catch makes it 2/2.
  Level().settings.crowdSpawner->ClearAndRebuild();
  EXPECT_EQ(Fans(true).size(), 2u);
  EXPECT_EQ(Level().settings.crowdSpawner->TotalFans(), 144);
  // The stand cheers the rebuild's fans, not the ones it replaced: those seated round the one caught rise.
  driver.Frame();
  TribuneFan& another = *Fans(true).front();
  std::vector<FanActing*> round;
  for (FanActing* fan : Scenes::FindAll<FanActing>()) {
    if (!fan->fan->IsIntruder() && fan->figure->IsSeated() &&
        Distance(fan->GetNode().Position(), another.GetNode().Position()) < 1)
      round.push_back(fan);
  }
  // An empty list would pass the check below without showing anything.
  ASSERT_FALSE(round.empty());
  Tap(ShirtOf(another));
  EXPECT_TRUE(another.IsCaught());
  EXPECT_EQ(Count(), "2/2");
  EXPECT_TRUE(driver.WaitFor(
      [&] { return std::ranges::none_of(round, [](FanActing* fan) { return fan->figure->IsSeated(); }); },
      0.5f));
}

TEST_F(TribuneTest, EverySeatTakesItsOwnTapEvenWhenThereAreMoreIntrudersThanSeats) {
  AwaitStand();
  // Seated anew by fans who run out of the way of the next tap at once.
  TribuneCrowdSpawner& crowd = *Level().settings.crowdSpawner;
  crowd.fanTemplate = FanTemplate(SeatingPlan(crowd.seating, 12, 12), 1000);
  crowd.DestroyAllFans();
  // With 200 asked for and 144 seats, each seat gets an intruder and the total is cut to 144.
  Level().StartLevel({.fallback = {.intruderCount = 200}});
  EXPECT_THAT(logged, Contains(HasSubstr("intruderCount (200) > grid capacity (144)")));
  for (TribuneFan* fan : Fans(true)) {
    Tap(ShirtOf(*fan));
    ASSERT_TRUE(fan->IsCaught());
    driver.Wait(0.05f);
  }
  EXPECT_EQ(Count(), "144/144");
}

TEST_F(TribuneTest, OnlyTheFirstResultCounts) {
  // The tap both starts the clock and catches the only intruder, so either result may come first.
  // Whichever it is, one end is reported, and the mission moves on just when the count reads 1/1.
  Restart({.intruderCount = 1, .timerSeconds = 0.001f});
  Tap(ShirtOf(*Fans(true).front()));
  EXPECT_EQ(Reported("LevelEnd").size(), 1u);
  EXPECT_EQ(Saved("TribuneCurrentMissionIndex").Int(), Count() == "1/1");
}

// A fan in the seat ahead hides the shins and feet of whoever sits behind; the front row, a fan up for the
// wave, a runner and one whose neighbour ahead has run show them.
TEST_F(TribuneTest, OnlyThoseSeatedBehindSomeoneLeaveTheirFeetOut) {
  Restart({.intruderCount = 2});
  driver.Frame();
  const std::vector<FanActing*> fans = Scenes::FindAll<FanActing>();
  const auto zOf = [](const FanActing* fan) { return fan->GetNode().LocalPosition().z; };
  const float front = zOf(std::ranges::min(fans, {}, zOf));
  for (const FanActing* fan : fans) EXPECT_EQ(fan->figure->IsSeated(), zOf(fan) != front);

  FanActing& runner = Fans(true).front()->GetNode().Require<FanActing>();
  // Searches by the fan ahead, so it finds the one sitting right behind the runner. An intruder in
  // the back row would have nobody there.
  const auto behindRunner = std::ranges::find(fans, &runner, [](FanActing* fan) { return fan->ahead.Get(); });
  ASSERT_NE(behindRunner, fans.end()) << "an intruder in the back row";
  Tap(ShirtOf(*runner.fan));
  ASSERT_TRUE(runner.fan->IsCaught());
  driver.Frame();
  EXPECT_FALSE(runner.figure->IsSeated());
  EXPECT_FALSE((*behindRunner)->figure->IsSeated());

  FanActing& seated = **std::ranges::find_if(fans, [](FanActing* fan) { return fan->figure->IsSeated(); });
  // The rise is a passing act: the fan stands while it lasts and has to be seated again within a
  // second.
  seated.Act("Rise", 0, 0.45f);
  driver.Frame();
  EXPECT_FALSE(seated.figure->IsSeated());
  EXPECT_TRUE(driver.WaitFor([&] { return seated.figure->IsSeated(); }, 1));
}

TEST_F(TribuneTest, AStandWithoutIntrudersIsWonAtOnce) {
  Restart({.intruderCount = 0});
  EXPECT_EQ(Saved("TribuneCurrentMissionIndex").Int(), 1);
}

}  // namespace
}  // namespace kestrow::playtest
