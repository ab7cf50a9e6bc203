/*
 * Registers a drill under the name of each scene in the level tables, and of the Tribune one, so
 * that the shell can open and close levels that have no play in them. The helpers then set the
 * saved state, tap, and wait for the shell to arrive where a test can go on.
 */
#include "play/shell_fixture.h"

#include "app/catalogue_entry.h"
#include "engine/render/camera.h"
#include "shell/flow/level.h"
#include "shell/flow/transition.h"

namespace kestrow::playtest {
namespace {

class Drill final : public Component, public ILevel {
 public:
  explicit Drill(std::vector<std::string>& told) : told_(told) {}

  Node& levelObj() override { return GetNode(); }
  void OnLevelInit() override { told_.push_back("init " + GetNode().GetScene().Name()); }
  void OnLevelClose() override { told_.push_back("close " + GetNode().GetScene().Name()); }

 private:
  std::vector<std::string>& told_;
};

std::vector<LevelScene> EveryLevelScene() {
  LevelManager tables;
  FillSceneTables(tables);
  std::vector<LevelScene> all{{std::string(SceneNameOf(SideGame::Tribune))}};
  for (const auto& table : {tables.levelNames, tables.catchLevelNames, tables.operationLevelNames}) {
    all.insert(all.end(), table.begin(), table.end());
  }
  return all;
}

}  // namespace

ShellFixture::ShellFixture() {
  driver.Set("BoostRvPhaseUnlocked", "true");
  driver.Service("ads", R"({"auto": "finish"})");
  driver.Remote("roadmap_level_arrange", "null");  // The level manager's own order, which its tests count on.
  for (const LevelScene& level : EveryLevelScene()) {
    ForgetBot(level.name);
    // The builder captures the fixture, and the drills write to its drillCalls by reference, so
    // neither may be used once the fixture is gone.
    Scenes::Register(level.name, [this](Scene& scene) {
      Node& root = scene.AddRoot("Drill").SetActive(false);
      root.Add<Drill>(drillCalls);
      root.Add<Camera>();
    });
  }
}

void ShellFixture::Remotes(std::string_view json) {
  // Dump gives the value as JSON text, so the number 5 is passed on as 5, while a string keeps its
  // quotes.
  for (const auto& [key, value] : Record::Parse(json, "remote").Fields()) driver.Remote(key, value.Dump());
}

void ShellFixture::Boot() {
  ASSERT_TRUE(driver.WaitFor([] { return GameManager::instance && !Scenes::FindNamed("TitleCard"); }, 5));
}

void ShellFixture::StartAtHome(int currentLevel) {
  driver.Set("CurrentLevel", std::to_string(currentLevel));
  driver.Set("CharacterSelectionEnded", "true");
  driver.Home();
}

void ShellFixture::EnterLevel() {
  driver.Tap("PlayButton");
  AwaitCurtain();
  ASSERT_TRUE(Levels().IsLevelPlaying());
}

void ShellFixture::AwaitCurtain() {
  // The curtain must be seen down first: waiting only for its absence could succeed at once,
  // before it had begun to fall.
  ASSERT_TRUE(driver.WaitFor([] { return Transition::Instance()->onTransition; }, 2));
  ASSERT_TRUE(driver.WaitFor([] { return !Transition::Instance()->onTransition; }, 2));
}

}  // namespace kestrow::playtest
