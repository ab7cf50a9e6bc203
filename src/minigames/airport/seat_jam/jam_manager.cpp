/*
 * Runs a play from start to end: OnLevelInit readies the pool, the selection, the mission and the
 * UI in turn, and the hub's success and failure events end the play through `level_`. The reset
 * event leads back to OnLevelInit, so that set-up has to bear repeating.
 */
#include "minigames/airport/seat_jam/jam_manager.h"

#include "minigames/airport/seat_jam/jam_events.h"

namespace kestrow::AirportJam {

void AirportJamManager::OnEnable() {
  Hub::OnFail.Add(*this, &AirportJamManager::LevelFail);
  Hub::OnSucces.Add(*this, &AirportJamManager::LevelSucces);
  Hub::OnLevelReset.Add(*this, &AirportJamManager::OnLevelInit);
}

void AirportJamManager::OnDisable() { Hub::Leave(*this); }

void AirportJamManager::OnLevelInit() {
  // The exchange yields the old value, so only the first call fills the pool and a restart reuses
  // its objects.
  if (!std::exchange(isStadiumJamInit_, true)) settings.poolManager->Init();
  level_.Begin();
  settings.selectiveManager->Reset();
  settings.levelManager->InitLevel(level_.VariantIndexAmong(settings.levelManager->GetLevelCount()));
  settings.uiManager->Init(level_.CounterValue());
}

void AirportJamManager::OnLevelClose() {
  settings.selectiveManager->Reset();
  settings.uiManager->DeInit();
  settings.levelManager->DeactiveLevels();
}

void AirportJamManager::SetCamera(float ortho) const {
  settings.levelCamera->orthographicSize = settings.detectionCamera->orthographicSize = ortho;
}

// Every win pays in full, however many moves it took: the score that the puzzle offers goes unused.
void AirportJamManager::LevelSucces() { level_.End(true); }

void AirportJamManager::LevelFail() { level_.End(false); }

}  // namespace kestrow::AirportJam
