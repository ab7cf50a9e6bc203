#include "core/persistence/data_model.h"
#include "debug/cheat/cheat_actions.h"
#include "debug/cheat/cheat_manager.h"
#include "debug/cheat/log_console.h"
#include "engine/engine.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/label.h"
#include "platform/local/local_services.h"
#include "play/shell_fixture.h"
#include "progression/ranks/insignia/rank_3d_helper.h"
#include "shell/flow/level.h"
#include "shell/home/main_page_manager.h"
#include "shell/needs/boosts.h"

namespace kestrow::playtest {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr char kNewer[] = "Cheats", kOlder[] = "OldCheats";
constexpr char kPassword[] = "Doughnut7";

std::vector<std::string> Texts() {
  std::vector<std::string> texts;
  for (const ScreenItem& item : ReadScreen()) texts.push_back(item.text);
  return texts;
}

bool IsShown(const std::string& name) { return Scenes::FindNamed(name) != nullptr; }

template <class T>
T& PartOf(const std::string& row) {
  return *Scenes::FindNamed("CheatCanvas")->FindNamed(row, Among::Active)->Find<T>();
}

class CheatTest : public ShellFixture {
 protected:
  CheatTest() {
    driver.Remote("cheat_password", fmt::format(R"("{}")", kPassword));
    DataModel::IsCaptainShowedLevels = std::vector(kLevelTypeCount, true);
  }

  void Knock(const std::string& panel, int taps, float pause = 0.1f) {
    for (int i = 0; i < taps; ++i) {
      driver.Tap(panel + "Button");
      driver.Wait(pause);
    }
  }

  void Press(const std::string& name) {
    driver.Tap(name);
    driver.Wait(0.5f);
  }

  void Submit(std::string_view password) {
    driver.Type(password);
    driver.Press(Key::Enter);
    driver.Wait(1);
  }

  void Unlock(const std::string& panel, const std::string& tab = "SaveTab") {
    Knock(panel, 8);
    Submit(kPassword);
    Press(tab);
  }

  void Reopen(const std::string& panel) {
    Knock(panel, 2);
    driver.Wait(1);
  }

  void Fill(const std::string& row, const std::string& text) {
    driver.Tap(row + "/Input");
    driver.Press(Key::End);
    for (auto left = PartOf<InputField>(row).Value().size(); left > 0; --left) driver.Press(Key::Backspace);
    driver.Type(text);
  }

  void Enter(const std::string& row, const std::string& text) {
    Fill(row, text);
    Press(row + "/Apply");
  }

  void Choose(const std::string& row, const std::string& option) {
    const std::vector<std::string>& options = PartOf<Dropdown>(row).Options();
    const std::string name = fmt::format("Option{}", std::ranges::find(options, option) - options.begin());
    Press(row + "/Dropdown");
    PartOf<ScrollView>(row).CenterOn(RectOf(*Scenes::FindNamed(name)));
    Press(name);
  }

  static std::string ButtonOf(const std::string& row) {
    return PartOf<cheat::ApplyElement>(row).buttonTxt->Text();
  }
};

/// For what both panels must do alike.
class EitherCheatTest : public CheatTest, public testing::WithParamInterface<const char*> {
 protected:
  const std::string panel = GetParam();
  const std::string prompt = panel + "Prompt";
};

INSTANTIATE_TEST_SUITE_P(, EitherCheatTest, testing::Values(kNewer, kOlder),
                         [](const auto& info) { return info.param; });

TEST_P(EitherCheatTest, EightQuickTapsAndThePasswordOpenItAndTwoTapsThenReopenIt) {
  StartAtHome();
  Knock(panel, 9, 0.95f);
  Knock(panel, 7, 0.8f);
  ASSERT_FALSE(IsShown(prompt) || IsShown(panel));
  Knock(panel, 1);
  ASSERT_TRUE(IsShown(prompt));

  for (const char* wrong : {"doughnut7", "Doughnut"}) {
    Submit(wrong);
    EXPECT_THAT(Texts(), Contains("Password Wrong"));
    ASSERT_FALSE(IsShown(panel));
    Press("PasswordInput");
  }
  driver.Type(kPassword);
  EXPECT_THAT(Texts(), Not(Contains(HasSubstr(kPassword))));
  Press("SubmitButton");
  ASSERT_TRUE(IsShown(panel));
  EXPECT_FALSE(IsShown(prompt));
  EXPECT_THAT(logged, Not(Contains(HasSubstr(kPassword))));

  driver.Press(Key::Back);
  Knock(panel, 1, 1);
  EXPECT_FALSE(IsShown(panel));
  Reopen(panel);
  EXPECT_TRUE(IsShown(panel));
}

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
  for (const auto& [row, key, typed, saved, refused] : cases) {
    Enter(row, typed);
    for (const std::string& text : refused) Enter(row, text);
    EXPECT_EQ(Saved(key).Int(), saved) << row;
  }
  const MainPageManager& page = *Hub().mainPageManager;
  EXPECT_THAT((std::array{page.diamondTxt->Text(), page.goldTxt->Text(), page.ticketTxt->Text()}),
              ElementsAre("77", "123456", "58"));
  EXPECT_TRUE(page.cops[16]->Find<Rank3DHelper>()->GetItemR(12).IsActive());

  const std::vector paid{true, true, true, false, false};
  EXPECT_EQ(DataModel::CrimeBoardPayedCase.Value(), paid);
  EXPECT_EQ(DataManipulation::Read<std::vector<bool>>(panel == kNewer ? "OnCrimeLevelIndexChange"
                                                                      : "OnCrimeIndexChanged"),
            paid);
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

TEST_F(CheatTest, AFailOverTheSuccessPanelLeavesTheHomePageItsButtons) {
  StartAtHome();
  Unlock(kOlder, "ToolsTab");
  Press("WinButton");
  driver.Until("NextButton");
  Reopen(kOlder);
  Press("LoseButton");
  driver.Home();
  EXPECT_TRUE(CanTouch("HomePage/PlayButton"));
  EXPECT_EQ(DataModel::GoldCount, 0);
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
  for (const char* key : {"GoldCount", "CurrentLevel", "CharacterSelectionEnded", "CheatPassword"}) {
    EXPECT_FALSE(DataManipulation::HasKey(key)) << key;
  }
}

TEST_F(CheatTest, AWidgetAppliesOnceUntilItsTextChanges) {
  driver.Set("GoldCount", "30");
  StartAtHome();
  Unlock(kNewer);
  EXPECT_EQ(PartOf<InputField>("Gold").Value(), "30");
  Enter("Gold", "12x");
  EXPECT_EQ(ButtonOf("Gold"), "Apply");
  Enter("Gold", "");
  EXPECT_EQ(ButtonOf("Gold"), "Applied");
  EXPECT_EQ(DataModel::GoldCount, 30);

  Enter("Gold", "50");
  EXPECT_EQ(ButtonOf("Gold"), "Applied");
  DataModel::GoldCount -= 10;
  Press("Gold/Apply");
  EXPECT_EQ(DataModel::GoldCount, 40);
  Enter("Gun", "11");
  Enter("Gun", "12");
  EXPECT_EQ(DataModel::SelectedGun, 11);

  Press("Cheats/CloseButton");
  Reopen(kNewer);
  EXPECT_EQ(PartOf<InputField>("Gold").Value(), "50") << "reopening refreshes nothing";

  Press("ToolsTab");
  for (const std::string row : {"BypassNoti", "LogNoti", "LogNoti"}) {
    Press(row + "/Toggle");
    Press(row + "/Apply");
  }
  EXPECT_TRUE(DataModel::ByPassNoti && DataModel::CanLogNoti) << "a switch applies once";
}

TEST_F(CheatTest, TheNewerLoopStartsItsLevelAtOnceInPlaceOfWhatIsOpen) {
  StartAtHome();
  Unlock(kNewer, "ToolsTab");
  for (const char* level : {"street_patrol_car", "street_patrol_car", "border_check"}) {
    Choose("Loop", level);
    Press("Loop/Apply");
    driver.Wait(1);
    Reopen(kNewer);
  }
  EXPECT_THAT(drillCalls, ElementsAre("init Level_StreetCar", "close Level_StreetCar", "init Level_StreetCar",
                                      "close Level_StreetCar", "init Level_BorderCheck"));
  EXPECT_EQ(Scenes::FindAll<ILevel>().size(), 1);
  EXPECT_THAT(Levels().GetLevelOrder(), ElementsAre(2));

  Levels().levelNames[3].name = "Level_Unbuilt";
  Choose("Loop", "airport_alcohol");
  Press("Loop/Apply");
  EXPECT_EQ(drillCalls.size(), 5);
  EXPECT_TRUE(IsShown(kNewer));
}

TEST_F(CheatTest, ALevelStartedFromCharacterCreationHasItsRewardedAds) {
  Boot();
  Unlock(kNewer, "ToolsTab");
  ASSERT_THAT(calls.Names("ads", "load"), Not(Contains("rewarded")));
  Press("Loop/Apply");
  EXPECT_EQ(drillCalls.size(), 1);
  EXPECT_THAT(calls.Names("ads", "load"), Contains("rewarded"));
}

TEST_F(CheatTest, TheOlderLoopWaitsForPlayAndNoneRestoresTheOrder) {
  StartAtHome();
  const std::vector<int> order = Levels().GetLevelOrder();
  Unlock(kOlder, "ToolsTab");
  Choose("Loop", "airport_baggage");
  EXPECT_THAT(Levels().GetLevelOrder(), ElementsAre(13));
  Choose("Loop", "border_check");
  EXPECT_TRUE(drillCalls.empty());

  Press("LoseButton");
  Reopen(kOlder);
  Press("StartLevelButton");
  driver.Wait(1);
  EXPECT_THAT(drillCalls, ElementsAre("init Level_BorderCheck"));
  EXPECT_FALSE(IsShown("ReplayButton")) << "the fail panel makes way";

  Reopen(kOlder);
  Choose("Loop", "none");
  EXPECT_EQ(Levels().GetLevelOrder(), order);
}

TEST_F(CheatTest, TheOlderPanelSetsAdsAndBoostsAndReadsWordsAsZero) {
  Remotes(R"({"showad_after_endgame": true})");
  driver.Set("GoldCount", "30");
  StartAtHome();
  Unlock(kOlder);
  Fill("Gold", "lots");
  Submit("");
  EXPECT_EQ(DataModel::GoldCount, 0);

  Press("ToolsTab");
  EXPECT_TRUE(PartOf<Toggle>("EndGameAd").Value());
  Press("EndGameAd/Toggle");
  EXPECT_FALSE(DataModel::IsAfterEndGameAdActive);
  DataModel::InLevelAds = 0;
  for (const int flipped : {1, 0}) {
    Enter("InLevelAds", "5");
    EXPECT_EQ(DataModel::InLevelAds, flipped);
  }
  Enter("Section1", "25");
  EXPECT_EQ(DataModel::Section1LevelCount, 25);
  Press("CoinBoostCheat");
  EXPECT_THAT((std::array{IBoosts::current->CoinMultiplier(), IBoosts::current->ExpMultiplier()}),
              ElementsAre(2, 1));
  Press("ExpBoostCheat");
  EXPECT_EQ(IBoosts::current->ExpMultiplier(), 2);
  Press("Console/Toggle");
  EXPECT_TRUE(IsShown("LogConsole"));
}

TEST_F(CheatTest, CopiesTheTokenSwitchesTheSandboxAndSendsANotification) {
  driver.Service("notifications", R"({"permission": "Authorized"})");
  StartAtHome();
  Unlock(kNewer, "ToolsTab");
  Press("Token/Apply");
  EXPECT_EQ(Platform::Current().local->device.Clipboard(), PartOf<InputField>("Token").Value());
  EXPECT_NE(Platform::Current().local->device.Clipboard(), "NOT FETCHED YET!");
  EXPECT_EQ(ButtonOf("Token"), "Copied");

  Press("SandboxButton");
  EXPECT_TRUE(DataModel::IsSandboxForAppsflyer);
  EXPECT_THAT(Texts(), Contains("Appsflyer Sandbox: True"));

  Choose("Trigger", "If No Login 5 Days");
  Press("Trigger/Apply");
  DataModel::CanLogNoti = true;
  Press("CheckNotiButton");
  EXPECT_THAT(logged, Contains(HasSubstr("Noti Success: kestrow-Rnd_If_No_Login_5_Days")));
  calls.Forget();
  Press("BypassNotiButton");
  EXPECT_THAT(calls.Lines("notifications", "schedule"), ElementsAre(HasSubstr("Rnd_If_No_Login_5_Days")));
}

TEST_F(CheatTest, TheConsoleShowsTheEndOfTheLog) {
  StartAtHome();
  Unlock(kNewer, "ToolsTab");
  Log::Warning("before it opened");
  Press("Console/Toggle");
  Press("Console/Apply");
  EXPECT_THAT(Texts(), Contains("before it opened"));
  for (int i = 0; i < 150; ++i) Log::Info("line {}", i);
  driver.Wait(0.2f);
  EXPECT_THAT(Texts(), Contains("line 149"));
  EXPECT_EQ(PartOf<ScrollView>("LogConsole").content->GetNode().ChildCount(), cheat::LogConsole::kMostLines);

  EXPECT_FALSE(CanTouch("WipeButton"));
  Press("FoldButton");
  EXPECT_TRUE(CanTouch("WipeButton"));
}

TEST(CheatRestartTest, TheMostExtremeValuesLeaveASaveThatStarts) {
  std::string script =
      fmt::format("remote cheat_password \"{}\"\nset CharacterSelectionEnded true\nhome\n", kPassword);
  for (int i = 0; i < 8; ++i) script += "tap OldCheatsButton\n";
  script += fmt::format("type {}\nkey enter\nwait 1\n", kPassword);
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
  for (const auto& [row, value] : values)
    script += fmt::format("tap {}/Input\ntype {}\nkey enter\n", row, value);

  const TemporaryFolder folder;
  const ProgramRun typing = RunPlaytest(folder.Path(), script, "--scene Home");
  ASSERT_EQ(typing.exitCode, 0) << typing.log;
  const ProgramRun restart = RunPlaytest(folder.Path(), "home\nget CurrentLevel\n");
  ASSERT_EQ(restart.exitCode, 0) << restart.log;
  EXPECT_EQ(restart.replies.back()["value"].Int(), cheat::CheatActions::kHighestLevel);
}

}  // namespace
}  // namespace kestrow::playtest
