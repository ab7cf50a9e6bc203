/*
 * Feeds remote settings to the game through the driver, starts it, and checks what reached the
 * save, the managers, the analytics calls and the log. Remote values and any saved values must be
 * set before Boot or StartAtHome, because the results are read from what the start leaves behind.
 * Tables of key, save name and value drive the tests for plain settings, and the fixture's
 * snapshot of saved values serves the tests in which bad or absent settings must leave everything
 * alone. The last test calls the daily reward reader directly, without starting a game.
 */
#include <fmt/format.h>

#include "core/persistence/data_model.h"
#include "play/shell_fixture.h"
#include "shell/boot/remote_records.h"
#include "shell/home/main_page_manager.h"

namespace kestrow::playtest {
namespace {

using testing::SizeIs;
using testing::StartsWith;
using RewardType = DailyReward::RewardType;

/// A key that goes straight into a saved value, and something other than that value's default.
struct PlainKey {
  std::string key;
  std::string target;
  // Serves both as the value sent and as the text expected from Value, so it must be spelled as
  // Value prints it: 41 rather than 41.0, and a string with its quotes.
  std::string json;
};

// The numbers differ from row to row, so a key wired to another row's target fails: ads_time must
// give 45 and mission_ads_time 46.
const std::vector<PlainKey> kNumbersAndSwitches = {
    {"wanted_show_level", "ShowWantedButtonLevelIndex", "41"},
    {"race_showlevel", "CheckCount", "42"},
    {"bomb_show_level", "BusMissionShowLevelIndex", "43"},
    {"swat_show_level", "StadMissionShowLevelIndex", "44"},
    {"noti_target_hour", "NotiTargetHour", "7"},
    {"noti_check_every_hour", "NotiCheckEveryHour", "8"},
    {"ads_time", "AdsTime", "45"},
    {"mission_ads_time", "MissionAdsTime", "46"},
    {"ad_starts_from", "AdsStartsFrom", "47"},
    {"show_ads_inlevel", "InLevelAds", "48"},
    {"rateme_show_level", "RateMeShowLevel", "49"},
    {"section1_ads_time", "Section1AdsTime", "50"},
    {"section2_ads_time", "Section2AdsTime", "51"},
    {"section1_level_count", "Section1LevelCount", "52"},
    {"is_bomb_free", "BusMissionIsFree", "true"},
    {"is_shooter_free", "StadMissionIsFree", "true"},
    {"showad_after_endgame", "IsAfterEndGameAdActive", "true"},
    {"showbanner_atbeginning", "ShowBannerAtBeggining", "true"},
    {"is_interstitial_on_button", "OnNextLevelButtonClickInterstitialAd", "true"},
};

const std::vector<PlainKey> kLinks = {
    {"link_discord", "DiscordLink", R"("https://a.example")"},
    {"link_instagram", "InstagramLink", R"("https://b.example")"},
    {"link_tiktok", "TiktokLink", R"("https://c.example")"},
    {"remote_privacy", "RemotePrivacyPolicy", R"("https://d.example")"},
    {"remote_tos", "RemoteTermOfUse", R"("https://e.example")"},
};

// A failed read of one of these logs a line that names the key, which ExpectNothingChanges looks
// for.
const std::vector<std::string> kJsonKeys = {"lockvidBtn_enabled", "game_economy", "daily_reward",
                                            "captain_showplace"};

class RemoteConfigTest : public ShellFixture {
 protected:
  // The version lists in the tests are matched against this version, so changing it changes which
  // of them apply.
  RemoteConfigTest() { driver.Service("device", R"({"version": "1.3.0"})"); }

  /// Whole numbers read the same from a float as from an int.
  std::string Value(const std::string& target) {
    const Record saved = Saved(target);
    return saved.IsNumber() ? fmt::format("{}", saved.Double()) : saved.Dump();
  }

  std::map<std::string, std::string> Tuning() {
    std::map<std::string, std::string> values;
    for (const auto& keys : {kNumbersAndSwitches, kLinks}) {
      for (const PlainKey& row : keys) values[row.target] = Value(row.target);
    }
    // These come from game_economy and captain_showplace, which have no row in the tables.
    for (const char* target : {"SuccessGoldReward", "RankXPs", "IsCaptainShowedLevels"})
      values[target] = Value(target);
    return values;
  }

  // The caller sends its remote values first, and they must make all four JSON keys fail, since a
  // log line is expected for each. The counts and the 30 are what the game uses when no remote
  // value replaces them.
  void ExpectNothingChanges() {
    // A saved value set by hand, so that a failed read which wrote something back would show. The
    // snapshot has to follow this and precede the start.
    driver.Set("NotiTargetHour", "11");
    const auto before = Tuning();
    StartAtHome();
    EXPECT_EQ(Tuning(), before);
    EXPECT_THAT(Hub().DailyRewards, SizeIs(7));
    EXPECT_THAT(Hub().videoButtonStates, IsEmpty());
    EXPECT_THAT(Levels().GetLevelOrder(), SizeIs(53));
    EXPECT_EQ(Hub().mainPageManager->crossPromoShowLevel, 30);
    for (const std::string& key : kJsonKeys) {
      EXPECT_THAT(logged, Contains(StartsWith("[GameManager] Failed to parse " + key + ": ")));
    }
  }
};

TEST_F(RemoteConfigTest, PlainKeysReachTheSave) {
  for (const auto& keys : {kNumbersAndSwitches, kLinks}) {
    for (const PlainKey& row : keys) {
      // Without this a row would pass even if its key were ignored, because the save already held
      // the value.
      ASSERT_NE(Value(row.target), row.json) << row.key;
      driver.Remote(row.key, row.json);
    }
  }
  Boot();
  for (const auto& keys : {kNumbersAndSwitches, kLinks}) {
    for (const PlainKey& row : keys) EXPECT_EQ(Value(row.target), row.json) << row.key;
  }
}

TEST_F(RemoteConfigTest, TheOtherKeysReachTheirManagers) {
  // The level list is read entry by entry: 3 and the padded, signed +5 are kept, while the word,
  // the blank and the numbers -1, 99 and 21 are dropped. A reward type may be given by name or by
  // number, 1 being Diamond.
  Remotes(R"({
      "ABTestGroup": "blue", "cheat_password": "doughnut", "crosspromo_showlevel": 4,
      "crosspromo_link": "https://f.example", "roadmap_level_arrange": "3,word,-1,99,, +5 ,21",
      "ad_deactive_builds_android": "1.2.0,1.3.0", "cheat_deactive_builds_android": "1.3.0",
      "lockvidBtn_enabled": [{"btnName": "dog", "leveltoActive": 6}],
      "daily_reward": [{"rewardType": "Spike", "rewardAmount": 2}, {"rewardType": 1, "rewardAmount": 9}]})");
  Boot();
  EXPECT_THAT(calls.Lines("analytics"), Contains(AllOf(HasSubstr("ab_test_group"), HasSubstr("blue"))));
  EXPECT_TRUE(DataModel::CheatPassword.Matches("doughnut"));
  EXPECT_EQ(Hub().mainPageManager->crossPromoShowLevel, 4);
  EXPECT_EQ(Hub().mainPageManager->crossPromoLink, "https://f.example");
  EXPECT_THAT(Levels().GetLevelOrder(), ElementsAre(3, 5));
  EXPECT_TRUE(Saved("IsAdDeactiveActive").Bool());
  EXPECT_TRUE(Saved("CheatPanel").Bool());
  EXPECT_EQ(Hub().GetVideoButtonState("dog").value().leveltoActive, 6);
  EXPECT_FALSE(Hub().GetVideoButtonState("tank"));
  EXPECT_THAT(Hub().DailyRewards, ElementsAre(testing::FieldsAre(RewardType::Spike, 2),
                                              testing::FieldsAre(RewardType::Diamond, 9)));
}

TEST_F(RemoteConfigTest, AbsentKeysChangeNothingButTheVersionLists) {
  for (const std::string& key : kJsonKeys) driver.Remote(key, "null");
  for (const char* key : {"amplitude_key", "amplitute_vers", "ad_starts_from"}) driver.Remote(key, "null");
  // Both flags start out true and no list is sent, so ending false shows that each start works
  // them out afresh. Tuning leaves them out for that reason.
  for (const char* target : {"IsAdDeactiveActive", "CheatPanel"}) driver.Set(target, "true");
  ExpectNothingChanges();
  EXPECT_FALSE(Saved("IsAdDeactiveActive").Bool());
  EXPECT_FALSE(Saved("CheatPanel").Bool());
  EXPECT_THAT(calls.Lines("analytics", "event"), IsEmpty());
}

TEST_F(RemoteConfigTest, MalformedKeysChangeNothing) {
  for (const PlainKey& row : kNumbersAndSwitches) driver.Remote(row.key, R"("perhaps")");
  // This is valid JSON, a string whose content is broken JSON, so the failure comes from reading
  // the text inside it.
  for (const std::string& key : kJsonKeys) driver.Remote(key, R"("[{\"unclosed")");
  // The show level is too large for 32 bits, and the level list has no usable entry, so the full
  // order of 53 stays.
  Remotes(R"({"crosspromo_showlevel": 99999999999, "roadmap_level_arrange": "x,21,-2"})");
  ExpectNothingChanges();
}

TEST_F(RemoteConfigTest, OnlyTheAnalyticsVersionListIsTrimmed) {
  // Trimmed, the second analytics entry equals 1.3.0 and analytics stays silent, even about the
  // test group. The ad list keeps its space, so " 1.3.0" does not match. The ads_time value proves
  // that the settings were read at all.
  Remotes(R"({"amplitute_vers": "1.2.0, 1.3.0", "ad_deactive_builds_android": "1.2.0, 1.3.0",
                               "ABTestGroup": "blue", "ads_time": 5})");
  Boot();
  EXPECT_THAT(calls.Lines("analytics"), IsEmpty());
  EXPECT_FALSE(Saved("IsAdDeactiveActive").Bool());
  EXPECT_EQ(Value("AdsTime"), "5");
}

TEST_F(RemoteConfigTest, APartialEconomyTakesTheRecordsDefaultsAndKeepsMissingThresholds) {
  driver.Remote("game_economy", R"({"successXPReward": 20, "rankXPTargets": [0, 10, 20]})");
  Boot();
  EXPECT_EQ(Value("SuccessGoldReward"), "100");
  EXPECT_EQ(Value("SuccessXPReward"), "20");
  // Only the first three thresholds are replaced; those from 180 on stay. The missing gold reward
  // becomes 100, not the 150 that the save holds when an economy is refused.
  EXPECT_EQ(Value("RankXPs"), "[0,10,20,180,260,400,540,720,920,1150,1450,1800,2000]");
}

TEST_F(RemoteConfigTest, AnEconomyThatWouldTakeMoneyAwayIsRefusedWhole) {
  driver.Remote("game_economy", R"({"successGoldReward": -200000, "rankXPTargets": [0, 10]})");
  Boot();
  EXPECT_EQ(Value("SuccessGoldReward"), "150");
  // The second threshold is still 40, not 10: the valid part of a refused economy is not applied
  // either.
  EXPECT_EQ(Saved("RankXPs").Dump(), "[0,40,100,180,260,400,540,720,920,1150,1450,1800,2000]");
  EXPECT_THAT(logged, Contains(AllOf(HasSubstr("game_economy"), HasSubstr("money away"))));
}

TEST_F(RemoteConfigTest, TheCaptainsPlacesAreOnlyEverClosed) {
  driver.Set("IsCaptainShowedCrimeboard", "true");
  // True does not reopen a place already shown, while false marks it as shown, as the second level
  // here. The absent road map is closed too. The parse failure is logged, yet these values still
  // reach the save.
  driver.Remote("captain_showplace", R"({"crimeboard": true, "levels": [true, false, true]})");
  Boot();
  EXPECT_TRUE(Saved("IsCaptainShowedRoadMap").Bool());
  EXPECT_TRUE(Saved("IsCaptainShowedCrimeboard").Bool());
  EXPECT_THAT(Value("IsCaptainShowedLevels"), StartsWith("[false,true,true,true,false,"));
  EXPECT_THAT(logged, Contains(HasSubstr("Failed to parse captain_showplace")));
}

/// Every key that the game reads, given a value of another shape than its own.
class AnyShapeTest : public RemoteConfigTest, public testing::WithParamInterface<std::string> {};

TEST_P(AnyShapeTest, StopsNothing) {
  std::vector<std::string> keys = kJsonKeys;
  for (const auto& rows : {kNumbersAndSwitches, kLinks}) {
    for (const PlainKey& row : rows) keys.push_back(row.key);
  }
  keys.insert(keys.end(), {"crosspromo_showlevel", "crosspromo_link", "roadmap_level_arrange",
                           "ad_deactive_builds_android", "cheat_deactive_builds_android", "ABTestGroup",
                           "amplitute_vers", "amplitude_key", "cheat_password"});
  for (const std::string& key : keys) driver.Remote(key, GetParam());
  StartAtHome();
  EnterLevel();
  EXPECT_THAT(Levels().GetLevelOrder(), SizeIs(53));
  EXPECT_THAT(Hub().DailyRewards, SizeIs(7));
}

// An object, a list, a number beyond any integer type, one below the 32-bit minimum, and a string
// with separators and a format placeholder.
INSTANTIATE_TEST_SUITE_P(Shapes, AnyShapeTest,
                         testing::Values(R"({"a": [1]})", "[1, 2]", "1e300", "-2147483649", R"("x,|{0}")"));

TEST(DailyRewardList, IsRefusedWhenTheCalendarCouldNotPayIt) {
  const auto read = [](const std::vector<int>& types) {
    // Doubled braces print as single ones, and the separator closes one object and opens the next:
    // types 0 and 1 give [{"rewardType": 0}, {"rewardType": 1}].
    const std::string json =
        fmt::format(R"([{{"rewardType": {}}}])", fmt::join(types, R"(}, {"rewardType": )"));
    return ReadDailyRewards(Record::Parse(json, "list"));
  };
  EXPECT_THAT(read({0, 1, 2, 3, 4, 5, 11}), SizeIs(7));
  EXPECT_THROW(read({11, 1, 2, 3, 4, 5, 0}), RecordError);
  // Eight entries do not line up with a seven-day week: index 6 comes round again at 6 + 8 = 14,
  // and 14 % 7 is 0, the place where type 11 is refused above.
  EXPECT_THROW(read({0, 1, 2, 3, 4, 5, 11, 0}), RecordError) << "in the second week it falls on day 1";
  EXPECT_THROW(read({12}), RecordError);
  for (const char* json : {"[]", R"([{"rewardType": "Pony"}])", "[null]", "{}"}) {
    EXPECT_THROW(ReadDailyRewards(Record::Parse(json, "list")), RecordError) << json;
  }
}

}  // namespace
}  // namespace kestrow::playtest
