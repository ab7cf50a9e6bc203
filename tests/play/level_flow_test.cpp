/*
 * Follows a level from the home page through the curtain, the end panels and the way back, and
 * checks what is saved, reported and opened on the road. Tests start at home with a chosen level
 * index, drive the hub, the transition and the level manager, and then compare drillCalls, which
 * lists scenes opened and closed in order, with the analytics events and the save. Fakes stand in
 * for the side game's ladder and the calendar, so a test can count how often the shell opens them.
 * The end of a level is reported at once while its panel and progress wait for a delay, so many
 * checks depend on when they are made.
 */
#include "core/persistence/data_model.h"
#include "engine/frame/time.h"
#include "minigames/common/level/level_skeleton.h"
#include "play/shell_fixture.h"
#include "shell/flow/button_colors.h"
#include "shell/flow/transition.h"
#include "shell/home/back_button_handler.h"
#include "shell/home/main_page_manager.h"
#include "shell/home/overlays/main_page_organizator.h"
#include "shell/needs/calendar.h"
#include "shell/needs/ladders.h"
#include "shell/roadmap/roadmap_view.h"

namespace kestrow::playtest {
namespace {

using testing::SizeIs;
using LoadType = Transition::LoadType;
using RewardType = DailyReward::RewardType;

// Stands in for a side game's ladder: it is never shown and has nothing to claim attention, and it
// counts how often the shell opens it.
struct FakeLadder : Component, IMissionLadder {
  bool State() const override { return false; }
  void OpenLadder() override { ++opened; }
  bool IsShown() const override { return false; }
  void ButtonCheck() override {}
  int opened = 0;
};

struct FakeCalendar : Component, ICalendar {
  void OnOpenDailyAttendance() override {
    ++opened;
    // Reports the popup as ended straight away, since no real calendar is there for a player to
    // close; the home page would otherwise go on waiting for it.
    MainPageOrganizator::Instance()->OnActivePopupEnded();
  }
  int opened = 0;
};

class LevelFlowTest : public ShellFixture {
 protected:
  LevelFlowTest() { DataModel::IsCaptainShowedLevels = std::vector(kLevelTypeCount, true); }

  void Cross(LoadType type) {
    Transition::Instance()->Show(type);
    AwaitCurtain();
  }

  FakeLadder& EnterBoardingPuzzle() {
    StartAtHome();
    FakeLadder& ladder = Hub().GetNode().Add<FakeLadder>();
    // The hub exists only once the game is at home, and the ladder has to be registered before the
    // side game is closed, because closing is what opens it. The hub's node owns the component, so
    // the returned reference lives as long as that node.
    IMissionLadder::Of(SideGame::BoardingPuzzle) = ladder;
    Cross(LoadType::OperationBomb);
    return ladder;
  }

  void WinALevel() {
    EnterLevel();
    Hub().ShowSuccessPanel(1, 0);
    driver.Home();
  }
};

TEST_F(LevelFlowTest, AWinIsReportedAtOnceAndPassesTheLevelAfterItsDelay) {
  // Index 55 is two past a full round of 53, so the level comes from the third entry of the order.
  // Reports count from 1 and therefore say 56.
  StartAtHome(53 + 2);
  EnterLevel();
  EXPECT_THAT(drillCalls, ElementsAre("init Level_AirportBaggage")) << "the order goes round again";
  EXPECT_FALSE(CanTouch("PlayButton"));
  driver.AdvanceClock(95);
  Time::SetScale(0.5f);

  Hub().ShowSuccessPanel(1, 0.5f);
  EXPECT_THAT(Reported("LevelEnd"),
              ElementsAre(AllOf(HasSubstr("level_number=56"), HasSubstr("level_time=95"),
                                HasSubstr("result='win'"))));
  // At half speed the delay of 0.5 lasts a whole second, so after 0.9 the win is reported but the
  // level is not yet passed.
  driver.Wait(0.9f);
  EXPECT_EQ(Saved("CurrentLevel").Int(), 55);
  driver.Until("NextButton");
  EXPECT_EQ(Saved("CurrentLevel").Int(), 56);
  EXPECT_EQ(Saved("BaseLevelTime").Int(), 95);
  // The slow motion set above must not last into the panel.
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(drillCalls.back(), "close Level_AirportBaggage");
  EXPECT_FALSE(Scenes::Named("Level_AirportBaggage"));

  driver.Home();
  EXPECT_EQ(Levels().game_context, LevelManager::kAtHome);
  EXPECT_TRUE(RoadmapView::Instance()->canvasObj->IsActive()) << "the roadmap is back";
}

TEST_F(LevelFlowTest, ANewPlayerMeetsNoInterstitialInHisFirstThreeLevels) {
  StartAtHome(1);  // The second level: the first is the tutorial's.
  for (int level = 1; level < 3; ++level) {
    driver.AdvanceClock(60);  // Well past the gap between two interstitials.
    WinALevel();
  }
  EXPECT_THAT(calls.Names("ads", "show"), Not(Contains("interstitial")));
  driver.AdvanceClock(60);
  // This win is at index 3, the fourth level. The clock moved on by the same 60 seconds before
  // each earlier win, so the level alone explains why an interstitial comes now.
  WinALevel();
  EXPECT_THAT(calls.Names("ads", "show"), Contains("interstitial"));
}

TEST_F(LevelFlowTest, TheLaterOfTwoEndsOpensItsPanel) {
  StartAtHome();
  EnterLevel();
  Hub().ShowSuccessPanel(1, 1);
  // The failure is announced second and with the longer delay. Level 3 staying in the save shows
  // that the success, due first, was dropped along with its progress, though both ends were
  // reported when they were called.
  Hub().ShowFailPanel(2, true);
  driver.Until("ReplayButton");
  EXPECT_EQ(Saved("CurrentLevel").Int(), 3);
  EXPECT_THAT(Reported("LevelEnd"), SizeIs(2));
}

TEST_F(LevelFlowTest, AReplayOpensTheSameSceneUnreportedAndSkipsTheWayHomeOnce) {
  StartAtHome();
  int waysHome = 0;
  // Listening from before the level is entered means that a way home fired during the replay would
  // be counted as well.
  Transition::Instance()->onUnload.Add([&] { ++waysHome; });
  EnterLevel();
  Hub().ShowFailPanel(0, true);
  driver.Until("ReplayButton");
  driver.Tap("ReplayButton");
  AwaitCurtain();
  EXPECT_THAT(drillCalls,
              ElementsAre("init Level_DogDetection", "close Level_DogDetection", "init Level_DogDetection"));
  EXPECT_THAT(Reported("LevelStart"), SizeIs(1));
  EXPECT_FALSE(Transition::Instance()->isFromReplay)
      << "the midpoint came, though the level was ready before it";
  EXPECT_FALSE(CanTouch("PlayButton"));
  EXPECT_EQ(waysHome, 0);

  // A second end follows the replay because a replay mark left standing would swallow this real
  // way home too.
  Hub().ShowSuccessPanel(1, 0);
  driver.Home();
  EXPECT_EQ(waysHome, 1);
}

TEST_F(LevelFlowTest, TheCurtainBlocksTouchesAndIsGoneInTime) {
  StartAtHome();
  int midpoints = 0;
  const double start = Time::Now();
  Transition::Instance()->Show(LoadType::Show, [&] { ++midpoints; });
  EXPECT_FALSE(CanTouch("PlayButton"));
  AwaitCurtain();
  // The time is taken from the call to Show until the curtain is gone, with the midpoint's
  // callback inside it.
  EXPECT_LT(Time::Now() - start, 0.55);
  EXPECT_EQ(midpoints, 1);
  EXPECT_THAT(drillCalls, IsEmpty());
}

TEST_F(LevelFlowTest, AChaseTakesTheMainLevelsPlace) {
  StartAtHome();
  EnterLevel();
  // The main level is still open here, so it has to close before the chase opens. The list below
  // fixes that order.
  Levels().SetCatchLevelData(7, true);
  Cross(LoadType::Catch);
  EXPECT_THAT(drillCalls, ElementsAre("init Level_DogDetection", "close Level_DogDetection",
                                      "init " + Levels().catchLevelNames[0].name));
  EXPECT_THAT(Reported("LevelStart").back(), HasSubstr("game_mode='catch'"));
}

TEST_F(LevelFlowTest, ClosingASideGameReturnsToItsLadder) {
  // The saved index counts from 0, so mission 4 is reported as level 5.
  driver.Set("BusCurrentMissionIndex", "4");
  const FakeLadder& ladder = EnterBoardingPuzzle();
  driver.Tap("CloseOperationButton");
  EXPECT_THAT(drillCalls, ElementsAre("init bus_puzzle", "close bus_puzzle"));
  EXPECT_EQ(ladder.opened, 1);
  EXPECT_EQ(Levels().game_context, LevelManager::kAtHome);
  EXPECT_THAT(Reported("LevelStart"), IsEmpty());
  EXPECT_THAT(Reported("LevelEnd"),
              ElementsAre(AllOf(HasSubstr("level_number=5"), HasSubstr("back_button"))));
  driver.Until("PlayButton", 1);
  driver.Wait(1);
  const MainPageManager& page = *Hub().mainPageManager;
  // The page's floating objects must be back at their resting height after the visit. An animation
  // that started from a shifted position would leave them off it.
  EXPECT_FLOAT_EQ(page.objsToLevitate[0]->LocalPosition().y, page.objToYs[0]);
}

TEST_F(LevelFlowTest, BackCannotCloseASideGameThatIsStillLoading) {
  StartAtHome();
  // The back press is handed over as the curtain's midpoint callback, so it arrives while the
  // scene is still loading. The close button afterwards shows that the refusal was not permanent.
  Transition::Instance()->Show(LoadType::OperationBomb, AndroidBackButtonHandler::HandleBackPress);
  AwaitCurtain();
  EXPECT_TRUE(Levels().IsLevelPlaying());
  driver.Tap("CloseOperationButton");
  EXPECT_THAT(drillCalls, ElementsAre("init bus_puzzle", "close bus_puzzle"));
}

TEST_F(LevelFlowTest, ADecidedSideGameCannotBeClosedAndPassesNoLevel) {
  const FakeLadder& ladder = EnterBoardingPuzzle();
  Hub().ShowOperationSuccessPanel(false, 1, 1);
  // The end is already decided and its panel is on the way, so closing now would give the same
  // game a second ending.
  driver.Tap("CloseOperationButton");
  EXPECT_TRUE(Levels().IsLevelPlaying());
  driver.Home();
  // One more unload after the way home must do nothing: the scene has closed once and the ladder
  // has opened once.
  Levels().UnloadLevel();
  EXPECT_THAT(drillCalls, ElementsAre("init bus_puzzle", "close bus_puzzle"));
  EXPECT_EQ(ladder.opened, 1);
  EXPECT_EQ(Saved("CurrentLevel").Int(), 3);
  EXPECT_THAT(Reported("LevelEnd"), IsEmpty());
}

// Every row of the tables has a scene, so the order keeps what it is given: a row without one is a fault of
// the tables, and its level fails where the frame loop reports it.
TEST_F(LevelFlowTest, AnOrderThatNamesAMissingSceneKeepsItAndFailsLoudly) {
  StartAtHome();
  Levels().levelNames[1].name = "Unbuilt";
  Levels().LoadLevelsFromFirebase("20,21,1");
  // Number 21 is dropped from the order while 1 stays, although its scene is missing. Index 3 in
  // an order of two comes round to the second entry, so Play asks for the renamed row.
  EXPECT_THAT(Levels().GetLevelOrder(), ElementsAre(20, 1));
  driver.Tap("PlayButton");
  driver.Wait(1);
  ExpectCaughtException();
  EXPECT_THAT(drillCalls, IsEmpty());
}

TEST_F(LevelFlowTest, TheFirstWinsBringTheirOverlaysOnce) {
  driver.Set("EnteredChaseLevel", "true");
  StartAtHome(0);
  FakeCalendar& calendar = Hub().GetNode().Add<FakeCalendar>();
  ICalendar::current = calendar;

  // The first win brings the roadmap's tutorial alone. The calendar and the request for
  // notifications wait for the second, so a new player does not meet them all together.
  WinALevel();
  EXPECT_TRUE(Saved("RoadMapTutorialShowed").Bool());
  EXPECT_EQ(calendar.opened, 0);
  EXPECT_THAT(calls.Lines("notifications"), testing::Not(Contains(HasSubstr("request"))));

  WinALevel();
  EXPECT_EQ(calendar.opened, 1);
  EXPECT_THAT(calls.Lines("notifications"), Contains(HasSubstr("request")));
  EXPECT_FALSE(Saved("QuestTutorialShowed").Bool());
  for (const char* step : {"mainmenu_rank_tutorial", "level_2_start"}) {
    // Contains with Times(1) asks for exactly one match, so a step repeated on the second return
    // home would fail.
    EXPECT_THAT(Reported("FTUE"), Contains(HasSubstr(step)).Times(1));
  }

  driver.Set("CurrentLevel", "10");
  WinALevel();
  EXPECT_TRUE(Saved("QuestTutorialShowed").Bool());
}

TEST_F(LevelFlowTest, OnlyToolsHaveFreeUses) {
  StartAtHome();
  for (const RewardType type : {RewardType::Tazer, RewardType::Gold, RewardType::Gorvath}) {
    GameManager::SetButtonState(type, true);
    EXPECT_EQ(GameManager::GetButtonState(type), type == RewardType::Tazer);
  }
  // The rejected kinds must leave no trace: of the nine saved entries just the second, the tool's,
  // is set.
  EXPECT_EQ(driver.Get("VideoButtonFreeStates"), "[false,true,false,false,false,false,false,false,false]");
  // A level reads and spends it through the kit, and so through the shell's door.
  EXPECT_TRUE(LevelSkeleton::GetButtonState(RewardType::Tazer));
  LevelSkeleton::SetButtonState(RewardType::Tazer, false);
  EXPECT_FALSE(GameManager::GetButtonState(RewardType::Tazer));
}

TEST_F(LevelFlowTest, TabsWithSomethingAffordableAreMarked) {
  StartAtHome(5);
  // Four plain nodes replace the hub's own marks, so their order and number are known to the
  // strings compared below.
  Hub().availableSkinTabMark.clear();
  for (int tab = 0; tab < 4; ++tab) Hub().availableSkinTabMark.push_back(Hub().GetNode().AddChild("Mark"));
  const auto marks = [] {
    // CheckSkinsAvailable has to run first because it also switches the marks that the loop reads.
    // A result of any:!.!! means that something can be bought in every tab but the second.
    std::string shown = Hub().CheckSkinsAvailable() ? "any:" : "none:";
    for (const Handle<Node>& mark : Hub().availableSkinTabMark) shown += mark->IsActiveSelf() ? "!" : ".";
    return shown;
  };
  EXPECT_EQ(marks(), "none:....");
  driver.Set("GoldCount", "1300");
  EXPECT_EQ(marks(), "any:!.!!");
  EXPECT_TRUE(Hub().availableSkinMark->IsActiveSelf());
  // The gold is unchanged, so the second tab's mark comes from the level alone.
  driver.Set("CurrentLevel", "9");
  EXPECT_EQ(marks(), "any:!!!!");
}

TEST(ButtonColorsTest, EachNameGivesItsToneAndAnyOtherGreen) {
  const std::pair<std::string_view, kit::Tone> named[] = {{"green", kit::kGreen},   {"blue", kit::kBlue},
                                                          {"purple", kit::kPurple}, {"yellow", kit::kGold},
                                                          {"red", kit::kRed},       {"orange", kit::kGreen}};
  for (const auto& [name, tone] : named) EXPECT_EQ(ConvertStrToColorSprite(name), tone) << name;
}

TEST_F(LevelFlowTest, CommunityLinksOpenOnlyWebAddresses) {
  Remotes(R"({"link_discord": "file:///etc/passwd", "link_tiktok": "https://t.example"})");
  StartAtHome();
  GameManager::Button_Discord();
  GameManager::Button_Tiktok();
  // Both buttons were pressed, but the link with the file scheme never reaches the device.
  EXPECT_THAT(calls.Names("device", "open_link"), ElementsAre("https://t.example"));
  EXPECT_TRUE(Saved("TiktokLinkClicked").Bool());
}

}  // namespace
}  // namespace kestrow::playtest
