/*
 * Plays the older and the newer cheat panel by pressing, typing and choosing in the running game,
 * then checks what reached DataModel, the level order, the recorded service calls or the screen. A
 * test first starts the game, then unlocks one of the panels, and only then can name its rows and
 * buttons. Starting a level or showing an end panel is followed by Reopen before the panel is used
 * again. Level starts and closes are read from drillCalls, which keeps their order.
 */
#include "debug/cheat/log_console.h"
#include "engine/ui/controls/toggle.h"
#include "platform/local/local_services.h"
#include "play/cheat_fixture.h"
#include "shell/flow/level.h"
#include "shell/needs/boosts.h"

namespace kestrow::playtest {
namespace {

// The success panel is still open when the fail is asked for, so two end panels compete for one
// level. Gold stays at 0 because Next was never pressed.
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

TEST_F(CheatTest, AWidgetAppliesOnceUntilItsTextChanges) {
  driver.Set("GoldCount", "30");
  StartAtHome();
  Unlock(kNewer);
  EXPECT_EQ(PartOf<InputField>("Gold").Value(), "30");
  // Text that is no whole number is not applied, so the button goes on offering Apply. An emptied
  // field reads Applied, yet the 30 stays.
  Enter("Gold", "12x");
  EXPECT_EQ(ButtonOf("Gold"), "Apply");
  Enter("Gold", "");
  EXPECT_EQ(ButtonOf("Gold"), "Applied");
  EXPECT_EQ(DataModel::GoldCount, 30);

  Enter("Gold", "50");
  EXPECT_EQ(ButtonOf("Gold"), "Applied");
  // Spending 10 of the applied 50 makes a second application visible: pressing Apply on the same
  // text must leave 40, not bring back 50.
  DataModel::GoldCount -= 10;
  Press("Gold/Apply");
  EXPECT_EQ(DataModel::GoldCount, 40);
  Enter("Gun", "11");
  // 11 is taken and 12 is refused, so the gun chosen before stays selected.
  Enter("Gun", "12");
  EXPECT_EQ(DataModel::SelectedGun, 11);

  Press("Cheats/CloseButton");
  Reopen(kNewer);
  EXPECT_EQ(PartOf<InputField>("Gold").Value(), "50") << "reopening refreshes nothing";

  Press("ToolsTab");
  // LogNoti comes twice on purpose. The second round flips its toggle back and presses Apply
  // again, and the flag must stay true.
  for (const std::string row : {"BypassNoti", "LogNoti", "LogNoti"}) {
    Press(row + "/Toggle");
    Press(row + "/Apply");
  }
  EXPECT_TRUE(DataModel::ByPassNoti && DataModel::CanLogNoti) << "a switch applies once";
}

TEST_F(CheatTest, TheNewerLoopStartsItsLevelAtOnceInPlaceOfWhatIsOpen) {
  StartAtHome();
  Unlock(kNewer, "ToolsTab");
  // The repeated level shows that choosing what is already open closes it and starts it afresh:
  // three starts with two closes between them.
  for (const char* level : {"street_patrol_car", "street_patrol_car", "border_check"}) {
    Choose("Loop", level);
    Press("Loop/Apply");
    driver.Wait(1);
    Reopen(kNewer);
  }
  EXPECT_THAT(drillCalls, ElementsAre("init Level_StreetCar", "close Level_StreetCar", "init Level_StreetCar",
                                      "close Level_StreetCar", "init Level_BorderCheck"));
  // A level left behind by the replacement would be counted here as a second one.
  EXPECT_EQ(Scenes::FindAll<ILevel>().size(), 1);
  EXPECT_THAT(Levels().GetLevelOrder(), ElementsAre(2));

  Choose("Loop", "rescue_tutorial");  // The last of the extra levels after the types.
  Press("Loop/Apply");
  driver.Wait(1);
  EXPECT_EQ(drillCalls.back(), "init RescueTutorial");
  EXPECT_THAT(Levels().GetLevelOrder(), ElementsAre(20));
}

TEST_F(CheatTest, ALevelStartedFromCharacterCreationHasItsRewardedAds) {
  Boot();
  Unlock(kNewer, "ToolsTab");
  // Checked before the level starts, so that the rewarded load found below can only come from
  // starting it.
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
  // In the older panel the choice alone narrows the order to one level. Nothing starts until
  // StartLevelButton is pressed.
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
  // Compared with the order read before the first choice, so two choices in a row must not
  // overwrite what "none" brings back.
  Choose("Loop", "none");
  EXPECT_EQ(Levels().GetLevelOrder(), order);
}

TEST_F(CheatTest, TheOlderPanelSetsAdsAndBoostsAndReadsWordsAsZero) {
  Remotes(R"({"showad_after_endgame": true})");
  // Starts from 30, so that the 0 below must come from the submitted word and not from an
  // untouched balance.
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
  // The typed 5 is not stored. Starting from 0, the same entry gives 1 and then 0, so each entry
  // flips the setting.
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
  // Without this, a placeholder in both the field and the clipboard would pass the comparison
  // above.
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
  // Drops the calls made so far, so the single schedule expected below belongs to
  // BypassNotiButton.
  calls.Forget();
  Press("BypassNotiButton");
  EXPECT_THAT(calls.Lines("notifications", "schedule"), ElementsAre(HasSubstr("Rnd_If_No_Login_5_Days")));
}

TEST_F(CheatTest, TheConsoleShowsTheEndOfTheLog) {
  StartAtHome();
  Unlock(kNewer, "ToolsTab");
  // Logged while the console is still closed: its text must include lines from before it opened.
  Log::Warning("before it opened");
  Press("Console/Toggle");
  Press("Console/Apply");
  EXPECT_THAT(Texts(), Contains("before it opened"));
  // Counts from 0, so the newest line is 149. The list must hold exactly kMostLines rows by then,
  // the oldest having made way.
  for (int i = 0; i < 150; ++i) Log::Info("line {}", i);
  driver.Wait(0.2f);
  EXPECT_THAT(Texts(), Contains("line 149"));
  EXPECT_EQ(PartOf<ScrollView>("LogConsole").content->GetNode().ChildCount(), cheat::LogConsole::kMostLines);

  EXPECT_FALSE(CanTouch("WipeButton"));
  Press("FoldButton");
  EXPECT_TRUE(CanTouch("WipeButton"));
}

TEST_F(CheatTest, GoingHomeFoldsTheConsoleAway) {
  StartAtHome();
  Unlock(kNewer, "ToolsTab");
  Press("Console/Toggle");
  Press("Console/Apply");
  driver.Home();
  EXPECT_TRUE(CanTouch("HomePage/PlayButton"));
  EXPECT_TRUE(IsShown("LogConsole")) << "folded, not closed";
}

}  // namespace
}  // namespace kestrow::playtest
