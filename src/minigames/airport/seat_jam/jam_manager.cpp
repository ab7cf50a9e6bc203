#include "minigames/airport/seat_jam/jam_manager.h"

#include "core/persistence/data_model.h"
#include "core/persistence/side_models.h"
#include "minigames/airport/seat_jam/jam_events.h"
#include "services/analytics/event_catalogue.h"
#include "services/analytics/user_properties.h"
#include "shell/flow/game_manager.h"
#include "shell/flow/level_manager.h"

namespace kestrow::AirportJam {
namespace {

using ShooterUIDataModel::StadCurrentMissionIndex;

report::SideGame ThisPlay() {
  return {.name = "seat_jam",
          .id = LevelManager::instance->LoadedLevel().id,
          .missionIndex = StadCurrentMissionIndex,
          .isSeatJam = true,
          .seconds = LevelManager::GetLevelTime()};
}

void ReportEnd(report::SideGameResult result) {
  report::SideGameEnd(ThisPlay(), result);
  DataModel::SeatJamLevelTime += LevelManager::GetLevelTime();
  report::Update(report::Property::SeatJamTotalTime);
}

}  // namespace

void AirportJamManager::OnEnable() {
  Hub::OnFail.Add(*this, &AirportJamManager::LevelFail);
  Hub::OnSucces.Add(*this, &AirportJamManager::LevelSucces);
  Hub::OnLevelReset.Add(*this, &AirportJamManager::OnLevelInit);
}

void AirportJamManager::OnDisable() { Hub::Leave(*this); }

void AirportJamManager::OnLevelInit() {
  if (!std::exchange(isStadiumJamInit_, true)) poolManager->Init();
  report::SideGameStart(ThisPlay());
  selectiveManager->Reset();
  levelManager->InitLevel(StadCurrentMissionIndex);
  uiManager->Init(StadCurrentMissionIndex);
}

void AirportJamManager::OnLevelClose() {
  selectiveManager->Reset();
  uiManager->DeInit();
  levelManager->DeactiveLevels();
}

void AirportJamManager::SetCamera(float ortho) const {
  levelCamera->orthographicSize = detectionCamera->orthographicSize = ortho;
}

// Every win pays in full, however many moves it took.
void AirportJamManager::LevelSucces() {
  ReportEnd(report::SideGameResult::Win);
  GameManager::instance->ShowOperationSuccessPanel(/*isShooting=*/true, /*successPercentage=*/1,
                                                   /*showDelay=*/1);
  ++StadCurrentMissionIndex;
}

void AirportJamManager::LevelFail() {
  ReportEnd(report::SideGameResult::Lost);
  GameManager::instance->ShowOperationFailPanel(/*isShooting=*/true, /*showDelay=*/2);
}

}  // namespace kestrow::AirportJam
