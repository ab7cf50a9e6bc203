#include "engine/scene/scenes.h"
#include "minigames/border/bus_puzzle/bus_records.h"
#include "minigames/border/bus_puzzle/jam_manager.h"
#include "minigames/border/bus_puzzle/line_manager.h"
#include "minigames/border/bus_puzzle/puzzle_car.h"
#include "minigames/border/bus_puzzle/puzzle_guide_to_point.h"
#include "minigames/border/bus_puzzle/puzzle_man.h"
#include "minigames/border/bus_puzzle/puzzle_park_manager.h"
#include "minigames/border/bus_puzzle/staging/bus_scene.h"
#include "play/play_fixture.h"

namespace kestrow::playtest {
namespace {

using namespace BusPuzzle;

class BusPuzzleTest : public PlayFixture {
 protected:
  BusPuzzleTest() {
    driver.WaitFor([] { return Scenes::Find<LineManager>() != nullptr; }, 10);
    driver.Wait(1);
  }

  static LineManager& Line() { return *Scenes::Find<LineManager>(); }
  static PuzzleParkManager& Park() { return *Scenes::Find<PuzzleParkManager>(); }
  static int BusesLeft() { return std::ssize(Scenes::FindAll<PuzzleCar>()); }
  static int BaysHeld() {
    return std::ranges::count_if(Park().parkAreas,
                                 [](const Handle<PuzzleParkArea>& bay) { return bay->HasCar(); });
  }
  /// The analytics events of a level's start or end since the game started.
  std::vector<std::string> LevelReports() {
    std::vector<std::string> reports = Reported("LevelStart");
    for (const std::string& end : Reported("LevelEnd")) reports.push_back(end);
    return reports;
  }

  Driver& driver = Launch(std::string(kBusPuzzleScene));
};

// Every person has a seat of their colour, so that the queue can be emptied and every bus leave.
TEST(BusPuzzleRecords, TheLayoutSeatsItsQueueExactlyInSixColours) {
  const std::vector<BusLayout> layouts = LoadBusLayouts(4);
  ASSERT_EQ(layouts.size(), 1u);
  std::set<PuzzleColor> colors;
  int people = 0;
  for (const ParkedBus& bus : layouts[0].buses) colors.insert(bus.color);
  for (const PeopleColorsAndCounts& each : layouts[0].queue) people += each.PeopleCount;
  EXPECT_EQ(colors.size(), static_cast<std::size_t>(kPuzzleColors));
  EXPECT_EQ(people, 4 * std::ssize(layouts[0].buses));
}

// It starts itself, once, and reports nothing: no level starts or ends, nothing is paid and no counter moves;
// the bot sends the buses in an order that empties the queue, every bus leaves full and every bay is free
// again. Opened a second time in the same run, it plays the same from the start.
TEST_F(BusPuzzleTest, TheBotEmptiesTheQueueTwiceInARunAndNothingIsReported) {
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    EXPECT_EQ(Line().CurrentPassenger(), 24) << "the queue is spawned once";
    EXPECT_EQ(BusesLeft(), 6);
    driver.PlayFor(Goal::Win, 45);
    EXPECT_EQ(Line().CurrentPassenger(), 0);
    EXPECT_TRUE(Line().LeftPeople().empty());
    EXPECT_EQ(BusesLeft(), 0) << "each left full";
    EXPECT_EQ(BaysHeld(), 0);
    EXPECT_EQ(Heard("Woosh"), 12 * (run + 1)) << "as each sets off, and as it leaves";
    // The bend at the car park's mouth sent every bus left, keeping that way's bends open and the other's
    // shut.
    int sided = 0;
    for (const PuzzleGuideToPoint* bend : Scenes::FindAll<PuzzleGuideToPoint>()) {
      const PuzzleGuideToPoint::Settings& ways = bend->settings;
      if (!ways.L) continue;
      ++sided;
      EXPECT_TRUE(ways.LoRF);
      EXPECT_TRUE(ways.L->IsActiveSelf() && ways.LL->IsActiveSelf());
      EXPECT_FALSE(ways.R->IsActiveSelf() || ways.RR->IsActiveSelf());
    }
    EXPECT_EQ(sided, 1);
    Scenes::Unload(std::string(kBusPuzzleScene));
    driver.Wait(0.5f);
    Scenes::Load(std::string(kBusPuzzleScene));
    driver.WaitFor([] { return Scenes::Find<LineManager>() != nullptr; }, 10);
    driver.Wait(1);
  }
  EXPECT_THAT(LevelReports(), IsEmpty());
  EXPECT_EQ(Saved("CurrentLevel").Int(), 0);
  EXPECT_EQ(Saved("XP").Int(), 0);
  EXPECT_EQ(Saved("GoldCount").Int(), 0);
}

// The worst: three buses that nobody at the head of the queue wants take every bay, and play stops there, for
// good: the queue never moves and no tap sends another bus.
TEST_F(BusPuzzleTest, FillingTheBaysWithTheWrongBusesStopsPlayForGood) {
  driver.PlayFor(Goal::Lose, 25);
  EXPECT_EQ(BaysHeld(), 3);
  ASSERT_NE(Line().FirstPeople(), nullptr);
  const PuzzleColor head = Line().FirstPeople()->settings.puzzleColor;
  for (const Handle<PuzzleCar>& parked : Park().puzzleCars()) EXPECT_NE(parked->settings.puzzleColor, head);
  EXPECT_EQ(Line().CurrentPassenger(), 24);
  driver.Wait(10);
  EXPECT_EQ(Line().CurrentPassenger(), 24);
  EXPECT_EQ(BusesLeft(), 6);
}

// A bus sent while another stands in front of it backs up within the same step of its bump: the thud and
// the stars must come all the same, as this is the one sign of a wrong tap.
TEST_F(BusPuzzleTest, ABusTappedBehindAnotherThudsAsItMeetsIt) {
  const auto ahead = [](const PuzzleCar& bus) {
    return std::ranges::any_of(Scenes::FindAll<PuzzleCar>(), [&](const PuzzleCar* other) {
      const Vec3 at = bus.GetNode().Position(), there = other->GetNode().Position();
      return other != &bus && std::abs(there.x - at.x) < 0.5f && there.z > at.z;
    });
  };
  const std::vector<PuzzleCar*> buses = Scenes::FindAll<PuzzleCar>();
  const auto blocked = std::ranges::find_if(buses, [&](const PuzzleCar* bus) { return ahead(*bus); });
  ASSERT_NE(blocked, buses.end());
  const Vec3 stood = (*blocked)->GetNode().Position();
  calls.Forget();
  driver.Tap(Vec2(Scenes::Find<JamManager>()->settings.levelCamera->WorldToScreen(stood + kUp)));
  driver.Wait(1);
  EXPECT_EQ(Heard("BusEscapeCrash"), 1);
  EXPECT_LT(Distance((*blocked)->GetNode().Position(), stood), 0.1f) << "back where it stood";
  EXPECT_EQ(BaysHeld(), 0);
}

}  // namespace
}  // namespace kestrow::playtest
