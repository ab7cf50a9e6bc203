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
constexpr std::array kPuzzles = {SceneNameOf(SideGame::SeatPuzzle), SceneNameOf(SideGame::BoardingPuzzle)};
/// The operations that no ladder opens, each with the id that it reports: the rescue shooter takes the one
/// free between the puzzles and the tribune, its practice stand the one after the tribune, and the bomb
/// defuse the next.
constexpr std::array<std::pair<std::string_view, int>, 3> kOperations = {
    {{Rescue::kRescueSceneName, 20},
     {Rescue::kRescueTutorialSceneName, 22},
     {BombDefuseLevel::kBombDefuseScene, 23}}};

LevelManager& Levels() { return *LevelManager::instance; }

void OpenMainLevel(LevelShowItem type) {
  Levels().SetLevelOrder({static_cast<int>(type)});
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

}  // namespace

CatalogueEntry MainLevel(LevelShowItem type, SceneBuilder build) {
  return {std::string(kMainLevels.at(static_cast<int>(type))), std::move(build),
          [type] { OpenMainLevel(type); }};
}

CatalogueEntry SideGameLevel(SideGame game, SceneBuilder build) {
  return {std::string(SceneNameOf(game)), std::move(build), [game] { OpenSideGame(game); }};
}

CatalogueEntry OperationLevel(std::string name, SceneBuilder build) {
  return {name, std::move(build), [name] {
            HearFirstIntro();
            QuorBus::Publish(MenuEvents::HIDE_MAINMENU);
            Levels().LoadOperationScene(name);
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
}

}  // namespace kestrow
