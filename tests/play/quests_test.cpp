/*
 * Logs quest actions by hand or through bot-played levels, then checks progress, claims, rewards,
 * countdowns and the change to new quests. The `Quests` tests swap in small pools with known
 * totals and rewards, so the expected gold and ids follow from the quest numbers. Selected ids and
 * their progress are parallel arrays in the save, with the VIP quest in one of the slots and the
 * weekly quest kept apart. The `PlayedQuests` tests keep the shipped pools, and the last two tests
 * need no running game.
 */
#include "core/persistence/data_model.h"
#include "engine/ui/label.h"
#include "liveops/quests/quest_system.h"
#include "play/shell_fixture.h"

namespace kestrow::playtest {
namespace {

using testing::UnorderedElementsAre;
using enum QuestEnum;

class Quests : public ShellFixture {
 protected:
  /// With pools of its own, so that levels may add to the shipped ones. Quest n takes 2 actions and pays 10
  /// n.
  void Start() {
    // The predicate also stores what it finds, so `system` is set once the wait succeeds; the
    // lines below dereference it.
    driver.WaitFor([this] { return static_cast<bool>(system = Scenes::Find<QuestSystem>()); }, 5);
    system->records.stdQuests = {Make(QuestID_2), Make(QuestID_3), Make(QuestID_4)};
    system->records.vipQuests = {Make(QuestID_12), Make(QuestID_13)};
    system->records.WeeklyQuests = {Make(QuestID_1, QuestRewardType::Diamond), Make(QuestID_5)};
    driver.Home();
  }

  Quests() { driver.Set("CurrentLevel", "3"); }

  static Quest Make(QuestEnum id, QuestRewardType currency = QuestRewardType::Gold) {
    return {"", 13600, 2, 10 * static_cast<int>(id), id, currency, "🚨"};
  }
  static void Log(QuestEnum id, int times) {
    while (times-- > 0) LogQuest(id);
  }
  void OpenPanel() {
    driver.Tap("QuestButton");
    driver.Wait(0.4f);
  }
  // Aims once and taps that point twice, so the second tap falls where the button was even if the
  // first claim removed it. This is how the tests show that a reward is paid once.
  void DoubleTap(const std::string& name) {
    const Aim aim = AimAt(name);
    ASSERT_TRUE(aim.IsClear()) << aim.obstacle;
    driver.Tap(aim.point);
    driver.Tap(aim.point);
  }

  Handle<QuestSystem> system;
};

TEST_F(Quests, CountUpToTheirTotalsAndPayOnceEach) {
  Start();
  Log(QuestID_1, 2);
  EXPECT_FALSE(system->questButtonAlert->IsActive()) << "The weekly quest does not light the badge.";
  // Five actions against a total of 2 stop at 2. Quests 0 and 4 are not among today's selected 2,
  // 3 and 12, so their actions leave no trace.
  for (const QuestEnum id : {QuestID_0, QuestID_2, QuestID_3, QuestID_4, QuestID_12}) Log(id, 5);
  EXPECT_THAT(DataModel::QuestDatas.Value(), ElementsAre(2, 2, 2));
  EXPECT_TRUE(system->questButtonAlert->IsActive());
  EXPECT_EQ(Scenes::FindNamed("QuestToast")->Find<Label>()->Text(), "Make 2 arrests on street patrol");

  OpenPanel();
  std::vector<std::string> bonus;
  for (const std::string row : {"Quest1", "Quest2", "Quest3"}) {
    EXPECT_FALSE(CanTouch("Bonus/ClaimButton"));
    DoubleTap(row + "/ClaimButton");
    bonus.push_back(system->bonusBar.fillBarText->Text());
  }
  EXPECT_THAT(bonus, ElementsAre("1/3", "2/3", "3/3"));
  // 20 + 30 + 120 for quests 2, 3 and 12, despite the double taps.
  EXPECT_EQ(DataModel::GoldCount, 170);
  EXPECT_EQ(system->questUIElems[0].questCompleteAmountText->Text(), "2/2");
  EXPECT_FALSE(system->questButtonAlert->IsActive());

  calls.Forget();
  DoubleTap("Bonus/ClaimButton");
  DoubleTap("WeeklyQuest/ClaimButton");
  EXPECT_EQ(DataModel::DiamondCount, 13);
  // Two rewards were claimed but just one event is expected: the bonus sends no `ResourceChange`.
  // The weekly quest pays 10 of the 13 diamonds.
  EXPECT_THAT(Reported("ResourceChange"), ElementsAre(HasSubstr("weekly_quest_claim")));
  EXPECT_THAT(Reported("DailyQuest"), ElementsAre(HasSubstr("weekly_0")));
}

TEST_F(Quests, AClaimIsSavedWholeWhereverAKillFalls) {
  Start();
  for (const QuestEnum id : {QuestID_0, QuestID_1, QuestID_2, QuestID_3, QuestID_4, QuestID_12}) Log(id, 5);
  OpenPanel();
  ExpectWholeAtEveryKill({"QuestDatas", "CompletedQuestAmount", "GoldCount"},
                         [&] { DoubleTap("Quest1/ClaimButton"); });
  for (const std::string row : {"Quest2", "Quest3"}) DoubleTap(row + "/ClaimButton");
  ExpectWholeAtEveryKill({"ClaimedQuestDiamond", "DiamondCount"}, [&] { DoubleTap("Bonus/ClaimButton"); });
  ExpectWholeAtEveryKill({"WeeklyQuestData", "DiamondCount"}, [&] { DoubleTap("WeeklyQuest/ClaimButton"); });
}

TEST_F(Quests, TheWeeksCountdownSpeaksThePlayersLanguage) {
  driver.Set("Language", "8");  // German.
  Start();
  OpenPanel();
  EXPECT_EQ(system->weeklyCounterText->Text(), "6 T. 23 Std.");
}

TEST_F(Quests, RollOnlyAtHomeAndOnceThePanelHasBeenOpened) {
  Start();
  Log(QuestID_1, 1);
  driver.AdvanceClock(25 * kHour);
  driver.Wait(0.1f);
  // A day has passed, but the panel was not opened yet, so the first three quests stay.
  EXPECT_THAT(DataModel::SelectedQuestIDs.Value(), UnorderedElementsAre(2, 3, 12));

  OpenPanel();
  // The pools are walked in turn: after 2 and 3 come 4 and, from the start again, 2; the VIP quest
  // goes from 12 to 13.
  EXPECT_THAT(DataModel::SelectedQuestIDs.Value(), UnorderedElementsAre(4, 2, 13));
  EXPECT_EQ(DataModel::SelectedQuestIDs[DataModel::VipQuestID], 13);
  // 168 hours less 25 leave 143, or 5 days 23 hours; the moments since then bring it to 22.
  EXPECT_EQ(system->weeklyCounterText->Text(), "5D 22H");
  EXPECT_EQ(DataModel::WeeklyQuestData, 1);
  Log(QuestID_4, 2);
  // Set by hand so that the next roll has something to clear.
  DataModel::CompletedQuestAmount = 3;
  DataModel::ClaimedQuestDiamond = 1;

  driver.Home();
  EnterLevel();
  driver.AdvanceClock(500 * kHour);
  driver.Wait(0.1f);
  EXPECT_EQ(DataModel::QuestDayCounter, 2);
  Hub().ShowSuccessPanel(1, 0);
  driver.Wait(0.5f);
  driver.Home();
  // About twenty days went by during the level, yet coming home makes one roll, not twenty.
  EXPECT_EQ(DataModel::QuestDayCounter, 3);
  EXPECT_THAT(DataModel::SelectedQuestIDs.Value(), UnorderedElementsAre(3, 4, 12));
  EXPECT_THAT(DataModel::QuestDatas.Value(), ElementsAre(0, 0, 0));
  EXPECT_EQ(DataModel::CompletedQuestAmount + DataModel::ClaimedQuestDiamond, 0);
  Log(QuestID_1, 2);
  Log(QuestID_5, 1);
  EXPECT_EQ(DataModel::WeeklyQuestData, 1) << "The second week has the second weekly quest.";
}

TEST_F(Quests, ARollIsSavedWholeWhereverAKillFalls) {
  Start();
  OpenPanel();
  // Whichever quests are selected now have progress, and so has the weekly one. The kill check
  // demands that each listed key changes, so a count already at 0 would fail it.
  for (const QuestEnum id : {QuestID_1, QuestID_2, QuestID_3, QuestID_4, QuestID_12, QuestID_13}) Log(id, 1);
  DataModel::CompletedQuestAmount = 1;
  DataModel::ClaimedQuestDiamond = 1;
  driver.Home();
  driver.AdvanceClock(8 * 24 * kHour);
  // The clock is moved before the watched action, so the roll and its writes fall within this
  // short wait.
  ExpectWholeAtEveryKill({"QuestDayCounter", "QuestDailyTimer", "ClaimedQuestDiamond", "CompletedQuestAmount",
                          "SelectedQuestIDs", "QuestDatas", "StandartQuest_1", "StandartQuest_2",
                          "VipQuest_1", "QuestWeekCounter", "QuestWeeklyTimer", "WeeklyQuestData"},
                         [&] { driver.Wait(0.1f); });
  EXPECT_THAT(DataModel::QuestDatas.Value(), ElementsAre(0, 0, 0));
}

TEST_F(Quests, ComeBackFromTheSaveWithTheirProgressAndTime) {
  driver.SetClock("2026-03-01T12:00:00Z");
  driver.Set("SelectedQuestIDs", "[4, 13, 9]");  // No pool has the last any more.
  driver.Set("VipQuestID", "1");
  driver.Set("QuestDatas", "[3, 1, 1]");
  // 24 hours less 18:52 leave 5:08, which has just ticked down to 5:07 when it is read; the text
  // has no leading zeros.
  DataModel::QuestDailyTimer = DataModel::QuestDailyTimer.Value().AddSeconds(-18 * kHour - 52 * 60);
  Start();
  Log(QuestID_13, 1);
  OpenPanel();
  EXPECT_THAT(system->dailyCounterText->Text(), testing::StartsWith("5:7:"));
  // A stored 3 against a total of 2 marks a quest as already claimed, so just quest 13 pays below.
  EXPECT_TRUE(system->questUIElems[0].claimedObj->IsActive());
  driver.Tap("Quest2/ClaimButton");
  EXPECT_EQ(DataModel::GoldCount, 130);
}

/// The shipped quests of the first day, in the real levels.
class PlayedQuests : public PlayFixture {
 protected:
  void Start(std::string level) {
    Launch(std::move(level)).Service("ads", R"({"auto": "finish"})");
    game->Set("BoostRvPhaseUnlocked", "true");
  }

  // An id that is not selected gives the number of slots, at which `at` in `Progress` throws.
  static int SlotOf(QuestEnum id) {
    const auto ids = DataModel::SelectedQuestIDs.Value();
    return static_cast<int>(std::ranges::find(ids, static_cast<int>(id)) - ids.begin());
  }
  static int Progress(QuestEnum id) { return DataModel::QuestDatas.Value().at(SlotOf(id)); }

  /// Wins the next level, in which a quest must be announced, and opens the panel.
  void PlayOnToAToast() {
    game->Home();
    game->Tap("PlayButton");
    // Stops at the toast or after 200 slices of half a second. The level must still be running
    // then, and is left unfinished.
    for (int i = 0; i < 200 && !Scenes::FindNamed("QuestToast"); ++i) game->PlayFor(Goal::Win, 0.5f);
    EXPECT_TRUE(LevelManager::instance->IsLevelPlaying());
    game->Home();
    game->Tap("QuestButton");
    game->Wait(0.4f);
  }
  /// The gold that it paid.
  int Claim(QuestEnum id) {
    // Levels pay gold too, so the reward is measured as a difference.
    const int gold = DataModel::GoldCount;
    game->Tap(fmt::format("Quest{}/ClaimButton", SlotOf(id) + 1));
    return DataModel::GoldCount - gold;
  }
};

TEST_F(PlayedQuests, ArrestsOnPatrolAddUpOverTwoLevels) {
  Start("Level_StreetPeople");
  game->Play(Goal::Win);
  EXPECT_EQ(Progress(QuestID_2), 2);
  EXPECT_EQ(Progress(QuestID_12), 0);

  game->Home();
  game->Set("CurrentLevel", "0");
  game->Set("StreetCopLevelData", "2");  // With a suspect whom an ad reveals.
  PlayOnToAToast();
  EXPECT_EQ(Claim(QuestID_2), 150);
  EXPECT_EQ(Claim(QuestID_12), 300);
}

TEST_F(PlayedQuests, GuiltyBagsAtTheXrayAddUpOverTwoLevels) {
  Start("Level_XrayBaggage");
  game->Play(Goal::Win);
  EXPECT_EQ(Progress(QuestID_24), 6);
  PlayOnToAToast();
  EXPECT_EQ(Claim(QuestID_24), 150);
}

TEST(QuestCountdown, BorrowsAndRestsAtZero) {
  // From a day up the text has days and hours, below that hours, minutes and seconds. Taking 0.1
  // from a full hour borrows through the minutes, and 9 from 1 rests at zero.
  const std::tuple<int, float, const char*> kCases[] = {{25 * 3600, 0, "1D 1H"},
                                                        {86340, 0, "23:59:0"},
                                                        {3600, 0.1f, "0:59:59"},
                                                        {65, 2.5f, "0:1:3"},
                                                        {1, 9, "0:0:0"}};
  for (const auto& [seconds, passed, text] : kCases) {
    QuestCountdown countdown;
    countdown.Set(seconds);
    if (passed > 0) countdown.CalculateChange(passed);
    EXPECT_EQ(countdown.GetTimeStringFromDateData(), text);
  }
}

TEST(QuestRecords, RefuseAnEmptyPoolAndAnIdInTwo) {
  const auto read = [](std::string_view weekly) {
    const auto pool = [](int id) {
      return fmt::format(R"([{{"id": {}, "text": 1, "total": 1, "reward": 1, "icon": "x"}}])", id);
    };
    // "twice" gives the weekly quest id 1, which the standard pool has already; "sound" gives it 3
    // and shows that the rest of the JSON is accepted.
    const std::string json =
        fmt::format(R"({{"dailyHours": 1, "weeklyHours": 2, "standard": {}, "vip": {}, "weekly": {}}})",
                    pool(1), pool(2), weekly == "none" ? "[]" : pool(weekly == "twice" ? 1 : 3));
    QuestRecords::Read(Record::Parse(json, "quests"));
  };
  EXPECT_NO_THROW(read("sound"));
  EXPECT_THROW(read("none"), RecordError);
  EXPECT_THROW(read("twice"), RecordError);
}

}  // namespace
}  // namespace kestrow::playtest
