#include "minigames/airport/xray_baggage/xray_game_manager.h"

#include "core/events/event_names.h"
#include "core/events/quor_bus.h"
#include "core/persistence/data_model.h"
#include "core/util/device/haptics.h"
#include "core/util/sound/sound_manager.h"
#include "engine/tween/tweens.h"
#include "minigames/airport/xray_baggage/band_controller.h"
#include "minigames/airport/xray_baggage/xray_level_manager.h"
#include "shell/flow/game_manager.h"

namespace kestrow::XrayBaggage {
namespace {

constexpr int kLastVariant = 6;
constexpr float kPanelDelay = 2;

void Radio(RadioFeedback feedback) {
  if (GameManager::instance) GameManager::instance->ShowRadioFeedback(feedback);
}

}  // namespace

void XrayBaggageGameManager::Reseting() {
  QuorBus::Publish(SceneEvents::CHANGE_AIRPORT_STATE, true);
  correctDecisions_ = 0;
  for (IResetable* part : GetNode().FindAll<IResetable>(Among::All)) part->Reseting();
}

void XrayBaggageGameManager::OnLevelClose() { QuorBus::Publish(SceneEvents::CHANGE_AIRPORT_STATE, false); }

void XrayBaggageGameManager::FinishStep(bool isLetGo) {
  controller->FinishStep(isLetGo);
  CheckIsGuilty(isLetGo);
  if (!isLetGo) levelManager->SetWantedArrested();
  controller->ButtonPressed();
}

void XrayBaggageGameManager::CheckIsGuilty(bool playerPressedGo) {
  const bool guilty = levelManager->CheckCurrentCharacterGuilty();
  if (guilty != playerPressedGo) {
    ++correctDecisions_;
    return Radio(RadioFeedback::Positive);
  }
  Radio(RadioFeedback::Negative);
  SoundManager::PlayRandom(guilty ? WhichSound::BadLaugh : WhichSound::MaleNo);
}

void XrayBaggageGameManager::GameFinished() {
  const float share = static_cast<float>(correctDecisions_) / kPassengersPerLevel;
  if (GameManager::instance) GameManager::instance->ShowSuccessPanel(share, kPanelDelay);
  const int next = DataModel::XrayBaggageLevelNumber + 1;
  DataModel::XrayBaggageLevelNumber = next > kLastVariant ? 0 : next;
}

void XrayBaggageGameManager::ShakeCam() { tween::ShakeRotation(*levelCamera, Vec3(3), 0.15f); }

void XrayBaggageGameManager::PlayPunchSound() {
  SoundManager::PlayRandom(WhichSound::Punches);
  Helper::Vibrate(VibrationType::Medium);
}

}  // namespace kestrow::XrayBaggage
