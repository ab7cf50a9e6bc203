/*
 * Checks what reaches the analytics, app analytics, experiment and attribution services, by
 * sending through the report functions and manager classes and comparing the recorded calls as
 * text. Events() and Properties() hold what the main analytics sink got; Calls takes a service and
 * optionally a kind of call. Reports to the main sink need initialisation first, through Boot or
 * InitSDK, and Forget clears the record so that a test sees just what it sent next. Saved values
 * outlive Restart, which the check of once-per-install properties relies on.
 */
#include "services/analytics/ad_context.h"
#include "services/analytics/amplitude_experiment_manager.h"
#include "services/analytics/event_catalogue.h"
#include "services/analytics/user_properties.h"
#include "services/attribution/apps_flyer_manager.h"
#include "services/services_fixture.h"

namespace kestrow {
namespace {

using namespace report;
using Reporting = ServicesFixture;

TEST_F(Reporting, EveryPlainEventHasItsNameParametersAndSinks) {
  // An empty copy means the app analytics sink must receive nothing for that event.
  struct Case {
    Action send;
    std::string event;
    std::string copy;
  };
  // Arguments become text in different ways: day 7 gives 'day_7', a race place of 1 gives '1.',
  // and a weekly quest goes out under the event name DailyQuest with source 'weekly_0'. Inventory
  // ids turn into item names, so dog 5 is 'corgi_dog'. Whole numbers gain an L in the copy: -5
  // becomes -5L.
  const std::vector<Case> cases = {
      {[] { Bootstrap(BootstrapStep::GetSdkConfig); },
       "Bootstrap(bootstrap_step_nb=1, bootstrap_step_name='get_sdk_config', duration=0f)"},
      {[] { Bootstrap(BootstrapStep::PassMenuCompleted); },
       "Bootstrap(bootstrap_step_nb=4, bootstrap_step_name='pass_menu_completed', duration=0.25f)"},
      {[] { ResourceChange(Resource::Star, -5, 20, Source::RaceEventReward); },
       "ResourceChange(resource_name='star', change_amount=-5, balance=20, context='raceevent_reward')",
       "ResourceChange(resource_name='star', change_amount=-5L, balance=20L, context='raceevent_reward')"},
      {[] { AmplitudeManager::SendDailyRewardEvent(false, DailyReward::RewardType::TowCar); },
       "DAILYREWARD(item_type='TowCar', status='used')", "DAILYREWARD(item_type='TowCar', status='used')"},
      {[] { Ftue(FtueStep::RankPageOpen); },
       "FTUE(tutorial_nb=6, tutorial_name='Rank Page', tutorial_step_nb=1, "
       "tutorial_step_name='rank_page_open', tutorial_end='FALSE')"},
      {[] { LoginReward(LoginPrize::Gorvath, 1, 7); },
       "LoginRewards(reward_type='gorvath', reward_amount=1, reward_source='day_7')"},
      {[] { DailyQuest(50, 2); },
       "DailyQuest(reward_type='coin', reward_amount=50, reward_source='daily_2')"},
      {[] { WeeklyQuest(Resource::Diamond, 3, 0); },
       "DailyQuest(reward_type='diamond', reward_amount=3, reward_source='weekly_0')"},
      {[] { Race(500, 1); }, "Race(reward_type='coin', reward_amount=500, ranking='1.')"},
      {[] { AmplitudeManager::RankUpEvent("Major"); }, "RankUp(Rank='Major')"},
      {[] { AmplitudeManager::AvatarChangeEvents(3, 4); }, "AvatarChange(avatar_name=3, frame_name=4)"},
      {[] { AmplitudeManager::InventoryChangeEvents(7, 5, 0, 11); },
       "Inventory(character='base_women_police', dog='corgi_dog', car='base_classic_car', "
       "gun='shotgun_3_gun')"},
      {[] { CharacterSelection(Gender::Female, Skin::Asian); },
       "CharacterSelection(character_gender='female', character_skin='asian')"},
      {[] { ButtonPressed(HomeButton::AdLadder); },
       "ButtonPressed(button_name='ad_ladder', context='main_menu')"},
      {[] { StreetCopSpecial(false); }, "LevelSpecial(street_cop='false')"},
  };
  Boot();
  for (const auto& [send, event, copy] : cases) {
    Forget();
    send();
    EXPECT_THAT(Events(), ElementsAre(event));
    EXPECT_EQ(Calls("app_analytics", "event"), copy.empty() ? std::vector<std::string>() : std::vector{copy});
  }
}

TEST_F(Reporting, LevelsCountFromOneInOneSinkAndFromZeroInTheOther) {
  LinkGame();
  Boot();
  LevelStart({.sceneName = "Luggage", .id = 13});
  LevelEnd({.sceneName = "Luggage", .id = 13, .seconds = 42}, false);
  const std::string level =
      "(level_id='13', level_number=1, level_type='Luggage', user_rank='Sergeant', game_mode='normal', "
      "equipped_skin='base_male_police', equipped_dog='base_labrador_dog', equipped_car='base_classic_car', ";
  EXPECT_THAT(Events(), ElementsAre("LevelStart" + level + "level_time=0)",
                                    "LevelEnd" + level +
                                        "level_time=42, result='lost', average_fps=30f, lowest_fps=30f)"));
  // The copy numbers the same level from 0, drops the id and the equipment, and has a result even
  // at the start, where 'X' fills the place.
  const std::string copy =
      "(level_number=0L, level_type='Luggage', user_rank='Sergeant', game_mode='normal', ";
  EXPECT_THAT(Calls("app_analytics"),
              ElementsAre("event LevelStart" + copy + "result='X', level_time=0L)",
                          "event LevelEnd" + copy + "result='lost', level_time=42L)"));
}

TEST_F(Reporting, MirrorsSavedValuesUnderTheirPropertyNames) {
  Choose("device", R"({"version": "2.5"})");
  Boot();
  // The values differ so that a property reading its neighbour's field would show.
  DataModel::BaseLevelTime = 1;
  DataModel::SeatJamLevelTime = 2;
  DataModel::PlaneJamLevelTime = 3;
  DataModel::PlayTimeMinuteCounter = 4;
  using enum Property;
  for (const Property each :
       {AppVersion, BaseLevelTotalTime, SeatJamTotalTime, PlaneJamTotalTime, ActivePlaytime}) {
    Update(each);
  }
  AmplitudeManager::SendRemoteGroupEvent("B");
  AmplitudeManager::SetLevelPropertyCity(0);
  EXPECT_THAT(Properties(),
              ElementsAre("app_version(value='2.5')", "Base_Level_Total_Time(value=1)",
                          "Seat_Jam_Total_Time(value=2)", "Plane_Jam_Total_Time(value=3)",
                          "active_playtime(value=4)", "ab_test_group(value='B')", "current_city(value=0)"));
}

TEST_F(Reporting, OnlyAWonSideGameMovesItsLevelProperty) {
  Boot();
  // missionIndex counts from 0: index 4 is reported as level 5, both in the event and, after a
  // win, in the property.
  const SideGame game{.name = "seat_jam", .missionIndex = 4, .isSeatJam = true};
  SideGameEnd(game, SideGameResult::Lose);
  EXPECT_THAT(Properties(), ElementsAre("current_level_number(value=1)", "current_seat_jam_level(value=1)",
                                        "current_plane_jam_level(value=1)"));
  EXPECT_THAT(Events().at(0),
              HasSubstr("level_number=5, level_type='seat_jam', user_rank='-', game_mode='seat_jam'"));
  SideGameEnd(game, SideGameResult::Win);
  EXPECT_EQ(Properties().back(), "current_seat_jam_level(value=5)");
}

TEST_F(Reporting, DropsEverythingBeforeInitialisationButTheCopiesHaveTheirOwnGate) {
  const auto send = [] {
    ResourceChange(Resource::Coin, 1, 1, Source::RankUp);
    Update(Property::AppVersion);
    AmplitudeManager::OnEndSession();
  };
  send();
  FirebaseManager::Init({});
  RunFrames(10);
  send();
  EXPECT_THAT(Calls("analytics"), IsEmpty());
  // Two rounds of sending give one copy: that sink opens with its own Init while the main one is
  // still shut.
  EXPECT_EQ(Calls("app_analytics", "event").size(), 1u);
  AmplitudeManager::InitSDK("key");
  // The bootstrap event is alone here, so what was sent before InitSDK is dropped and not replayed
  // afterwards.
  EXPECT_THAT(
      Events(),
      ElementsAre("Bootstrap(bootstrap_step_nb=2, bootstrap_step_name='intiliaze_sdk', duration=0f)"));
}

TEST_F(Reporting, WritesWhatDescribesTheInstallOnlyOnce) {
  // Gives the player a second dog, which is why nb_dogs_owned is 2 and corgi_dog is listed below.
  DataModel::InventoryStates.Set(1, 5, true);
  AmplitudeManager::InitSDK("key");
  const std::string account = AmplitudeManager::GetOrCreateAccountId();
  // Eight hex digits, three groups of four and a last one of twelve, the usual UUID layout. The
  // same id must appear in the account_id property, so asking for it does not create another.
  EXPECT_THAT(account, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  std::vector<std::string> expected = {"current_level_number(value=0)",
                                       "current_seat_jam_level(value=0)",
                                       "current_plane_jam_level(value=0)",
                                       "install_date(value='2025-06-16')",
                                       "nb_active_days(value=0)",
                                       "total_sessions(value=0)",
                                       "nb_skins_owned(value=1)",
                                       "nb_dogs_owned(value=2)",
                                       "nb_cars_owned(value=1)",
                                       "equipped_skin(value='base_male_police')",
                                       "equipped_dog(value='base_labrador_dog')",
                                       "equipped_car(value='base_classic_car')",
                                       "skins_owned(value=[base_male_police])",
                                       "dogs_owned(value=[base_labrador_dog corgi_dog])",
                                       "cars_owned(value=[base_classic_car])",
                                       "user_rank(value='Officer I')",
                                       "player_name(value='YOU')",
                                       "player_avatar(value=0)",
                                       "player_frame(value=0)",
                                       "ftue_status(value=false)",
                                       "first_app_version(value='" + platform->device.AppVersion() + "')",
                                       "account_id(value='" + account + "')"};
  EXPECT_EQ(Properties(), expected);

  Restart();
  AmplitudeManager::InitSDK("key");
  // Removes first_app_version and account_id from the end, then the three level properties and
  // install_date from the front: 22 entries become 16. The second start must send those again, in
  // the same order.
  expected.erase(expected.end() - 2);
  expected.erase(expected.begin(), expected.begin() + 4);
  EXPECT_EQ(Properties(), expected);
}

TEST_F(Reporting, ASelectionOutsideTheIdTableNeverReachesTheCaller) {
  DataModel::SelectedDog = 99;
  AmplitudeManager::InitSDK("key");
  // account_id is the last property of a first start, so finding it there shows that the unknown
  // dog did not cut the list short.
  EXPECT_THAT(Properties().back(), StartsWith("account_id"));
  EXPECT_NO_THROW(LevelStart({}));
}

TEST_F(Reporting, TheEleventhTutorialEndsTheFirstTimeFlowForGood) {
  Boot();
  // The first step reports false, the second true, and Level2Start, sent afterwards, cannot set it
  // back to false.
  for (const FtueStep step : {FtueStep::AirportJamEntry, FtueStep::PlaneJamDisplayed, FtueStep::Level2Start})
    Ftue(step);
  EXPECT_THAT(Properties(),
              ElementsAre("ftue_status(value=false)", "ftue_status(value=true)", "ftue_status(value=true)"));
}

TEST_F(Reporting, AnAdsContextLastsUntilTheNextOfItsKind) {
  Boot();
  // Contexts are kept per ad kind. FailNext goes to another kind, so the rewarded context survives
  // it, and reporting a failure does not use it up; the banner has none, and its event leaves out
  // context, reward and ad_type.
  AdContextMultiply(3);
  AdContext(AdReason::FailNext);
  for (const AdTypeParam kind : {AdTypeParam::Rewarded, AdTypeParam::Banner, AdTypeParam::Rewarded}) {
    AmplitudeManager::SendAdFailedEvent("House", 7, kind);
  }
  const std::string rewarded =
      "AdFail(context='success_multiply', reward='multiply_x3', ad_type='video', provider='House', "
      "duration=-1f, reason=7)";
  EXPECT_THAT(Events(), ElementsAre(rewarded, "AdFail(provider='House', duration=-1f, reason=7)", rewarded));
}

using Experiments = ServicesFixture;

TEST_F(Experiments, KeepsWellFormedVariantsAndReportsEachExposureOnce) {
  // Just hat is usable: text is not an object, bare has no key and odd has an array where the key
  // belongs. Flags without a usable entry fall back to the caller's default.
  Choose("experiments",
         R"({"body": {"text": "a", "bare": {"expKey": "e"}, "empty": {"key": "b", "expKey": ""},
                                     "odd": {"key": [], "expKey": "e"}, "hat": {"key": "red", "expKey": "e1"}}})");
  Boot();
  AmplitudeExperimentManager::Init("key");
  AmplitudeExperimentManager::FetchVariants();
  // No frame has run since the fetch began, so there is no answer yet and the default is returned.
  EXPECT_EQ(AmplitudeExperimentManager::GetVariant("hat", "none"), "none");
  RunFrames();
  for (const char* flag : {"text", "bare", "empty", "odd"}) {
    EXPECT_EQ(AmplitudeExperimentManager::GetVariant(flag, "none"), "none");
  }
  EXPECT_EQ(AmplitudeExperimentManager::GetVariant("hat", "none"), "red");
  AmplitudeExperimentManager::GetVariant("hat", "none");
  // Five lookups fell back to the default and report nothing; the two that returned red report one
  // exposure, under the flag's name and not its expKey.
  EXPECT_THAT(Events(), ElementsAre("Experiment Exposure(experiment_key='hat', variant='red')"));
}

TEST_F(Experiments, EveryFailureEndsTheFetchOnce) {
  for (const auto& [service, outcome, line] :
       {std::array{"experiments", R"({"status": 503})", "Fetch failed: ServiceUnavailable"},
        {"experiments", R"({"body": "{oops"})", "Parse error"},
        {"experiments", R"({"body": [1]})", "Parse error"},
        {"device", R"({"reachable": false})", "Fetch error"},
        {"analytics", R"({"device_id": ""})", "skipping fetch"}}) {
    Restart();
    Forget();
    Choose(service, outcome);
    int completions = 0;
    AmplitudeExperimentManager::Init("key");
    // IsFetched() is added as 0 or 1, so the sum is 1 only if exactly one callback finds the fetch
    // marked done; a failed fetch therefore counts as done too.
    AmplitudeExperimentManager::FetchVariants(
        [&] { completions += AmplitudeExperimentManager::IsFetched(); });
    RunFrames(3);
    EXPECT_EQ(completions, 1) << outcome;
    EXPECT_THAT(logged, Contains(HasSubstr(line)));
  }
}

using Attributing = ServicesFixture;

TEST_F(Attributing, PutsTheQuitTimeInBucketsThatIncludeTheirTop) {
  // Without an Init there is no start time to measure from; the top bucket goes out along with a
  // log line.
  AppsFlyerManager::SendQuitTimeEvent();
  EXPECT_THAT(Calls("attribution"), ElementsAre("event quittime_600_9999(time='600_9999')"));
  EXPECT_THAT(logged, Contains(HasSubstr("before SDK initialized")));

  // Read just before Init, so that each entry's seconds are the time since start-up.
  const DateTime start = DeviceClock().UtcNow();
  root.Add<AppsFlyerManager>().Init("key", "app");
  // The top belongs to its bucket: 15 is 0_15 and 15.5 is 15_30. A clock set back, -1, lands in
  // 0_0 with zero itself.
  for (const auto& [seconds, bucket] : std::map<double, std::string>{
           {-1, "0_0"}, {0, "0_0"}, {15, "0_15"}, {15.5, "15_30"}, {35, "30_45"}, {600, "360_600"}}) {
    DeviceClock().SetUtc(start.AddSeconds(seconds));
    AppsFlyerManager::SendQuitTimeEvent();
    EXPECT_EQ(Calls("attribution", "event").back(), "quittime_" + bucket + "(time='" + bucket + "')");
  }
}

TEST_F(Attributing, CopiesOnlyTheKnownConversionFields) {
  const auto propertiesFrom = [&](const std::string& conversion) {
    Restart();
    AmplitudeManager::InitSDK("key");
    Choose("attribution", R"({"conversion": )" + conversion + "}");
    root.Add<AppsFlyerManager>().Init("key", "app");
    // InitSDK has written its own properties; clearing them here leaves the conversion fields,
    // which arrive in the next two frames.
    Forget();
    RunFrames(2);
    return Properties();
  };
  // The number 7 turns into text, the null and the unknown field are skipped, and the order is
  // fixed by the code, not by the JSON.
  EXPECT_THAT(propertiesFrom(R"({"campaign": 7, "af_status": null, "other": "x", "media_source": "radio"})"),
              ElementsAre("media_source(value='radio')", "campaign(value='7')"));
  for (const char* unusable : {R"("")", R"("{oops")", "[1]"})
    EXPECT_THAT(propertiesFrom(unusable), IsEmpty());
}

TEST_F(Attributing, AThrowingServiceNeverReachesTheCaller) {
  Choose("attribution", R"({"throws": "event"})");
  Boot();
  // An exception that escaped would fail the test here; it is logged instead.
  AppsFlyerManager::SendReachedRankEvent("Major");
  EXPECT_THAT(logged, Contains(HasSubstr("BUBBLE WRAPPED")));
}

}  // namespace
}  // namespace kestrow
