/*
 * Drives level skeletons through whole plays against a fake shell door that writes each call down
 * as text, and compares those texts and the saved counters. A play runs from Begin through Tally
 * to End and, for some, Close; the level's table decides the share paid, the panel, the delay and
 * when the counter moves, and arguments to End can replace parts of that. The counters are static
 * members of DataModel and outlive a skeleton, so a test sets the one it checks before use. The
 * door's list grows until it is cleared, so loops that check it clear it first.
 */
#include "minigames/common/level/level_skeleton.h"

#include "core/localization/localizator.h"
#include "core/persistence/data_model.h"
#include "minigames/action/bomb_defuse/bomb_table.h"
#include "minigames/action/heli/heli_table.h"
#include "minigames/action/moto/moto_table.h"
#include "minigames/action/rescue/rescue_table.h"
#include "minigames/action/tank/tank_table.h"
#include "minigames/action/tribune/tribune_table.h"
#include "minigames/airport/body_scanner/cabin_table.h"
#include "minigames/airport/breath_test/breath_table.h"
#include "minigames/airport/hijack/hijack_table.h"
#include "minigames/airport/luggage/luggage_table.h"
#include "minigames/airport/passport/passport_table.h"
#include "minigames/airport/plane_jam/plane_jam_table.h"
#include "minigames/airport/seat_jam/jam_table.h"
#include "minigames/airport/sniffer_dog/sniffer_table.h"
#include "minigames/airport/xray_baggage/xray_table.h"
#include "minigames/border/border_check/border_table.h"
#include "minigames/border/car_cops/car_cops_table.h"
#include "minigames/border/plane_park/parking_table.h"
#include "minigames/border/pull_over/pull_over_table.h"
#include "minigames/border/read_plate/plate_table.h"
#include "minigames/border/street_patrol/patrol_table.h"
#include "shell/flow/level_door.h"
#include "support/game/fake_door.h"
#include "support/game/platform_fixture.h"

namespace kestrow {
namespace {

using LuggageAiport::kLuggageTable;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

class LevelSkeletonTest : public PlatformFixture {
 protected:
  LevelSkeletonTest() {
    // Registered anew for each test, since the pointer is static and one of the tests sets it to
    // null.
    ILevelDoor::current = door;
    Localizator::InitializeLocalizator();  // For the side games' own headlines.
  }

  FakeDoor& door = root.Add<FakeDoor>();
};

TEST_F(LevelSkeletonTest, EndsOnceAndTellsTheListenersBeforeTheShell) {
  LevelSkeleton level(kLuggageTable);
  std::vector<std::string> seen;
  level.ended.Add(
      [&](bool won) { seen.push_back(fmt::format("ended {} with {} calls", won, door.calls.size())); });
  level.Begin(5);
  EXPECT_TRUE(level.End(false));
  EXPECT_FALSE(level.End(true)) << "a second end is not heard";
  EXPECT_THAT(seen, ElementsAre("ended false with 0 calls"));
  EXPECT_THAT(door.calls, ElementsAre("fail after 1, main"));
}

// Every part of a level reads the variant that its play began with, lists of any length alike, even once the
// end has moved the counter on.
TEST_F(LevelSkeletonTest, ThePlaysVariantIsPickedAsItBeginsAndStaysThroughItsEnd) {
  const std::vector<std::string> days{"a", "b", "c"};
  // The variant is the counter modulo the list's length: 4 % 3 gives 1, "b", and with five entries
  // 4 % 5 gives 4. After Begin the counter's 5 would give "c", so a "b" shows that the 4 was kept.
  DataModel::LuggageLevel = 4;
  LevelSkeleton level(kLuggageTable);
  EXPECT_EQ(level.Variant(days), "b") << "before the play, as the counter stands";
  level.Begin(3);
  DataModel::LuggageLevel = 5;
  EXPECT_EQ(level.Variant(days), "b");
  EXPECT_EQ(level.VariantIndexAmong(5), 4);
  // The counter moves on from its present value and not from the one kept for the play: 5 becomes
  // 6. The next Begin takes that 6, and 6 % 3 picks "a".
  level.End(true);
  EXPECT_EQ(DataModel::LuggageLevel, 6);
  EXPECT_EQ(level.Variant(days), "b") << "the end moved the counter on, not the play's variant";
  level.Begin(3);
  EXPECT_EQ(level.Variant(days), "a") << "the next play";
}

TEST_F(LevelSkeletonTest, WithoutADoorTheCounterStillMovesOn) {
  // A null door is allowed: End leaves out the calls to the shell and still moves the counter from
  // 2 to 3. The fake stays alive in the scene, so its empty list can be checked.
  ILevelDoor::current = nullptr;
  DataModel::LuggageLevel = 2;
  LevelSkeleton level(kLuggageTable);
  level.Begin(5);
  level.End(true);
  EXPECT_EQ(DataModel::LuggageLevel, 3);
  EXPECT_THAT(door.calls, IsEmpty());
}

// The plane hijack's crash moves on at once, where its lost fight waits for the fail panel's Continue.
TEST_F(LevelSkeletonTest, AnEndMayMoveTheCounterOnOtherwiseThanItsTable) {
  constexpr LevelTable kAsksTable{
      .counter = {.counter = &DataModel::HijackScenarioCounter, .advance = Advance::OnWinOrContinue},
      .loss = {.panel = Panel::Fail, .delay = 2, .isMainLevel = true}};
  DataModel::HijackScenarioCounter = 3;
  LevelSkeleton crash(kAsksTable);
  crash.Begin();
  // The argument replaces the table's advance for this end alone; the panel, the delay of 2 and
  // the main level mark still come from the table. As the counter moves at once, from 3 to 4, the
  // door gets no question to ask.
  crash.End(false, {.advance = Advance::OnEither});
  EXPECT_EQ(DataModel::HijackScenarioCounter, 4);
  EXPECT_THAT(door.calls, ElementsAre("fail after 2, main")) << "nothing waits for the answer";

  door.calls.clear();
  LevelSkeleton fight(kAsksTable);
  fight.Begin();
  fight.End(false);
  EXPECT_THAT(door.calls, ElementsAre("fail after 2, main, asks"));
  // The door keeps the callback that came with "asks", and the test plays the player's part: true
  // is a replay and leaves the counter, false is Continue and moves it. The callback can be called
  // again after a replay.
  door.answer(true);
  EXPECT_EQ(DataModel::HijackScenarioCounter, 4) << "a replay";
  door.answer(false);
  EXPECT_EQ(DataModel::HijackScenarioCounter, 5) << "Continue";
}

/// Each game's table, through a win and a loss from a counter: the counter after the end and after the close,
/// and the shell's calls.
struct PolicyRow {
  std::string_view game;
  const LevelTable& table;
  int counterBefore;
  bool won;
  int counterAfter;
  // Differs from counterAfter in the tank, street patrol, car ticket and number plates rows, whose
  // counters move in Close and not in End.
  int counterAtClose;
  std::vector<std::string> calls;
};

TEST_F(LevelSkeletonTest, EachGameMovesItsCounterOnAndOpensItsPanelAsItsTableSays) {
  using AirportJam::kAirportJamTable;
  using BombDefuseLevel::kBombDefuseTable;
  using BreathTest::kBreathTestTable;
  using PlaneJam::kPlaneJamTable;
  using PullOver::kPullOverTable;
  using SnifferDog::kSnifferDogTable;
  using TankLevel::kTankTable;
  using tribune::kTribuneTable;
  using XrayBaggage::kXrayBaggageTable;
  using XrayKabin::kXrayKabinTable;
  // Where a counter does not simply go up by 1 on a win, the row's numbers show the rule. The
  // sniffer dog's 6 goes to 0 after a win or a loss; the rescue's 7 goes back to 4 and not to 0;
  // the tank's becomes -1 at the close. A loss that "asks" leaves the counter as it was, since
  // this test never answers. A success text holds the share, then the delay, so the number plates'
  // 0.45 is what one right decision pays.
  const std::vector<PolicyRow> rows = {
      {"luggage", kLuggageTable, 4, true, 5, 5, {"success 1 after 1"}},
      {"luggage", kLuggageTable, 4, false, 4, 4, {"fail after 1, main"}},
      {"sniffer dog", kSnifferDogTable, 5, true, 6, 6, {"success 1 after 2"}},
      {"sniffer dog", kSnifferDogTable, 6, true, 0, 0, {"success 1 after 2"}},
      {"sniffer dog", kSnifferDogTable, 6, false, 0, 0, {"headline 6", "fail after 4, main", "radio 1"}},
      {"breath test", kBreathTestTable, 11, true, 12, 12, {"success 1 after 1"}},
      {"breath test", kBreathTestTable, 11, false, 12, 12, {"fail after 4, main"}},
      {"x-ray", kXrayBaggageTable, 5, true, 6, 6, {"success 1 after 2"}},
      {"x-ray", kXrayBaggageTable, 6, true, 0, 0, {"success 1 after 2"}},
      {"body scanner", kXrayKabinTable, 9, true, 10, 10, {"success 1 after 2"}},
      {"body scanner", kXrayKabinTable, 9, false, 9, 9, {"headline 7", "fail after 1, main, asks"}},
      {"passport", Passport::kPassportTable, 8, true, 9, 9, {"success 1 after 1"}},
      {"passport",
       Passport::kPassportTable,
       8,
       false,
       8,
       8,
       {"headline 1", "fail after 1, main, asks",
        "headline 1: FORGED PASSPORT WAVED THROUGH, TOURIST IN CUFFS"}},
      {"seat puzzle", kAirportJamTable, 13, true, 14, 14, {"operation success 1 after 1, shooting"}},
      {"seat puzzle",
       kAirportJamTable,
       13,
       false,
       13,
       13,
       {"operation fail after 2, shooting", "headline 0: EVERYONE IN THE WRONG SEAT, PLANE STAYS PUT"}},
      {"boarding", kPlaneJamTable, 13, true, 14, 14, {"operation success 2 after 0"}},
      {"boarding",
       kPlaneJamTable,
       13,
       false,
       13,
       13,
       {"operation fail after 3", "headline 7: BOARDING CHAOS GROUNDS THE FLIGHT"}},
      {"tribune", kTribuneTable, 3, true, 4, 4, {"operation success 1 after 1, shooting"}},
      {"tribune",
       kTribuneTable,
       3,
       false,
       3,
       3,
       {"operation fail after 2, shooting", "headline 0: FANS MISS THE MATCH IN SEATING MUDDLE"}},
      {"rescue", Rescue::kRescueTable, 2, true, 3, 3, {"operation success 1 after 2.5, shooting"}},
      {"rescue", Rescue::kRescueTable, 7, true, 4, 4, {"operation success 1 after 2.5, shooting"}},
      {"rescue",
       Rescue::kRescueTable,
       4,
       false,
       4,
       4,
       {"operation fail after 1.4, shooting", "headline 0: HOSTAGE RESCUE ENDS WITH OFFICER DOWN"}},
      {"bomb defuse", kBombDefuseTable, 18, true, 19, 19, {"operation success 1 after 0.5"}},
      {"bomb defuse",
       kBombDefuseTable,
       18,
       false,
       18,
       18,
       {"operation fail after 2", "headline 7: BOMB GOES OFF, OFFICER'S EYEBROWS GONE"}},
      {"border check", BorderCheck::kBorderCheckTable, 4, true, 5, 5, {"success 1 after 2"}},
      {"border check",
       BorderCheck::kBorderCheckTable,
       4,
       false,
       4,
       4,
       {"headline 2", "fail after 1, main, asks"}},
      {"pull-over", kPullOverTable, 7, true, 8, 8, {"success 1 after 2", "radio 0"}},
      {"pull-over", kPullOverTable, 7, false, 8, 8, {"fail after 2, main", "radio 1"}},
      {"tank", kTankTable, 1, true, 1, -1, {"success 1 after 1"}},
      {"tank", kTankTable, 1, false, 1, -1, {"headline 8", "fail after 0"}},
      {"motorbike", MotoLevel::kMotoTable, 0, true, 0, 0, {"success 1 after 1"}},
      {"motorbike", MotoLevel::kMotoTable, 0, false, 0, 0, {"headline 5", "fail after 0"}},
      {"helicopter", HelicopterLevel::kHelicopterTable, 1, true, 1, 1, {"success 1 after 1"}},
      {"helicopter", HelicopterLevel::kHelicopterTable, 1, false, 1, 1, {"headline 4", "fail after 0"}},
      {"plane parking", PlanePark::kParkingTable, 4, true, 5, 5, {"success 1 after 2.5", "radio 0"}},
      {"plane parking", PlanePark::kParkingTable, 4, false, 4, 4, {"headline 3", "fail after 2, main"}},
      {"plane hijack", Hijack::kHijackTable, 6, true, 7, 7, {"success 1 after 3", "radio 0"}},
      {"plane hijack", Hijack::kHijackTable, 6, false, 6, 6, {"headline 7", "fail after 1, main, asks"}},
      {"car cops", CarCops::kCarCopsTable, 2, true, 3, 3, {"success 1 after 3"}},
      {"car cops", CarCops::kCarCopsTable, 2, false, 2, 2, {"headline 0", "fail after 2, main, asks"}},
      {"street patrol", CopPatrol::kStreetPatrolTable, 2, true, 2, 3, {"success 1 after 0.25"}},
      {"car ticket", CopPatrol::kCarTicketTable, 2, true, 2, 3, {"success 1 after 0.25"}},
      {"number plates", CarPlateCheck::kReadPlateTable, 4, true, 4, 5, {"success 0.45 after 0.5"}},
  };
  for (const PolicyRow& row : rows) {
    SCOPED_TRACE(fmt::format("{} {} from {}", row.game, row.won ? "won" : "lost", row.counterBefore));
    // A chase that leaves the offer's pick alone has no counter: the shared one stands in, untouched.
    QuorInt& counter = row.table.counter.counter ? *row.table.counter.counter : DataModel::ChaseLevelIndex;
    counter = row.counterBefore;
    door.calls.clear();
    LevelSkeleton level(row.table);
    // One decision, tallied as the play's result, so a win is a play without mistakes and its
    // share is the most that one decision can earn.
    level.Begin(1);
    level.Tally(row.won);
    level.End(row.won);
    EXPECT_EQ(counter, row.counterAfter);
    level.Close();
    EXPECT_EQ(counter, row.counterAtClose) << "at the close";
    EXPECT_THAT(door.calls, ElementsAreArray(row.calls));
  }
}

// The pull-over's day moves on at a first stop that goes right, as well as at the end.
TEST_F(LevelSkeletonTest, MovingOnWithinAPlayWrapsAsTheTableSaysAndTellsTheShellNothing) {
  // A counter that reaches wrapAt starts again at 0, so it takes the values 0 to 6: 5 becomes 6,
  // and 6 becomes 0 and not 7. MoveOn follows this within a play, which stays open.
  const LevelTable wraps{
      .counter = {.counter = &DataModel::LuggageLevel, .advance = Advance::OnEither, .wrapAt = 7}};
  DataModel::LuggageLevel = 5;
  LevelSkeleton level(wraps);
  level.Begin();
  level.MoveOn();
  EXPECT_EQ(DataModel::LuggageLevel, 6);
  level.MoveOn();
  EXPECT_EQ(DataModel::LuggageLevel, 0);
  EXPECT_FALSE(level.HasEnded());
  EXPECT_THAT(door.calls, IsEmpty());
}

TEST_F(LevelSkeletonTest, ACounterWrapsWhereItsTableSaysAndAtTheCloseIfItMovesOnThen) {
  const LevelTable wraps{
      .counter = {.counter = &DataModel::LuggageLevel, .advance = Advance::OnEither, .wrapAt = 7}};
  const LevelTable atClose{.counter = {.counter = &DataModel::LuggageLevel, .advance = Advance::OnClose}};
  // The 9 stands for a counter already past the wrap: it goes to 0, where a remainder would give
  // 10 % 7 = 3. Each skeleton ends here without a Begin, which End accepts.
  for (const auto& [before, after] : {std::pair{5, 6}, {6, 0}, {9, 0}}) {
    DataModel::LuggageLevel = before;
    LevelSkeleton(wraps).End(false);
    EXPECT_EQ(DataModel::LuggageLevel, after) << before;
  }
  // Without wrapAt the counter has no upper end, so the step must stop at INT_MAX; adding 1 there
  // would overflow a signed int, which is undefined.
  DataModel::LuggageLevel = INT_MAX;
  LevelSkeleton(LevelTable{.counter = {.counter = &DataModel::LuggageLevel, .advance = Advance::OnEither}})
      .End(true);
  EXPECT_EQ(DataModel::LuggageLevel, INT_MAX) << "an endless counter stops at its largest";
  DataModel::LuggageLevel = 0;
  LevelSkeleton level(atClose);
  level.End(true);
  EXPECT_EQ(DataModel::LuggageLevel, 0) << "not at the end";
  level.Close();
  EXPECT_EQ(DataModel::LuggageLevel, 1);
}

TEST_F(LevelSkeletonTest, TheShareIsMadeOfTheTallyByTheTablesRule) {
  // Plays the answers, 1 for right, through a level of its own and returns the share. decisions
  // may be larger than the number of answers; the rest then count as not taken.
  const auto shareOf = [](ShareRule rule, std::vector<int> answers, int decisions) {
    const LevelTable table{.share = rule};
    LevelSkeleton level(table);
    level.Begin(decisions);
    for (int i = 0; i < std::ssize(answers); ++i) level.Tally(answers[i] == 1);
    return level.Share();
  };
  using enum ShareRule::Kind;
  EXPECT_FLOAT_EQ(shareOf({.kind = Fixed, .fixed = 2}, {0, 0}, 2), 2) << "above 1 where the game pays double";
  EXPECT_FLOAT_EQ(shareOf({.kind = RightShare}, {1, 0, 1, 1, 0}, 5), 0.6f);
  EXPECT_FLOAT_EQ(shareOf({.kind = RightShare}, {1, 1}, 4), 0.5f) << "a decision not taken is not right";
  const ShareRule scored{.kind = Scored, .rightBonus = 0.1f, .wrongPenalty = 0.25f};
  // A right decision earns its part of the play, 1 / 4, and the bonus of 0.1; a wrong one costs
  // 0.25. Three right and one wrong make 1.05 - 0.25 = 0.8.
  EXPECT_FLOAT_EQ(shareOf(scored, {1, 1, 0, 1}, 4), 3 * 0.35f - 0.25f);
  EXPECT_FLOAT_EQ(shareOf(scored, {1, 1, 1, 1}, 4), 1) << "held to 1";
  // 1 / 3 + 0.1 - 2 * 0.25 is about -0.07. Holding the sum to 0 after each decision would leave
  // 0.43 here, so the limits are applied once, at the end.
  EXPECT_FLOAT_EQ(shareOf(scored, {0, 0, 1}, 3), 0) << "held to 0";
  // The body scanner's and the border check's: what is left at 0 or below stands at the floor.
  const ShareRule lessEachWrong{.kind = LessEachWrong, .wrongPenalty = 0.3f, .floor = 0.1f};
  EXPECT_FLOAT_EQ(shareOf(lessEachWrong, {1, 0, 1}, 3), 0.7f);
  EXPECT_NEAR(shareOf(lessEachWrong, {0, 0, 0}, 3), 0.1f, 1e-6f) << "1 - 0.9, a little below 0.1 in floats";
  EXPECT_FLOAT_EQ(shareOf(lessEachWrong, {0, 0, 0, 0}, 4), 0.1f) << "below 0";
  EXPECT_FLOAT_EQ(shareOf(lessEachWrong, {1, 0}, 4), 0.7f) << "a decision not taken costs nothing";
  const ShareRule toNothing{.kind = LessEachWrong, .wrongPenalty = 0.25f, .floor = 0.1f};
  EXPECT_FLOAT_EQ(shareOf(toNothing, {0, 0, 0}, 3), 0.25f);
  EXPECT_FLOAT_EQ(shareOf(toNothing, {0, 0, 0, 0}, 4), 0.1f) << "at 0";
  EXPECT_FLOAT_EQ(ShareOf(toNothing, std::vector<bool>{false, true, false}), 0.5f) << "every answer given";
  // The number plates': a sum from 0, held to 0..1 only as a whole, so that an early wrong one is made good.
  const ShareRule points{.kind = Points, .rightBonus = 0.45f, .wrongPenalty = 0.15f};
  EXPECT_FLOAT_EQ(shareOf(points, {1, 1, 1}, 3), 1) << "1.35, held to 1";
  // -0.15 + 0.45 - 0.15 is 0.15. With the sum held to 0 after the first answer it would come to
  // 0.3.
  EXPECT_FLOAT_EQ(shareOf(points, {0, 1, 0}, 3), 0.15f);
  EXPECT_FLOAT_EQ(shareOf(points, {0, 0, 0}, 3), 0) << "-0.45, held to 0";
  EXPECT_FLOAT_EQ(shareOf(points, {0, 1}, 3), 0.3f) << "a decision not taken counts neither way";
}

// The body scanner's and the passport check's wins pay less for each wrong decision, by their tables.
TEST_F(LevelSkeletonTest, AWinPaysLessForEachWrongDecisionWhereTheTableSays) {
  struct Row {
    const LevelTable& table;
    std::vector<bool> answers;
    std::string panel;
  };
  // Each wrong decision takes 0.3 from the body scanner's win, so three leave 0.1; the passport
  // check's two right of three pay 0.667.
  const std::vector<Row> rows{
      {XrayKabin::kXrayKabinTable, {true, false, true}, "success 0.7 after 2"},
      {XrayKabin::kXrayKabinTable, {false, false, true}, "success 0.4 after 2"},
      {XrayKabin::kXrayKabinTable, {false, false, false}, "success 0.1 after 2"},
      {Passport::kPassportTable, {true, true, true}, "success 1 after 1"},
      {Passport::kPassportTable, {true, false, true}, "success 0.667 after 1"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.panel);
    door.calls.clear();
    LevelSkeleton level(row.table);
    level.Begin(3);
    for (const bool right : row.answers) level.Tally(right);
    // The caller says that the level is won, whatever the tally holds: even three wrong decisions
    // open the success panel, with the share of 0.1.
    level.End(true);
    EXPECT_THAT(door.calls, ElementsAre(row.panel));
  }
}

TEST_F(LevelSkeletonTest, TheEndUsesTheTallysShareAndPassesAtTheTablesMark) {
  const LevelTable table{.rightToWin = 2,
                         .share = {.kind = ShareRule::Kind::RightShare},
                         .win = {.panel = Panel::Success, .delay = 2},
                         .loss = {.panel = Panel::Fail,
                                  .delay = 4,
                                  .isMainLevel = false,
                                  .headline = FailNewsTitle::Tank,
                                  .radio = RadioFeedback::Negative}};
  LevelSkeleton level(table);
  level.Begin(4);
  level.Tally(true);
  EXPECT_FALSE(level.Passed());
  // Decisions count from 0, so this is the last of the four, and 1 and 2 are passed over. Decided
  // then gives 4, one past the highest decision tallied, and Answers fills the gap with false.
  // With two right, the mark of rightToWin is met.
  level.Tally(3, true);
  EXPECT_TRUE(level.Passed());
  EXPECT_EQ(level.Decided(), 4);
  EXPECT_THAT(level.Answers(), ElementsAre(true, false, false, true));
  level.End(level.Passed());
  level.Begin(4);
  // Begin has opened the skeleton for another end. No "main" follows the delay here because the
  // table sets isMainLevel to false; the headline goes out before the panel and the radio after
  // it.
  level.End(false);
  level.Begin(4);
  level.End(true, 0.25f, 1.5f);
  EXPECT_THAT(door.calls, ElementsAre("success 0.5 after 2", "headline 8", "fail after 4", "radio 1",
                                      "success 0.25 after 1.5"));
}

TEST_F(LevelSkeletonTest, WrongCountsOnlyWhatWasTalliedAndAViewReadsTheTallyAsItStands) {
  TallyView view;
  EXPECT_EQ(view.Right() + view.Wrong() + view.Decided(), 0) << "a view of no skeleton";
  {
    LevelSkeleton level(kLuggageTable);
    // Taken before Begin, and still the view follows each later tally, and the next Begin empties
    // it. It reads the skeleton's live tally and no copy, and keeps that readable after the
    // skeleton has gone at the end of the block.
    view = level.View();
    level.Begin(5);
    level.Tally(false);
    level.Tally(3, true);
    level.Tally(2, false);
    EXPECT_EQ(level.Wrong(), 2) << "decision 1 was never taken";
    EXPECT_EQ(level.Right(), 1);
    EXPECT_EQ(view.Wrong(), 2);
    EXPECT_EQ(view.Decided(), 4);
    level.Tally(2, true);
    EXPECT_EQ(view.Wrong(), 1) << "a decision tallied again is replaced";
    // Decision 6 lies past the five announced and is taken in all the same. With 2 now right, the
    // wrong ones are 0 and 6.
    level.Tally(6, false);
    EXPECT_EQ(view.Wrong(), 2) << "past the decisions that Begin was told of";
    level.Begin(3);
    EXPECT_EQ(view.Decided(), 0) << "the next play";
    level.Tally(true);
  }
  EXPECT_EQ(view.Right(), 1) << "still readable once the skeleton is gone";
}

TEST_F(LevelSkeletonTest, AnEndMayNameItsOwnHeadlineDelayAndShareInPlaceOfTheTables) {
  const LevelTable table{.share = {.kind = ShareRule::Kind::RightShare},
                         .loss = {.panel = Panel::Fail, .delay = 4, .headline = FailNewsTitle::Drug}};
  LevelSkeleton level(table);
  level.Begin(2);
  level.Tally(true);
  // Fields left out keep the table's values: this end names a headline and still waits 4. The
  // third end, with no arguments, shows the table's Drug headline again, so one end's choice does
  // not reach the next.
  level.End(false, {.headline = FailNewsTitle::Innocent});
  level.Begin(2);
  level.End(false, {.showDelay = 1, .headline = FailNewsTitle::Injury});
  level.Begin(2);
  level.End(false);
  EXPECT_THAT(door.calls, ElementsAre("headline 6", "fail after 4, main", "headline 7", "fail after 1, main",
                                      "headline 2", "fail after 4, main"));
}

TEST_F(LevelSkeletonTest, ACounterMovedOnByContinueStaysForAReplayAndMovesOnAfterTheLevelIsGone) {
  const LevelTable table{
      .counter = {.counter = &DataModel::LuggageLevel, .advance = Advance::OnWinOrContinue, .wrapAt = 3},
      .win = {.panel = Panel::Success},
      .loss = {.panel = Panel::Fail, .delay = 1, .headline = FailNewsTitle::Injury}};
  struct Row {
    int before;
    bool replay;
    int after;
  };
  for (const auto& [before, replay, after] : {Row{1, true, 1}, Row{1, false, 2}, Row{2, false, 0}}) {
    SCOPED_TRACE(fmt::format("from {}, replay {}", before, replay));
    DataModel::LuggageLevel = before;
    door.calls.clear();
    {
      // The block destroys the skeleton before the answer comes, so the callback may rely on
      // nothing that belongs to the skeleton.
      LevelSkeleton level(table);
      level.End(false);
      EXPECT_EQ(DataModel::LuggageLevel, before) << "not at the end";
      level.Close();
    }
    ASSERT_TRUE(door.answer);
    door.answer(replay);
    EXPECT_EQ(DataModel::LuggageLevel, after);
    EXPECT_THAT(door.calls, ElementsAre("headline 7", "fail after 1, main, asks"));
  }
  DataModel::LuggageLevel = 2;
  LevelSkeleton(table).End(true);
  EXPECT_EQ(DataModel::LuggageLevel, 0) << "a win moves it on at once";
  LevelSkeleton(table).End(true, {.keepsCounter = true});
  EXPECT_EQ(DataModel::LuggageLevel, 0) << "unless it keeps the counter";
  LevelSkeleton(kLuggageTable).End(false);
  EXPECT_FALSE(door.answer) << "a table that does not move on by Continue asks nothing";
}

TEST_F(LevelSkeletonTest, ASideGameReportsItsPlayTimeToItsOwnSum) {
  const LevelTable table{.sideGame = {.name = "seat_jam",
                                      .playTime = &DataModel::SeatJamLevelTime,
                                      .playTimeProperty = report::Property::SeatJamTotalTime}};
  // The table names the sum to add to. It starts at 100 so that adding, which gives 137, can be
  // told from overwriting, which would leave 37.
  DataModel::SeatJamLevelTime = 100;
  LevelSkeleton level(table);
  level.Begin();
  level.End(true);
  EXPECT_EQ(DataModel::SeatJamLevelTime, 137);
}

}  // namespace
}  // namespace kestrow
