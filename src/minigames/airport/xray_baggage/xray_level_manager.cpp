/*
 * Runs a level one passenger at a time. A reset picks the variant, sets out the queue and starts a
 * routine that sends the front bag to the belt. `GetNewCharacters` then raises the step and closes
 * the queue up, and `LoadNextStep` starts the same routine again. Once the step reaches
 * `kPassengersPerLevel`, that routine ends the level instead.
 */
#include "minigames/airport/xray_baggage/xray_level_manager.h"

#include "engine/tween/tweens.h"
#include "minigames/airport/xray_baggage/band_controller.h"
#include "minigames/airport/xray_baggage/xray_game_manager.h"
#include "minigames/airport/xray_baggage/xray_table.h"
#include "minigames/airport/xray_baggage/xray_ui_manager.h"
#include "minigames/common/level/level_skeleton.h"
#include "shell/needs/quests.h"

namespace kestrow::XrayBaggage {
namespace {

constexpr float kLiftSeconds = 0.5f;

}  // namespace

void XrayBaggageLevelManager::Reseting() {
  // Points into `settings.levels`, which must not change while the level runs. It is set first
  // because the look-ups below go through it.
  level_ = &VariantOf(kXrayBaggageTable, settings.levels);
  currentStep_ = 0;
  settings.uiManager->UpdateRoadMap(currentStep_);
  // Shows the passengers and bags that the pools' own `Reseting` hides, so the pools have to be
  // reset before this runs.
  SetCharacters();
  LoadNextStep();
}

void XrayBaggageLevelManager::SetCharacters() {
  for (int step = 0; step < kPassengersPerLevel; ++step) {
    BaggageCharacterController& passenger = settings.charManager->GetController(GetCharacterIndex(step));
    const BaggagePosses& handling = settings.baggagesPosses.at(GetBaggageIndex(step));
    Node& bag = settings.baggageManager->GetBaggage(GetBaggageIndex(step)).SetActive(true);
    bag.SetParent(*passenger.settings.rightHand, Keep::LocalPose);
    bag.SetLocalPosition(handling.startPos).SetLocalEuler(handling.startRot);
    passenger.GetNode()
        .SetActive(true)
        .SetPosition(settings.startPoses.at(step))
        .SetEuler(settings.characterStartRot);
    passenger.SetRightHandTarget(handling.carrying);
  }
}

Routine XrayBaggageLevelManager::StartGameCor() {
  const bool finished = currentStep_ >= kPassengersPerLevel;
  if (finished) settings.uiManager->OpenDailyQuataFinished();
  co_await Seconds(0.2f);
  if (currentStep_ == 0) co_await While(LevelSkeleton::IsCaptainSpeaking);
  if (finished) {
    settings.gameManager->GameFinished();
  } else {
    co_await PutBagOnBelt();
  }
}

Routine XrayBaggageLevelManager::PutBagOnBelt() {
  const int bagIndex = GetBaggageIndex(currentStep_);
  settings.controller->SetCurrents();
  settings.charManager->GetController(GetCharacterIndex(currentStep_))
      .DoRightHandTargetMove(settings.baggagesPosses.at(bagIndex).puttingDown, kLiftSeconds);
  // Lasts as long as the hand's move, so the bag leaves the hand only when it has been put down.
  // Its turn to `targetRot` is not awaited and goes on after `GoToXray` is called.
  co_await Seconds(kLiftSeconds);

  Node& bag = settings.baggageManager->GetBaggage(bagIndex);
  bag.SetParent(settings.baggageManager->GetNode());
  tween::RotateLocal(bag, settings.baggagesPosses.at(bagIndex).targetRot, 0.5f);
  settings.controller->GoToXray();
}

void XrayBaggageLevelManager::GetNewCharacters() {
  settings.uiManager->UpdateRoadMap(++currentStep_);
  // With three places and the step now 1, passengers 1 and 2 move to places 0 and 1; at step 3 the
  // loop does nothing.
  for (int place = 0; currentStep_ + place < std::ssize(settings.startPoses); ++place) {
    tween::Move(settings.charManager->GetCharacter(GetCharacterIndex(currentStep_ + place)),
                settings.startPoses[place], 0.1f);
  }
}

bool XrayBaggageLevelManager::CheckCurrentCharacterGuilty() const {
  const bool guilty = CurrentCharacter().isGuilty;
  if (guilty) LogQuest(QuestEnum::QuestID_24);
  return guilty;
}

void XrayBaggageLevelManager::SetWantedArrested() const {
  // The bound is tested first, since `CurrentCharacter` looks the step up with `at`, which throws
  // past the end.
  if (currentStep_ >= kPassengersPerLevel || !CurrentCharacter().isWanted) return;
  LevelSkeleton::Captured(CurrentCharacter().wantedPersonEnum);
}

}  // namespace kestrow::XrayBaggage
