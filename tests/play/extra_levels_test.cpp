// The scenes after the level types in the table of main levels, which testers reach through the cheat
// panel's loop and remote orders, in both scene sets: each loads as a main level, and only the chases
// count a level passed.

#include "core/persistence/data_model.h"
#include "play/play_fixture.h"
#include "shell/flow/level_manager.h"
#include "shell/flow/level_types.h"

namespace kestrow::playtest {
namespace {

// One row drives both routes: `option` picks the scene in the cheat panel's loop, `level` is sent
// as a number in the remote order, and `scene` is the name that must load either way.
struct Extra {
  ExtraLevel level;
  std::string option;  ///< In the loop.
  std::string scene;
  bool passesALevel;
};
void PrintTo(const Extra& extra, std::ostream* out) { *out << extra.option; }

class ExtraLevelTest : public PlayFixture,
                       public testing::WithParamInterface<std::tuple<Extra, bool, SceneSet>> {
 protected:
  // The `driver` member's initialiser runs before this body, so these values reach a game that is
  // already launched. The saved level of 3 is the base for the count checked at the end of the
  // test.
  ExtraLevelTest() {
    driver.Service("ads", R"({"auto": "finish"})");
    driver.Remote("race_showlevel", "999");
    driver.Set("CharacterSelectionEnded", "true");
    driver.Set("CurrentLevel", "3");
  }

  static const Extra& Level() { return std::get<0>(GetParam()); }
  static bool FromTheLoop() { return std::get<1>(GetParam()); }

  Driver& driver = Launch("", 1, std::get<2>(GetParam()));
};

TEST_P(ExtraLevelTest, LoadsAsAMainLevelAndPassesOneOnlyIfAChase) {
  if (FromTheLoop()) {
    driver.Remote("cheat_password", fmt::format(R"("{}")", kLoopPassword));
    driver.Home();
    LoopFromTheCheatPanel(Level().option);
  } else {
    // The inner quotes are part of the value: a level whose number is 7 is sent as "7", a JSON
    // string and not a bare number.
    driver.Remote("roadmap_level_arrange", fmt::format(R"("{}")", static_cast<int>(Level().level)));
    driver.Home();
    driver.Tap("PlayButton");
  }
  // An assertion rather than an expectation, since the checks below read the loaded level and mean
  // nothing until one is playing.
  ASSERT_TRUE(driver.WaitFor([] { return LevelManager::instance->IsLevelPlaying(); }, 10));
  EXPECT_EQ(LevelManager::instance->LoadedLevel().name, Level().scene);
  EXPECT_EQ(LevelManager::instance->LoadedGameType(), "normal");
  driver.Play(Goal::Win);
  driver.Home();
  // From the saved 3, a won chase must give 4, while the rescue and bomb scenes must leave 3
  // although they are won too.
  EXPECT_EQ(Saved("CurrentLevel").Int(), Level().passesALevel ? 4 : 3);
  // The order must hold this one level and nothing else, whichever route led to it.
  EXPECT_THAT(LevelManager::instance->GetLevelOrder(), ElementsAre(static_cast<int>(Level().level)));
}

// Seven scenes by two routes by two scene sets make 28 tests.
INSTANTIATE_TEST_SUITE_P(
    Extras, ExtraLevelTest,
    testing::Combine(
        testing::Values(Extra{ExtraLevel::CarRush, "car_rush", "Chase_CarRush", true},
                        Extra{ExtraLevel::Tank, "tank", "Chase_Tank", true},
                        Extra{ExtraLevel::Helicopter, "helicopter", "Chase_Heli", true},
                        Extra{ExtraLevel::Motorbike, "motorbike", "Chase_Moto", true},
                        Extra{ExtraLevel::RescueShooter, "rescue_shooter", "RescueShooter", false},
                        Extra{ExtraLevel::BombDefuse, "bomb_defuse", "BombDefuse", false},
                        Extra{ExtraLevel::RescueTutorial, "rescue_tutorial", "RescueTutorial", false}),
        testing::Bool(), testing::Values(SceneSet::First, SceneSet::Second)),
    [](const auto& info) {
      // Builds names such as tank_FromTheLoop or tank_FromARemoteOrder_InTheSecondSet. Each part
      // of the parameter has to show in the name, because GoogleTest requires the names within a
      // suite to be unique.
      return std::get<0>(info.param).option +
             (std::get<1>(info.param) ? "_FromTheLoop" : "_FromARemoteOrder") +
             (std::get<2>(info.param) == SceneSet::First ? "" : "_InTheSecondSet");
    });

}  // namespace
}  // namespace kestrow::playtest
