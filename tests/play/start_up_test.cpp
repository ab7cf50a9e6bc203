/*
 * Runs the game from its start under different saved values and service answers, and checks which
 * screen comes first and what was reported and loaded on the way. A test prepares its conditions,
 * lets the start run, and has FirstScreen finish it and name the result. What is saved or replaced
 * has to be in place before the start reaches the step that reads it.
 */
#include "engine/frame/time.h"
#include "engine/render/renderer.h"
#include "engine/ui/controls/slider.h"
#include "play/shell_fixture.h"
#include "shell/creation/character_selection.h"
#include "shell/needs/league.h"
#include "shell/needs/quests.h"
#include "shell/network/internet_checker.h"

namespace kestrow::playtest {
namespace {

class StartUpTest : public ShellFixture {
 protected:
  std::string FirstScreen() {
    Boot();
    // Gives the first screen half a second to settle. Creation is asked about before a running
    // level, and the play button last, so "nothing" means that none of the three was found.
    driver.Wait(0.5f);
    if (Scenes::Find<CharacterSelection>()) return "creation";
    if (Levels().IsLevelPlaying()) return "level";
    return CanTouch("PlayButton") ? "home" : "nothing";
  }

  static bool ShowsNoInternet() { return Scenes::Find<InternetChecker>()->NoInternetPanel->IsActive(); }
  std::vector<std::string> RewardedLoads() {
    // Loads of other ad formats are dropped, so the tests count rewarded ones alone.
    std::vector<std::string> loads = calls.Names("ads", "load");
    std::erase_if(loads, [](const std::string& format) { return format != "rewarded"; });
    return loads;
  }
  /// The steps of the way to the first screen that went out, in order.
  std::vector<std::string> BootstrapSteps() {
    std::vector<std::string> steps;
    for (const std::string& line : Reported("Bootstrap")) {
      // 21 is the length of the searched text including its opening quote, so `name` is where the
      // value starts and the next quote ends it. Each line is expected to hold this key.
      const size_t name = line.find("bootstrap_step_name='") + 21;
      steps.push_back(line.substr(name, line.find('\'', name) - name));
    }
    return steps;
  }
};

TEST_F(StartUpTest, ANewPlayerCreatesAnOfficerWithinTwoAndAHalfSeconds) {
  float highestOnTheBar = 0;
  // The condition also measures: at each poll it keeps the highest value seen on either bar, which
  // could not be read once those scenes have gone.
  driver.WaitFor(
      [&] {
        const Scene* boot = Scenes::Named("Boot");
        if (boot) highestOnTheBar = std::max(highestOnTheBar, boot->Top().Find<Slider>()->Value());
        if (Node* splash = Scenes::FindNamed("Splash"); splash && splash->Find<Slider>()) {
          highestOnTheBar = std::max(highestOnTheBar, splash->Find<Slider>()->Value());
        }
        return Scenes::Find<CharacterSelection>() && !Scenes::FindNamed("TitleCard");
      },
      5);
  // Read before FirstScreen, whose own half second would otherwise count against the limit.
  EXPECT_LE(Time::Now(TimeBase::Real), 2.5);
  EXPECT_FLOAT_EQ(highestOnTheBar, 0.6f) << "in the boot scene and on the splash that follows it";
  EXPECT_EQ(FirstScreen(), "creation");
  EXPECT_THAT(BootstrapSteps(),
              ElementsAre("intiliaze_sdk", "get_sdk_config", "pass_to_menu", "pass_menu_completed"));
  EXPECT_FALSE(CanTouch("PlayButton"));
  // A new player loads no rewarded ad on the way, whereas the two starts below that skip creation
  // load one each.
  EXPECT_THAT(RewardedLoads(), IsEmpty());
  EXPECT_EQ(Saved("TotalSessionCount").Int(), 1);
  EXPECT_THAT(Reported("SessionStart"), testing::SizeIs(1));
}

TEST_F(StartUpTest, APlayerWhoQuitInTheFirstLevelStartsInIt) {
  // With this flag set and no level number saved, the start leads into the street level. The next
  // test saves a level number and lands at home.
  driver.Set("CharacterSelectionEnded", "true");
  EXPECT_EQ(FirstScreen(), "level");
  EXPECT_THAT(BootstrapSteps(),
              ElementsAre("intiliaze_sdk", "get_sdk_config", "pass_to_menu", "pass_menu_completed"));
  EXPECT_THAT(drillCalls, ElementsAre("init Level_StreetPeople"));
  EXPECT_THAT(Reported("LevelStart"), ElementsAre(HasSubstr("level_time=0)")));
  EXPECT_THAT(RewardedLoads(), testing::SizeIs(1));
}

TEST_F(StartUpTest, AReturningPlayerStartsAtHome) {
  driver.Set("CurrentLevel", "1");
  EXPECT_EQ(FirstScreen(), "home");
  // The home layout reports the last step as it first shows, before the menu is reached.
  EXPECT_THAT(BootstrapSteps(),
              ElementsAre("intiliaze_sdk", "get_sdk_config", "pass_menu_completed", "pass_to_menu"));
  EXPECT_THAT(RewardedLoads(), testing::SizeIs(1));
  EXPECT_EQ(Renderer::Current().quality, Quality::High);
  EXPECT_THAT(logged, testing::Each(testing::Not(HasSubstr("Failed"))));
}

TEST_F(StartUpTest, APlayerWhoHasChosenAChaseCountsAsReturning) {
  // This flag alone leads home, without a saved CurrentLevel. The small memory turns the quality
  // to Low, where the test above finds High.
  driver.Set("EnteredChaseLevel", "true");
  driver.Service("device", R"({"memory_mb": 2048})");
  EXPECT_EQ(FirstScreen(), "home");
  EXPECT_EQ(Renderer::Current().quality, Quality::Low);
}

TEST_F(StartUpTest, TheBootSceneWaitsForTheNetwork) {
  driver.Service("device", R"({"reachable": false})");
  // Longer than the 2.5 s allowed for a whole start, so the missing game manager is due to the
  // network and not to slowness.
  driver.Wait(4);
  EXPECT_FALSE(GameManager::instance);
  EXPECT_TRUE(ShowsNoInternet());
  driver.Service("device", R"({"reachable": true})");
  EXPECT_EQ(FirstScreen(), "creation");
}

TEST_F(StartUpTest, AThrottledFetchKeepsTheSplashAndSaysWhy) {
  driver.Service("remote_config", R"({"fetch": "throttled"})");
  driver.Wait(10);
  EXPECT_TRUE(Scenes::FindNamed("TitleCard"));
  EXPECT_TRUE(ShowsNoInternet());
  EXPECT_FALSE(Scenes::Find<CharacterSelection>());
}

// Throws from its start hook, standing in for a feature that breaks during the start.
struct BrokenLeague : Component, ILeague {
  void OnGameINIT() override { throw std::runtime_error("the table is torn"); }
};

// Counts its starts and ignores the rest, so `inits` shows whether the start went on past the
// failure.
struct CountingQuests : Component, IQuests {
  void Init() override { ++inits; }
  void LogQuest(QuestEnum) override {}
  void Button_OnQuestPanel(bool) override {}
  int inits = 0;
};

TEST_F(StartUpTest, AFeatureThatFailsToStartStopsNoOther) {
  driver.WaitFor([] { return GameManager::instance.Get(); }, 5);
  ILeague::current = Hub().GetNode().Add<BrokenLeague>();
  CountingQuests& quests = Hub().GetNode().Add<CountingQuests>();
  IQuests::current = quests;
  EXPECT_EQ(FirstScreen(), "creation");
  EXPECT_THAT(logged, Contains(HasSubstr("the table is torn")));
  EXPECT_EQ(quests.inits, 1);
}

}  // namespace
}  // namespace kestrow::playtest
