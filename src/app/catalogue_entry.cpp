#include "app/catalogue_entry.h"

#include "core/events/quor_bus.h"
#include "core/persistence/data_model.h"
#include "engine/scene/scenes.h"
#include "minigames/action/bomb_defuse/staging/bomb_scene.h"
#include "minigames/action/rescue/staging/rescue_scene.h"
#include "shell/flow/level_manager.h"

namespace kestrow {
namespace {

// A scene's id in analytics is its place in these tables, taken together and counted from 1. The tribune's,
// 21, is the level manager's own.

constexpr std::array<std::string_view, kLevelTypeCount> kMainLevels = {
    "Level_StreetPeople", "Level_Pullover",    "Level_BorderCheck", "Level_AirportAlcohol", "Level_StreetCar",
    "Level_XrayBody",     "Level_XrayBaggage", "Level_ReadPlate",   "Level_CarCops",        "Level_Pasaport",
    "Level_DogDetection", "Level_PlaneHijack", "Level_PlanePark",   "Level_AirportBaggage"};
/// The chase offer always opens the last, whose scene goes by `ChaseLevelIndex`.
constexpr std::array<std::string_view, 3> kChases = {"Chase_Moto", "Chase_Heli", "Chase_Road"};
/// After the level types. Each reports the id that it has in the other tables, and the two chases that are
/// in none the next ones free.
constexpr std::array<std::string_view, kMainSceneCount - kLevelTypeCount> kExtraLevels = {
    "Chase_CarRush",
    "Chase_Tank",
    kChases[1],
    kChases[0],
    Rescue::kRescueSceneName,
    BombDefuseLevel::kBombDefuseScene,
    Rescue::kRescueTutorialSceneName};
constexpr std::array kPuzzles = {SceneNameOf(SideGame::SeatPuzzle), SceneNameOf(SideGame::BoardingPuzzle)};
/// The operations that no ladder opens, each with the id that it reports: the rescue shooter takes the one
/// free between the puzzles and the tribune, its practice stand the one after the tribune, and the bomb
/// defuse the next.
constexpr std::array<std::pair<std::string_view, int>, 3> kOperations = {
    {{Rescue::kRescueSceneName, 20},
     {Rescue::kRescueTutorialSceneName, 22},
     {BombDefuseLevel::kBombDefuseScene, 23}}};

LevelManager& Levels() { return *LevelManager::instance; }

void OpenMainLevel(int slot) {
  Levels().SetLevelOrder({slot});
  Levels().LoadLevel();
}

/// As everyone has who comes to a chase or a side game in the usual way. It would be played there otherwise.
void HearFirstIntro() { DataModel::IsCaptainShowedLevels.Set(0, true); }

void OpenSideGame(SideGame game) {
  HearFirstIntro();
  QuorBus::Publish(MenuEvents::HIDE_MAINMENU);
  if (game == SideGame::Tribune) return Levels().LoadOperationTribune();
  Levels().LoadOperationLevel(game == SideGame::SeatPuzzle);
}

/// The id of the scene of that name in the table of chases or of operations, if either has it.
std::optional<int> KnownId(const LevelManager& levels, std::string_view name) {
  for (const std::vector<LevelScene>* table : {&levels.catchLevelNames, &levels.operationLevelNames}) {
    const auto row = std::ranges::find(*table, name, &LevelScene::name);
    if (row != table->end()) return row->id;
  }
  return std::nullopt;
}

}  // namespace

CatalogueEntry MainLevel(LevelShowItem type, SceneBuilder build) {
  const int slot = static_cast<int>(type);
  return {std::string(kMainLevels.at(slot)), std::move(build), [slot] { OpenMainLevel(slot); }};
}

CatalogueEntry ExtraMainLevel(ExtraLevel level, SceneBuilder build) {
  const int slot = static_cast<int>(level);
  return {std::string(kExtraLevels.at(slot - kLevelTypeCount)), std::move(build), [slot] {
            HearFirstIntro();
            OpenMainLevel(slot);
          }};
}

CatalogueEntry SideGameLevel(SideGame game, SceneBuilder build) {
  return {std::string(SceneNameOf(game)), std::move(build), [game] { OpenSideGame(game); }};
}

CatalogueEntry OperationLevel(std::string name, SceneBuilder build, bool isShooting) {
  return {name, std::move(build), [name, isShooting] {
            HearFirstIntro();
            QuorBus::Publish(MenuEvents::HIDE_MAINMENU);
            Levels().LoadOperationScene(name, isShooting);
          }};
}

CatalogueEntry ChaseLevel(int slot, SceneBuilder build) {
  return {std::string(kChases.at(slot)), std::move(build), [slot] { OpenChase(slot); }};
}

CatalogueEntry PrototypeScene(std::string name, SceneBuilder build) {
  return {name, std::move(build), [name] {
            QuorBus::Publish(MenuEvents::HIDE_MAINMENU);
            Levels().CloseAfterEnter();
            Scenes::Load(name);
          }};
}

void OpenChase(int slot) {
  HearFirstIntro();
  QuorBus::Publish(MenuEvents::HIDE_MAINMENU);
  Levels().CloseAfterEnter();
  Levels().SetCatchLevelData(slot, false);
  Levels().LoadCatchLevel();
}

void FillSceneTables(LevelManager& levels) {
  int id = 0;
  for (const std::string_view name : kMainLevels) levels.levelNames.push_back({std::string(name), ++id});
  for (const std::string_view name : kChases) levels.catchLevelNames.push_back({std::string(name), ++id});
  for (const std::string_view name : kPuzzles)
    levels.operationLevelNames.push_back({std::string(name), ++id});
  for (const auto& [name, operationId] : kOperations)
    levels.operationLevelNames.push_back({std::string(name), operationId});

  int nextFree = std::ranges::max(levels.operationLevelNames, {}, &LevelScene::id).id;
  for (const std::string_view name : kExtraLevels) {
    const std::optional<int> known = KnownId(levels, name);
    levels.levelNames.push_back({std::string(name), known ? *known : ++nextFree});
  }
}

}  // namespace kestrow
