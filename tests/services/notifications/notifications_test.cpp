/*
 * Exercises the planning of local notifications, from the rounding helpers and the picking for one
 * day up to whole plans made by the running services. The fixture cases boot the services on a
 * virtual clock, change saved values, then drop the focus and read back what was scheduled. Those
 * values have to be in place before LeaveAndReturn, because losing the focus is what makes the
 * plan.
 */
#include "core/events/quor_bus.h"
#include "core/localization/localizator.h"
#include "core/persistence/side_models.h"
#include "services/notifications/local_noti_manager.h"
#include "services/notifications/local_noti_pipe.h"
#include "services/notifications/noti_utils.h"
#include "services/service_events.h"
#include "services/services_fixture.h"

namespace kestrow {
namespace {

using enum NotificationTrigger;

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;

class Reminders : public ServicesFixture {
 protected:
  /// At exactly noon, with the permission given.
  void BootAllowed() {
    Choose("notifications", R"({"permission": "Authorized"})");
    Choose("server_time", R"({"status": 500})");
    Boot();
    // Set after Boot, so that planning starts at noon whatever the start-up frames did to the
    // clock; delays such as the 7 hours to 19:00 depend on it.
    DeviceClock().SetUtc(VirtualClock::DefaultStart());
  }

  void LeaveAndReturn() {
    engine.SetFocus(false);
    engine.SetFocus(true);
  }

  std::vector<int> DelaysOf(NotificationTrigger trigger) {
    std::vector<int> delays;
    for (const Notification& each : Local().notifications.Scheduled()) {
      if (each.id.find(kNotificationTriggerNames[static_cast<int>(trigger)]) != std::string::npos) {
        // Scheduled seconds lie three above the rule's own delay: 25203 reads back as 25200, which
        // is 7 * kHour.
        delays.push_back(each.seconds - 3);
      }
    }
    return delays;
  }
};

TEST(NotiUtils, RoundsMomentsAndDelays) {
  const auto at = [](int hour, int minute, int second) { return DateTime(2025, 3, 1, hour, minute, second); };
  // Both results are whole minutes less seven seconds: 5 min 35 s gives 300 - 7 = 293, and 30 s
  // gives 0 - 7, so a delay can be negative.
  EXPECT_EQ(NotiUtils::SecondsUntil(at(12, 0, 10), at(12, 5, 45)), 293);
  EXPECT_EQ(NotiUtils::SecondsUntil(at(12, 0, 10), at(12, 0, 40)), -7);
  EXPECT_EQ(NotiUtils::GetNextRoundedHour(at(18, 59, 59), 19), at(19, 0, 0));
  // The next hour is strictly later, so 19:00:00 itself moves on by a day. Hours outside 0 to 23
  // fall back to 19.
  EXPECT_EQ(NotiUtils::GetNextRoundedHour(at(19, 0, 0), 19), at(19, 0, 0).AddDays(1));
  for (const int hour : {-1, 24}) EXPECT_EQ(NotiUtils::GetNextRoundedHour(at(12, 0, 0), hour), at(19, 0, 0));
}

TEST(LocalNotiPipe, PicksTheBestOfEachGroupBeforeAnySecondBest) {
  const auto picks = [](std::vector<int> triggers, int limit) {
    std::vector<LocalNotiCandidate> day;
    for (const int trigger : triggers) day.push_back({static_cast<NotificationTrigger>(trigger)});
    triggers.clear();
    for (const auto& pick : LocalNotiPipe::BuildForSingleDay(day, limit))
      triggers.push_back(static_cast<int>(pick.trigger));
    return triggers;
  };
  EXPECT_THAT(picks({0, 1, 2, 5}, 3), ElementsAre(2, 1, 5));
  EXPECT_THAT(picks({0, 1, 6, 7, 8, 9}, 3), ElementsAre(1, 9, 8));
  // The repeated 0 takes one of the three places, which leaves room for 10.
  EXPECT_THAT(picks({10, 7, 0, 0}, 3), ElementsAre(0, 7, 10));
  EXPECT_THAT(picks({0, 5}, 0), IsEmpty());
  EXPECT_THAT(picks({0, 5}, -1), IsEmpty());
}

TEST_F(Reminders, LosingFocusPlansEveryRule) {
  LinkGame().promoted = true;
  BootAllowed();
  DataModel::NotiDailyLimit = 10;
  DataModel::DailyRewardTimer = DeviceClock().UtcNow().AddHours(-2);
  DataModel::Nickname = "Kit";
  LeaveAndReturn();
  // Each row stands at its trigger's numeric value. From noon, 19:00 is 7 hours off and comes
  // round on five days; the reward timer set two hours back leaves 24 - 2 = 22 hours.
  const std::vector<std::vector<int>> expected = {
      {7 * kHour, kDay + 7 * kHour, 2 * kDay + 7 * kHour, 3 * kDay + 7 * kHour, 4 * kDay + 7 * kHour},
      {kDay, 2 * kDay, 3 * kDay, 4 * kDay},
      {3 * kDay},
      {5 * kDay},
      {7 * kDay},
      {22 * kHour},
      {4 * kHour},
      {250 * 60},
      {250 * 60},
      {4 * kHour}};
  for (int trigger = 0; trigger < 10; ++trigger) {
    EXPECT_EQ(DelaysOf(static_cast<NotificationTrigger>(trigger)), expected[trigger]) << trigger;
  }
  EXPECT_THAT(Calls("notifications", "schedule"),
              Contains(StartsWith("kestrow-Seq_On_Promoted_On_Session-0(title='Congratulations Kit'")));
  EXPECT_THAT(Localizator::MissingIds(), IsEmpty());
}

TEST_F(Reminders, RulesStandDownWhenTheirConditionsFail) {
  BootAllowed();
  DataModel::NotiDailyLimit = 10;
  ShooterUIDataModel::StadCurrentMissionIndex = 3;
  DataModel::InventoryStates.Set(2, 1, true);
  // Exactly 3000 gold is still too little to bring the reminder, just as mission index 3 is not
  // below 3. The 21 diamonds further down are enough by themselves.
  DataModel::GoldCount = 3000;
  LeaveAndReturn();
  for (const NotificationTrigger trigger : {Seq_On_Promoted_On_Session, Seq_Played_Seat_Mission_Less_Than_3,
                                            Seq_NoSkinBuyed_Or_3000GoldPlus_Or_20GemPlus}) {
    EXPECT_THAT(DelaysOf(trigger), IsEmpty());
  }
  DataModel::DiamondCount = 21;
  LeaveAndReturn();
  EXPECT_THAT(DelaysOf(Seq_NoSkinBuyed_Or_3000GoldPlus_Or_20GemPlus), ElementsAre(4 * kHour));
}

TEST_F(Reminders, WildRemoteHoursDoNotStopThePlanning) {
  BootAllowed();
  DataModel::NotiTargetHour = 99;
  // Two billion hours in seconds would not fit a 32-bit int, yet the seven-day rule must still
  // come out exact. The hour 99 gives way to 19.
  DataModel::NotiCheckEveryHour = 2'000'000'000;
  LeaveAndReturn();
  EXPECT_EQ(DelaysOf(Rnd_24H_At_19_00).at(0), 7 * kHour);
  EXPECT_THAT(DelaysOf(Rnd_If_No_Login_7_Days), ElementsAre(7 * kDay));
}

TEST_F(Reminders, SequencesAdvanceEvenWhenUnpickedAndWrapRound) {
  BootAllowed();
  for (int i = 0; i < 4; ++i) LeaveAndReturn();
  EXPECT_THAT(DelaysOf(Seq_Played_Seat_Mission_Less_Than_3), IsEmpty());
  // Four plans have stepped the sequence though it was not picked. Counting on from 0 the next
  // would be 4; the id ends in 1, as a sequence of three gives, 4 mod 3.
  QuorBus::Publish(LocalNotiEvents::ON_BYPASS_NOTIFICATION, Seq_Played_Seat_Mission_Less_Than_3);
  EXPECT_EQ(Local().notifications.Scheduled().back().id, "kestrow-Seq_Played_Seat_Mission_Less_Than_3-1");
  EXPECT_EQ(Local().notifications.Scheduled().back().seconds, 10);
}

TEST_F(Reminders, APlanReplacesEverythingUnlessBypassedAndEndsWithTheNextRun) {
  BootAllowed();
  LocalNotiPipe::SendSingleNotification(
      {.seconds = 63, .id = NotiUtils::BuildId(BoostCoinExpiresIn10Min, 0)});
  DataModel::ByPassNoti = true;
  // With the bypass on, losing the focus neither plans nor clears, so the single notification
  // stays alone.
  LeaveAndReturn();
  EXPECT_EQ(Local().notifications.Scheduled().size(), 1u);
  DataModel::ByPassNoti = false;
  LeaveAndReturn();
  EXPECT_THAT(DelaysOf(BoostCoinExpiresIn10Min), IsEmpty());

  Restart();
  // Read before Boot, since starting the run clears what is scheduled.
  const std::string id = Local().notifications.Scheduled().at(0).id;
  Choose("notifications", R"({"launched_from": ")" + id + "\"}");
  Boot();
  // Boot ends by forgetting the calls, so the one event found below was sent during this second.
  RunSeconds(1);
  EXPECT_THAT(Local().notifications.Scheduled(), IsEmpty());
  EXPECT_THAT(
      Events(),
      ElementsAre(fmt::format(
          "NotificationReceived(notification_id='{0}', notification_status=true, notification_type='{0}')",
          id)));
}

TEST_F(Reminders, ThePlayerIsAskedOnceWhateverTheAnswer) {
  Boot();
  LocalNotiManager::Instance()->RequestPermission();
  LocalNotiManager::Instance()->RequestPermission();
  EXPECT_THAT(logged, ElementsAre(HasSubstr("Has already notification request.")));
  Local().notifications.AnswerPrompt(false);
  RunFrames(2);

  Restart();
  Boot();
  LocalNotiManager::Instance()->RequestPermission();
  // The refusal outlives the run: the request reports Denied without showing a prompt.
  EXPECT_FALSE(Local().notifications.IsPrompting());
  RunFrames(2);
  EXPECT_THAT(logged, Contains(HasSubstr("Notification request result: Denied")));
  LeaveAndReturn();
  EXPECT_THAT(Local().notifications.Scheduled(), IsEmpty());
}

TEST_F(Reminders, AFailedRequestCanBeMadeAgain) {
  Boot();
  Choose("notifications", R"({"request_throws": true})");
  // A request that throws must not count as pending or answered, or the second call would show no
  // prompt to answer.
  LocalNotiManager::Instance()->RequestPermission();
  Choose("notifications", R"({"request_throws": false})");
  LocalNotiManager::Instance()->RequestPermission();
  Local().notifications.AnswerPrompt(true);
  RunFrames(2);
  EXPECT_TRUE(DataModel::NotiPermission);
}

TEST_F(Reminders, EachRefusedNotificationOnlyWarns) {
  BootAllowed();
  Choose("notifications", R"({"schedule_fails": true})");
  LeaveAndReturn();
  // The refusals are reported in the frame that follows, so the log is emptied first and then
  // holds one warning for each schedule call.
  logged.clear();
  RunFrames();
  EXPECT_GT(logged.size(), 1u);
  EXPECT_EQ(logged.size(), Calls("notifications", "schedule").size());
  EXPECT_THAT(logged, testing::Each(HasSubstr("Noti Failed: ")));
}

TEST_F(Reminders, ATriggersFirstEntryWithMessagesWins) {
  Localizator::InitializeLocalizator();
  LocalNotiData data;
  // The first entry has no messages and is passed over. The second wins whole, so the result holds
  // 2 messages, not 3 joined with the later entry.
  data.SetDatas({{{Rnd_24H_At_19_00, false, {}},
                  {Rnd_24H_At_19_00, false, {{10202, 10203}, {10200, 10201}}},
                  {Rnd_24H_At_19_00, false, {{10204, 10205}}}}});
  ASSERT_EQ(data.Get(Rnd_24H_At_19_00).size(), 2u);
  EXPECT_EQ(data.Get(Rnd_24H_At_19_00)[0].title, Localizator::Localize(10202));
}

}  // namespace
}  // namespace kestrow
