/*
 * Runs the same checks on both cheat panels: how they open, what their rows write to the save, how
 * they end a level and how they wipe the save. The parameter is the panel's name, from which the
 * fixture's helpers build the names of the nodes they tap. The last test uses no fixture: it
 * scripts two runs of the whole program over one folder, to see that the save left by the first
 * can start the second.
 */
#include "debug/cheat/cheat_actions.h"
#include "engine/engine.h"
#include "play/cheat_fixture.h"
#include "progression/ranks/insignia/rank_3d_helper.h"
#include "shell/home/main_page_manager.h"

namespace kestrow::playtest {
namespace {

/// For what both panels must do alike.
class EitherCheatTest : public CheatTest, public testing::WithParamInterface<const char*> {
 protected:
  const std::string panel = GetParam();
  // Built from panel, so it must stay declared after it.
  const std::string prompt = panel + "Prompt";
};

// With the empty prefix a run is named by its test and panel, such as
// AListedVersionOpensNothing/Cheats.
INSTANTIATE_TEST_SUITE_P(, EitherCheatTest, testing::Values(kNewer, kOlder),
                         [](const auto& info) { return info.param; });

// Nine taps 0.95 seconds apart must not count as a streak, while taps 0.8 apart must: seven of
// those still show nothing, and the one after them, the eighth, brings the prompt.
TEST_P(EitherCheatTest, EightQuickTapsAndThePasswordOpenItAndTwoTapsThenReopenIt) {
  StartAtHome();
  Knock(panel, 9, 0.95f);
  Knock(panel, 7, 0.8f);
  ASSERT_FALSE(IsShown(prompt) || IsShown(panel));
  Knock(panel, 1);
  ASSERT_TRUE(IsShown(prompt));

  // One differs only in the case of a letter, the other only lacks the last character, so the
  // match has to be exact.
  for (const char* wrong : {"doughnut7", "Doughnut"}) {
    Submit(wrong);
    EXPECT_THAT(Texts(), Contains("Password Wrong"));
    ASSERT_FALSE(IsShown(panel));
    Press("PasswordInput");
  }
  driver.Type(kPassword);
  // What is typed must not be readable on the screen, nor, as checked below, in the log.
  EXPECT_THAT(Texts(), Not(Contains(HasSubstr(kPassword))));
  Press("SubmitButton");
  ASSERT_TRUE(IsShown(panel));
  EXPECT_FALSE(IsShown(prompt));
  EXPECT_THAT(Texts(), Not(Contains("Password Wrong"))) << "the old answer would cover a row";
  EXPECT_THAT(logged, Not(Contains(HasSubstr(kPassword))));

  driver.Press(Key::Back);
  // The pause of a second, longer than the 0.95 that broke the streak above, keeps this lone tap
  // from counting with the two of Reopen.
  Knock(panel, 1, 1);
  EXPECT_FALSE(IsShown(panel));
  Reopen(panel);
  EXPECT_TRUE(IsShown(panel));
}

// The running version stands last in the list, and ten taps are more than the eight that would
// otherwise do.
TEST_P(EitherCheatTest, AListedVersionOpensNothing) {
  driver.Service("device", R"({"version": "7.7.7"})");
  driver.Remote("cheat_deactive_builds_android", R"("7.7.6,7.7.7")");
  StartAtHome();
  Knock(panel, 10);
  EXPECT_FALSE(IsShown(prompt) || IsShown(panel));
}

TEST_P(EitherCheatTest, WritesWhatIsTypedAndRefusesWhatWouldBreakTheSave) {
  StartAtHome();
  Unlock(panel);
  const struct {
    const char *row, *key, *typed;
    int saved;
    std::vector<std::string> refused;
  } cases[] = {{"Level", "CurrentLevel", "41", 41, {"-1", "2147483647"}},
               {"Rank", "RankIndex", "20", 12, {"-1"}},
               {"Character", "SelectedCharacter", "16", 16, {"-1", "17"}},
               {"Dog", "SelectedDog", "9", 9, {"10"}},
               {"Car", "SelectedCar", "11", 11, {"12"}},
               {"Diamonds", "DiamondCount", "77", 77},
               {"Gold", "GoldCount", "123456", 123456},
               {"Tickets", "OwnedSkipItCount", "58", 58},
               {"Crime", "CurrentCaseUILevel", "2", 2}};
  // The save is read after the refused texts, so each of them must leave the earlier value alone.
  // For Level, 41 is applied, then -1 and 2147483647, and 41 must remain. Rank is cut to its top
  // instead: 20 is saved as 12.
  for (const auto& [row, key, typed, saved, refused] : cases) {
    Enter(row, typed);
    for (const std::string& text : refused) Enter(row, text);
    EXPECT_EQ(Saved(key).Int(), saved) << row;
  }
  const MainPageManager& page = *Hub().mainPageManager;
  EXPECT_THAT((std::array{page.diamondTxt->Text(), page.goldTxt->Text(), page.ticketTxt->Text()}),
              ElementsAre("77", "123456", "58"));
  // Character 16 and rank 12 are what the rows above saved.
  EXPECT_TRUE(page.cops[16]->Find<Rank3DHelper>()->GetItemR(12).IsActive());

  const std::vector paid{true, true, true, false, false};
  EXPECT_EQ(DataModel::CrimeBoardPayedCase.Value(), paid);
  // Crime 2 pays cases 0 to 2 of the five. Each panel records the same list under a key of its
  // own.
  EXPECT_EQ(DataManipulation::Read<std::vector<bool>>(panel == kNewer ? "OnCrimeLevelIndexChange"
                                                                      : "OnCrimeIndexChanged"),
            paid);
  // An index past the last case pays for all five.
  Enter("Crime", "9");
  EXPECT_EQ(DataModel::CrimeBoardPayedCase.Value(), std::vector(5, true));
}

TEST_P(EitherCheatTest, EndsALevelThatIsOpenAndOneThatIsNot) {
  StartAtHome();
  Unlock(panel, "ToolsTab");
  Press("LoseButton");
  driver.Until("ReplayButton");
  driver.Wait(1);
  Press("ReplayButton");  // With no level to replay yet.
  driver.Wait(2);
  ASSERT_EQ(drillCalls.size(), 1);

  // Each win moves CurrentLevel on by one. The count of drill calls is 2 after both passes, so the
  // win at home adds none.
  for (const int level : {4, 5}) {  // In that level, and then at home.
    const int gold = DataModel::GoldCount;
    Reopen(panel);
    Press("WinButton");
    driver.Until("NextButton");
    driver.Home();
    EXPECT_EQ(DataModel::CurrentLevel, level);
    EXPECT_GE(DataModel::GoldCount, gold + DataModel::SuccessGoldReward);
    EXPECT_EQ(drillCalls.size(), 2);
  }
}

TEST_P(EitherCheatTest, OpensTheAdDebuggerAndWipesTheSave) {
  driver.Set("GoldCount", "900");
  StartAtHome();
  Unlock(panel, "ToolsTab");
  Press("AdDebuggerButton");
  Press("AdDebugger/DismissButton");
  Press("WipeButton");
  EXPECT_TRUE(Engine::Current().IsQuitRequested());
  driver.Quit();
  // Looked up after the quit, so that anything saved on the way out would be caught too.
  for (const char* key : {"GoldCount", "CurrentLevel", "CharacterSelectionEnded", "CheatPassword"}) {
    EXPECT_FALSE(DataManipulation::HasKey(key)) << key;
  }
}

TEST(CheatRestartTest, TheMostExtremeValuesLeaveASaveThatStarts) {
  std::string script =
      fmt::format("remote cheat_password \"{}\"\nset CharacterSelectionEnded true\nhome\n", kPassword);
  for (int i = 0; i < 8; ++i) script += "tap OldCheatsButton\n";
  script += fmt::format("type {}\nkey enter\nwait 1\n", kPassword);
  // Written as -most - 1 because negating the lowest int directly would overflow.
  const int most = std::numeric_limits<int>::max(), least = -most - 1;
  const std::pair<const char*, int> values[] = {{"Level", cheat::CheatActions::kHighestLevel},
                                                {"Crime", most},
                                                {"Rank", most},
                                                {"Character", 16},
                                                {"Dog", 9},
                                                {"Car", 11},
                                                {"Diamonds", least},
                                                {"Gold", most},
                                                {"Tickets", most}};
  // Enter applies the row here, where the tests above press its Apply button.
  for (const auto& [row, value] : values)
    script += fmt::format("tap {}/Input\ntype {}\nkey enter\n", row, value);

  const TemporaryFolder folder;
  const ProgramRun typing = RunPlaytest(folder.Path(), script, "--scene Home");
  ASSERT_EQ(typing.exitCode, 0) << typing.log;
  // Shares the folder with the first run, and so starts from the save that it left.
  const ProgramRun restart = RunPlaytest(folder.Path(), "home\nget CurrentLevel\n");
  ASSERT_EQ(restart.exitCode, 0) << restart.log;
  EXPECT_EQ(restart.replies.back()["value"].Int(), cheat::CheatActions::kHighestLevel);
}

}  // namespace
}  // namespace kestrow::playtest
