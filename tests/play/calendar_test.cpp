/*
 * Plays the attendance calendar by taps and reads the outcome from the saved data, the page's
 * labels and the reported events. DailyRewardWillGivenRewardID ties the tests together: it counts
 * the claims so far, and the next cell to pay follows from it. Most tests set that count and then
 * go through the home page to the open calendar. The last one keeps nothing in memory and carries
 * its week from launch to launch in a save folder.
 */
#include "core/persistence/data_model.h"
#include "engine/ui/label.h"
#include "liveops/calendar/daily_attendance_controller.h"
#include "play/shell_fixture.h"
#include "shell/home/main_page_manager.h"
#include "shell/home/overlays/main_page_organizator.h"

namespace kestrow::playtest {
namespace {

class Calendar : public ShellFixture {
 protected:
  static DailyAttendanceController& Controller() { return *Scenes::Find<DailyAttendanceController>(); }

  // The wait lets the cells reach full size; at 0.35 s they are still growing.
  void Open() {
    driver.Tap("CalendarButton");
    driver.Wait(0.8f);
  }
  // The claims count on past a week: 6 puts Day7 next, and so does 13, as 13 % 7 = 6. They are set
  // before the home page starts, so that it comes up with them.
  void OpenAfter(int claims) {
    DataModel::DailyRewardWillGivenRewardID = claims;
    StartAtHome();
    Open();
  }
};

TEST_F(Calendar, ComesAfterALevelUntilTodaysCellIsClaimedAndPaysItOnce) {
  driver.Set("RoadMapTutorialShowed", "true");
  StartAtHome();
  EXPECT_TRUE(Controller().buttonUnlem->IsActive());
  Levels().CallPopups();
  driver.Wait(0.3f);
  driver.Home();
  Levels().CallPopups();
  driver.Wait(1);

  const int gold = DataModel::GoldCount;
  driver.Tap("Day2");
  EXPECT_EQ(DataModel::DailyRewardWillGivenRewardID, 0);
  // Only the first of these taps pays. The second finds Day1 claimed, and Day2 belongs to
  // tomorrow.
  for (const char* cell : {"Day1", "Day1", "Day2"}) driver.Tap(cell);
  EXPECT_EQ(DataModel::GoldCount, gold + 50);
  EXPECT_EQ(DataModel::DailyRewardWillGivenRewardID, 1);
  EXPECT_THAT(Reported("LoginRewards"), ElementsAre(AllOf(HasSubstr("'coin'"), HasSubstr("'day_1'"))));
  EXPECT_THAT(Scenes::FindNamed("Toast")->Find<Label>()->Text(), HasSubstr("tomorrow"));
  EXPECT_FALSE(Controller().buttonUnlem->IsActive());

  driver.Press(Key::Back);  // While the gold is still flying.
  driver.Press(Key::Back);
  driver.Wait(1.5f);
  EXPECT_FALSE(MainPageOrganizator::Instance()->mainpageInUse);
  // The label must reach the full sum even though Back cut in on the flying gold.
  EXPECT_EQ(MainPageManager::Instance()->goldTxt->Text(), std::to_string(gold + 50));

  // A request after today's claim must open nothing, nor leave the page marked as in use.
  MainPageOrganizator::Instance()->SendDailyRewardOpenRequest();
  EXPECT_FALSE(Controller().panel->IsActive());
  EXPECT_FALSE(MainPageOrganizator::Instance()->mainpageInUse);

  Controller().NextDay();
  Open();
  driver.Tap("Day2");
  EXPECT_TRUE(GameManager::GetButtonState(DailyReward::RewardType::Heli));
}

TEST_F(Calendar, AClaimIsSavedWholeWhereverAKillFalls) {
  OpenAfter(0);
  // These change together or not at all: gold without the marks could be claimed twice, and marks
  // without the gold would lose the day's pay.
  ExpectWholeAtEveryKill(
      {"GoldCount", "HasTakenDailyReward", "DailyRewardWillGivenRewardID", "DailyRewardTimer"},
      [&] { driver.Tap("Day1"); });
  EXPECT_EQ(DataModel::DailyRewardWillGivenRewardID, 1);
}

TEST_F(Calendar, ATapWhereAGrowingCellWillStandClaimsItOnceItStands) {
  OpenAfter(0);
  // Measured while the cell stands at full size, before the calendar is closed and opened again.
  const Vec2 dayOne = RectOf(*Scenes::FindNamed("Day1")).ScreenRect().Center();
  driver.Press(Key::Back);
  driver.Wait(1);
  const int gold = DataModel::GoldCount;

  driver.Tap("CalendarButton");
  driver.Wait(0.35f);  // The dim is in, and the cells have begun to grow.
  // Without this the tap might land on the cell itself, and the test would prove nothing.
  ASSERT_FALSE(RectOf(*Scenes::FindNamed("Day1")).ScreenRect().Contains(dayOne));
  driver.Tap(dayOne);
  EXPECT_EQ(DataModel::DailyRewardWillGivenRewardID, 0);
  driver.Wait(0.6f);
  EXPECT_EQ(DataModel::DailyRewardWillGivenRewardID, 1);
  EXPECT_EQ(DataModel::GoldCount, gold + 50);
  EXPECT_TRUE(Controller().panel->IsActive());
}

TEST_F(Calendar, DaySevenGivesWhateverOfItsPrizeIsMissingAndEquipsIt) {
  // The prize is item 11 in tabs 0 and 2. One half is owned here, so the claim must add the other,
  // equip both and pay no gold.
  DataModel::InventoryStates.Set(0, 11, true);
  OpenAfter(6);
  driver.Tap("Day7");
  driver.Home();
  EXPECT_EQ(DataModel::SelectedCharacter, 11);
  EXPECT_EQ(DataModel::SelectedCar, 11);
  const MainPageManager& page = *MainPageManager::Instance();
  for (const auto& models : {page.cops, page.cars}) {
    for (int i = 0; i < std::ssize(models); ++i) EXPECT_EQ(models[i]->IsActive(), i == 11) << models[i]->name;
  }
  EXPECT_TRUE(DataModel::InventoryStates[2][11]);
  EXPECT_EQ(DataModel::GoldCount, 0);
  EXPECT_THAT(Reported("LoginRewards"), IsEmpty());
}

TEST_F(Calendar, DaySevenPaysGoldToWhoeverHasThePrize) {
  for (const int tab : {0, 2}) DataModel::InventoryStates.Set(tab, 11, true);
  OpenAfter(13);
  // The cell names the gold before the tap, as both halves are already owned.
  EXPECT_EQ(Controller().dailyAttendanceUIObjects[6].nameText->Text(), "500 gold");
  driver.Tap("Day7");
  EXPECT_EQ(DataModel::GoldCount, 500);
  EXPECT_THAT(Reported("LoginRewards"), ElementsAre(AllOf(HasSubstr("'gorvath'"), HasSubstr("'day_7'"))));
}

// Cells 0 and 6 are six apart, so a list of two gives both the same entry, the ram. On the seventh
// day it turns into 500 gold, and the ram's button stays as it was.
TEST_F(Calendar, GoesRoundAShortRemoteListAndPaysGoldForAToolOnDaySeven) {
  Remotes(
      R"({"daily_reward": [{"rewardType": 1, "rewardAmount": 4}, {"rewardType": 9, "rewardAmount": 1}]})");
  OpenAfter(13);
  EXPECT_EQ(Controller().dailyAttendanceUIObjects[0].nameText->Text(), "Free ram");
  driver.Tap("Day7");
  EXPECT_EQ(DataModel::GoldCount, 500);
  EXPECT_FALSE(GameManager::GetButtonState(DailyReward::RewardType::Ram));
}

TEST_F(Calendar, KeepsItsOwnListWhenTheRemoteOneWouldCostMoney) {
  Remotes(R"({"daily_reward": [{"rewardType": 0, "rewardAmount": -900}]})");
  OpenAfter(0);
  driver.Tap("Day1");
  // 50 is what Day1 pays with no remote list.
  EXPECT_EQ(DataModel::GoldCount, 50);
}

TEST(CalendarWeek, IsClaimedOverEightLaunchesAndThenBeginsAgain) {
  const TemporaryFolder saves;
  ProgramRun run;
  for (int day = 0; day < 8; ++day) {
    // Each launch taps its own day's cell and then the next one, which must give nothing yet. For
    // day = 7 the cells are 7 % 7 + 1 = 1 and 8 % 7 + 1 = 2, so the eighth launch claims Day1
    // again.
    const std::string script = fmt::format(R"(clock 2026-03-{:02}T12:00:00Z
set CurrentLevel 3
home
tap CalendarButton
wait 0.8
tap Day{}
tap Day{}
get GoldCount
get DiamondCount
get VideoButtonFreeStates
get InventoryStates
)",
                                           day + 1, day % 7 + 1, (day + 1) % 7 + 1);
    run = RunPlaytest(saves.Path(), script);
    ASSERT_EQ(run.exitCode, 0) << run.log;
  }
  // Replies are numbered by script line from 0, so the four gets are 7 to 10, and a line added
  // above them shifts these. The values are the last launch's: 100 is Day1's 50 paid twice.
  EXPECT_EQ(run.replies[7]["value"].Int(), 100);
  EXPECT_EQ(run.replies[8]["value"].Int(), 10);
  EXPECT_EQ(run.replies[9]["value"].Dump(), "[false,true,true,true,true,false,false,false,false]");
  for (const int tab : {0, 2}) EXPECT_TRUE(run.replies[10]["value"][tab][11].Bool());
}

}  // namespace
}  // namespace kestrow::playtest
