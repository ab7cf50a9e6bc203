/*
 * Opens and closes the parking level around its saved counter. Opening begins the skeleton, shows
 * the layout at the counter, readies marshal, screen and plane, then starts the sound routine.
 * Closing undoes this and clears `playBG`, which that routine reads between repeats.
 */
#include "minigames/border/plane_park/parking_level_controller.h"

#include "core/util/sound/sound_manager.h"
#include "minigames/border/plane_park/park_controller_man.h"
#include "minigames/border/plane_park/parking_level_ui.h"
#include "minigames/border/plane_park/parking_plane_controller.h"

namespace kestrow::PlanePark {
namespace {

constexpr float kEngineVolume = 0.1f;

}  // namespace

void ParkingLevelController::OnLevelInit() {
  level_.Begin();
  const int shown = LayoutIndex();
  for (int i = 0; i < GetLevelCount(); ++i) settings.levels[i]->SetActive(i == shown);
  settings.parkController->OnLevelInit();
  settings.uiCont->Init();
  settings.planeController->Init();
  playBG = true;
  StartRoutine(BackgroundSound());
}

void ParkingLevelController::OnLevelClose() {
  settings.parkController->OnLevelReset();
  settings.uiCont->DeInit();
  settings.planeController->DeInit();
  for (const Handle<Node>& layout : settings.levels) layout->SetActive(false);
  playBG = false;
  soundLengt = 0;
  level_.Close();
}

Routine ParkingLevelController::BackgroundSound() {
  do {
    soundLengt = 0;
    SoundManager::Play(WhichSound::FlightSound, kEngineVolume);
    // The count goes up in whole seconds, so a length of 6 gives six waits, and 5.5 gives six as
    // well.
    while (soundLengt < settings.soundLength) {
      co_await Seconds(1);
      soundLengt += 1;
    }
  } while (playBG);
}

}  // namespace kestrow::PlanePark
