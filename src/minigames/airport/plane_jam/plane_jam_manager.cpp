#include "minigames/airport/plane_jam/plane_jam_manager.h"

#include "core/persistence/data_model.h"
#include "core/persistence/side_models.h"
#include "core/util/device/haptics.h"
#include "core/util/sound/sound_manager.h"
#include "services/analytics/event_catalogue.h"
#include "services/analytics/user_properties.h"
#include "shell/flow/game_manager.h"
#include "shell/flow/level_manager.h"

namespace kestrow::PlaneJam {
namespace {

using BombUIDataModel::BusCurrentMissionIndex;

report::SideGame ThisPlay() {
  return {.name = "plane_jam",
          .id = LevelManager::instance->LoadedLevel().id,
          .missionIndex = BusCurrentMissionIndex,
          .seconds = LevelManager::GetLevelTime()};
}

void CountPlayTime() {
  DataModel::PlaneJamLevelTime += LevelManager::GetLevelTime();
  report::Update(report::Property::PlaneJamTotalTime);
}

}  // namespace

int PlaneJamManager::LevelOfMission(int mission, int levelCount) {
  if (mission >= levelCount && levelCount >= 2) return 1 + (mission - levelCount) % (levelCount - 1);
  return std::max(mission, 0) % levelCount;
}

void PlaneJamManager::OnLevelInit() {
  report::SideGameStart(ThisPlay());
  levelID = LevelOfMission(BusCurrentMissionIndex, static_cast<int>(LevelData.size()));
  isDecided_ = firstTouch = false;
  firstLevelTutorial = levelID == 0 && !DataModel::FtuePlaneTutorial;
  if (firstLevelTutorial) uiManager->TapToStart(false);
  uiManager->CheckButtons(/*isUndoButton=*/true);
  uiManager->CheckButtons(/*isUndoButton=*/false);
  manPool->CreatePool();
  levelManager->InitLevel(levelID);
}

bool PlaneJamManager::Decide(bool isWin) {
  if (std::exchange(isDecided_, true)) return false;
  GetLevel().moveController->isLevelActive = false;
  report::SideGameEnd(ThisPlay(), isWin ? report::SideGameResult::Win : report::SideGameResult::Lose);
  ended.Fire(isWin);
  return true;
}

void PlaneJamManager::Win() {
  if (!Decide(true)) return;
  SoundManager::Play(WhichSound::Success3);
  // This side game pays double.
  GameManager::instance->ShowOperationSuccessPanel(/*isShooting=*/false, /*successPercentage=*/2,
                                                   /*showDelay=*/0);
  CountPlayTime();
  ++BusCurrentMissionIndex;
  Helper::Vibrate(VibrationType::Success);
}

void PlaneJamManager::Lose() {
  if (!Decide(false)) return;
  CountPlayTime();
  GameManager::instance->ShowOperationFailPanel(/*isShooting=*/false, /*showDelay=*/3);
  Helper::Vibrate(VibrationType::Fail);
}

}  // namespace kestrow::PlaneJam
