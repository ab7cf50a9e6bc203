/*
 * Judges each decision to arrest or let go, keeps the tally in the level skeleton and resets the
 * parts when the level is initialised. It also answers the take-down clips' events with a camera
 * shake or a punch.
 */
#include "minigames/airport/xray_baggage/xray_game_manager.h"

#include "core/util/device/haptics.h"
#include "core/util/sound/sound_manager.h"
#include "engine/tween/tweens.h"
#include "minigames/airport/xray_baggage/band_controller.h"
#include "minigames/airport/xray_baggage/xray_level_manager.h"

namespace kestrow::XrayBaggage {

void XrayBaggageGameManager::Reseting() {
  level_.Begin(kPassengersPerLevel);
  for (IResetable* part : GetNode().FindAll<IResetable>(Among::All)) part->Reseting();
}

void XrayBaggageGameManager::OnLevelClose() { level_.Close(); }

void XrayBaggageGameManager::FinishStep(bool isLetGo) {
  settings.controller->FinishStep(isLetGo);
  // This and the arrest below read the level manager's current passenger, so the queue may not
  // move on until both are done.
  CheckIsGuilty(isLetGo);
  if (!isLetGo) settings.levelManager->SetWantedArrested();
  settings.controller->ButtonPressed();
}

void XrayBaggageGameManager::CheckIsGuilty(bool playerPressedGo) {
  const bool guilty = settings.levelManager->CheckCurrentCharacterGuilty();
  // Right means arresting the guilty or letting the innocent go: guilty and let go gives `true !=
  // true`, a wrong answer.
  const bool right = guilty != playerPressedGo;
  level_.Tally(right);
  LevelSkeleton::Radio(right);
  if (!right) SoundManager::PlayRandom(guilty ? WhichSound::BadLaugh : WhichSound::MaleNo);
}

void XrayBaggageGameManager::GameFinished() { level_.End(true); }

void XrayBaggageGameManager::ShakeCam() { tween::ShakeRotation(*settings.levelCamera, Vec3(3), 0.15f); }

void XrayBaggageGameManager::PlayPunchSound() {
  SoundManager::PlayRandom(WhichSound::Punches);
  Helper::Vibrate(VibrationType::Medium);
}

}  // namespace kestrow::XrayBaggage
