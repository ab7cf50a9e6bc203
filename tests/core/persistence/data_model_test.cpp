/*
 * Checks the game's saved fields as a whole: their keys, their defaults, and how they load, refuse
 * bad values and are reached by name. The first touch of a field builds its schema, which
 * validates the save and then writes defaults, so tests prepare the store or the clock before that
 * touch. Reopen starts a new run on the same folder. Values pass in and out by name as JSON
 * through saved_values.
 */
#include "core/persistence/data_model.h"

#include <map>
#include <string>
#include <vector>

#include "core/persistence/saved_values.h"
#include "core/persistence/side_models.h"
#include "engine/base/fatal_error.h"
#include "support/game/platform_fixture.h"

namespace kestrow {
namespace {

using testing::HasSubstr;

class DataModelTest : public PlatformFixture {
 protected:
  void Set(std::string_view key, std::string_view json) {
    saved_values::Set(key, Record::Parse(json, "value"));
  }
};

TEST_F(DataModelTest, EveryFieldHasAKeyOfItsOwnAndReadsBackInTheNextRun) {
  std::map<std::string, std::string> defaults;
  for (const Schema* schema : Schema::All()) {
    for (const SavedField* field : schema->Fields()) {
      // The password cannot be read by name, so it is left out here and counted by the + 1 below.
      // Two fields sharing a key would fall into one map entry and make the total too small.
      if (field != &DataModel::CheatPassword) defaults[field->Key()] = saved_values::Get(field->Key());
    }
  }
  EXPECT_EQ(defaults.size() + 1, 206u + 27u);
  for (const auto& [key, json] : defaults) Set(key, json);
  // Moves the clock on, so that a date rebuilt from its default instead of being read from the
  // save would differ.
  DeviceClock().Advance(TimeSpan::FromDays(3));
  Reopen();
  for (const auto& [key, json] : defaults) EXPECT_EQ(saved_values::Get(key), json) << key;
}

// A record of each committed state is taken from inside the flush, which comes before the field's cache
// takes the value: it must read what was committed, or a lone write is recorded as the value it replaced.
TEST_F(DataModelTest, AValueReadInsideItsOwnFlushIsTheOneCommitted) {
  const auto keys = {"HasTakenDailyReward", "GoldCount", "InventoryStates"};
  for (const char* key : keys) saved_values::Get(key);  // Their schemas built, which writes defaults.
  std::vector<std::string> committed;
  Store().WatchFlushes([&] {
    for (const char* key : keys) committed.push_back(saved_values::Get(key));
  });
  DataModel::HasTakenDailyReward = false;
  DataModel::GoldCount = 70;
  Store().WatchFlushes(nullptr);
  // Two assignments, two flushes, three keys read in each. Element 0 is the first key during the
  // first flush, and element 4 is GoldCount during the second.
  ASSERT_EQ(committed.size(), 6u);
  EXPECT_EQ(committed[0], "false");
  EXPECT_EQ(committed[4], "70");
  EXPECT_EQ(committed[5], saved_values::Get("InventoryStates"));
}

TEST_F(DataModelTest, TheFirstTouchBuildsOneSchemaAndFixesItsDatesInLocalTime) {
  // 22:00 UTC with an offset of three hours is 1:00 AM on the next day, the local time that the
  // date defaults start from. DailyActionTookTime lies one day before it, less 15 seconds.
  DeviceClock().SetUtc({2025, 3, 7, 22, 0, 0});
  DeviceClock().zoneOffset = TimeSpan::FromHours(3);
  EXPECT_FALSE(Store().HasKey("GoldCount"));

  DataModel::GoldCount += 150;
  EXPECT_EQ(Store().GetInt("GoldCount"), 150);
  EXPECT_EQ(Store().GetString("QuestDailyTimer"), "3/8/2025 1:00:00 AM");
  EXPECT_EQ(Store().GetString("DailyActionTookTime"), "3/7/2025 1:00:15 AM");
  EXPECT_EQ(DeviceClock().Now() - DataModel::DailyRewardTimer, TimeSpan::FromDays(1));
  // RankXPs is an array, and building the schema does not write the default of an array.
  EXPECT_FALSE(Store().HasKey("RankXPs") || Store().HasKey("RaceIndex"));
}

TEST_F(DataModelTest, AValueThatDoesNotParseEndsStartUpWithTheSaveAsItWas) {
  Store().Set("BotAimValues", "1,2|x");
  Reopen();
  const auto before = platform->files.Read("save.db");
  EXPECT_THAT([] { DataModel::GoldCount.Value(); },
              testing::ThrowsMessage<FatalError>(
                  AllOf(HasSubstr("BotAimValues"), HasSubstr(Store().File().string()))));
  // Closes the store before the file is compared, so that anything written on shutdown would show
  // as well.
  platform.reset();
  EXPECT_TRUE(DataFolder(folder.Path()).Read("save.db") == before);
}

TEST_F(DataModelTest, AnImpossibleIndexOrLevelEndsStartUpWithTheSaveAsItWas) {
  // Several of these lie one step outside the range: character 17, avatar 35, frame 11, rank 13
  // and YouIndex 5 are refused, while the second list accepts 16, 34, 10, 12 and 4.
  const std::pair<const char*, int> impossible[] = {
      {"CurrentLevel", -1},      {"CurrentLevel", INT_MIN},
      {"CurrentLevel", INT_MAX}, {"SelectedCharacter", -1},
      {"SelectedCharacter", 17}, {"SelectedDog", 10},
      {"SelectedCar", 12},       {"SelectedGun", -1},
      {"AvatarIndex", 9999},     {"AvatarIndex", 35},
      {"FrameIndex", -7},        {"FrameIndex", 11},
      {"RankIndex", 13},         {"DailyRewardWillGivenRewardID", -8},
      {"StandartQuest_1", -1},   {"StandartQuest_2", INT_MAX},
      {"VipQuest_1", -3},        {"QuestWeekCounter", 0},
      {"YouIndex", 5},           {"YouIndex", -1},
      {"RaceIndex", -2}};
  for (const auto& [key, value] : impossible) {
    Store().Set(key, value);
    Reopen();
    // GoldCount itself is sound; touching it is enough to have the other keys checked.
    EXPECT_THAT([] { DataModel::GoldCount.Value(); },
                testing::ThrowsMessage<FatalError>(AllOf(HasSubstr(fmt::format("\"{}\" is {},", key, value)),
                                                         HasSubstr(Store().File().string()))));
    EXPECT_FALSE(Store().HasKey("GoldCount")) << "nothing is written, as for a value that does not parse";
    Store().DeleteKey(key);
  }
  // These load together in one run, since a single refused value would throw.
  for (const auto& [key, value] : {std::pair{"CurrentLevel", 1'000'000'000},
                                   {"SelectedCharacter", 16},
                                   {"AvatarIndex", 34},
                                   {"FrameIndex", 10},
                                   {"RankIndex", 12},
                                   {"StandartQuest_1", 1'000'000'000},
                                   {"QuestWeekCounter", 1},
                                   {"YouIndex", 4},
                                   {"RaceIndex", 1'000'000'000}}) {
    Store().Set(key, value);
  }
  Reopen();
  EXPECT_EQ(DataModel::CurrentLevel, 1'000'000'000) << "the highest values that can be reached still load";
}

TEST_F(DataModelTest, TheCheatPasswordIsKeptOnlyAsASaltedHash) {
  EXPECT_FALSE(DataModel::CheatPassword.Matches(""));
  EXPECT_THAT(Store().GetString("CheatPassword"), testing::StartsWith("$argon2")) << "the default too";
  DataModel::CheatPassword = "Open Sesame";
  const std::string firstHash = Store().GetString("CheatPassword");
  DataModel::CheatPassword = "Open Sesame";
  // The same password gives another hash, because a new salt is drawn for each assignment.
  EXPECT_NE(Store().GetString("CheatPassword"), firstHash);

  Reopen();
  EXPECT_TRUE(DataModel::CheatPassword.Matches("Open Sesame"));
  EXPECT_FALSE(DataModel::CheatPassword.Matches("open sesame"));
  // The stored hash is not accepted in place of the password.
  EXPECT_FALSE(DataModel::CheatPassword.Matches(Store().GetString("CheatPassword")));
  EXPECT_EQ(platform->files.Read("save.db")->find("Sesame"), std::string::npos);
  EXPECT_THROW(saved_values::Get("CheatPassword"), std::invalid_argument);
}

TEST_F(DataModelTest, AReplacedArrayUsesTheOtherKeyUntilTheNextRun) {
  // The replacement brings its own key, so the write below goes to "Other". The next run builds
  // the field with its usual key, where nothing was stored, and gets the default of five false
  // values.
  DataModel::CrimeBoardPayedCase.ReplaceWith(QuorBoolArray({true, false}, "Other"));
  DataModel::CrimeBoardPayedCase.Set(1, true);
  EXPECT_EQ(Store().GetString("Other"), "1,1");
  Reopen();
  EXPECT_EQ(DataModel::CrimeBoardPayedCase.Value(), std::vector<bool>(5));
}

TEST_F(DataModelTest, TribuneRewardsHoldAtTheEndsOfTheirTables) {
  using namespace TribuneUIDataModel;
  // Missions before the first get the first reward and those past the end the last one. An empty
  // table falls back to 50.
  EXPECT_EQ(GetCoinRewardForMission(-3), 100);
  EXPECT_EQ(GetCoinRewardForMission(2), 130);
  EXPECT_EQ(GetCoinRewardForMission(25), 300);
  TribuneBadgeRewards = std::vector<int>();
  EXPECT_EQ(GetBadgeRewardForMission(0), 50);
}

TEST_F(DataModelTest, APresetIsLoadedLikeAnEarlierRunsValue) {
  // Presets are converted to the type of their field before any schema exists: AdsTime becomes a
  // float, and the time with an offset becomes 08:05:09 UTC. The short RankXPs keeps its 5 and is
  // filled up from the defaults, so elements 1 and 12 add up to 5 + 2000.
  Set("XP", "5000000000");
  Set("AdsTime", "12");
  Set("RankXPs", "[0, 5]");
  Set("CoinBoostEndUtc", R"("2025-03-01T11:05:09+03:00")");
  Set("CheatPassword", R"("preset")");
  EXPECT_FALSE(DataModel::schema.IsBuilt()) << "a later change of the clock must still count";
  EXPECT_EQ(*Store().Find("AdsTime"), StoredValue(12.0f));
  EXPECT_EQ(DataModel::XP.Value(), 5'000'000'000);
  EXPECT_EQ(DataModel::RankXPs[1] + DataModel::RankXPs[12], 2005);
  EXPECT_EQ(saved_values::Get("CoinBoostEndUtc"), R"("2025-03-01T08:05:09")");
  EXPECT_TRUE(DataModel::CheatPassword.Matches("preset"));
}

TEST_F(DataModelTest, SettingByNameReachesLiveFieldsAndRefusesTheWrongType) {
  DataModel::GoldCount = 1;
  Set("GoldCount", "7");
  Set("InventoryStates", "[[false, true]]");
  // Each refused value leaves the field as it was, which the two checks after these lines confirm.
  EXPECT_THROW(Set("GoldCount", "true"), RecordError);
  EXPECT_THROW(Set("InventoryStates", "[[true], []]"), RecordError);
  EXPECT_THROW(Set("LastLevelTime", R"("soon")"), RecordError);
  EXPECT_EQ(DataModel::GoldCount.Value(), 7);
  EXPECT_TRUE(DataModel::InventoryStates[0][1]);

  // Reading this key is refused until it has a value. Setting it works, but a text is turned down
  // and the stored 2 stays.
  EXPECT_THROW(saved_values::Get("adladder_CurrentIndex"), std::invalid_argument);
  Set("adladder_CurrentIndex", "2");
  EXPECT_THROW(Set("adladder_CurrentIndex", R"("two")"), RecordError);
  EXPECT_EQ(Store().GetInt("adladder_CurrentIndex"), 2);
}

}  // namespace
}  // namespace kestrow
