/*
 * Runs the tank chase from opening to closing and settles its result. Opening and closing both
 * reset the parts found under the root; in between, the physics step feeds the progress bar and
 * times the hint. The first win or loss reported takes the state off None, which halts the path
 * followers, and it returns to None once the end panel's routine is over.
 */
#include "minigames/action/tank/tank_game_manager.h"

#include "core/util/sound/sound_manager.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "minigames/action/tank/tank_traffic.h"
#include "shell/needs/quests.h"

namespace kestrow::TankLevel {
namespace {

constexpr float kHintSecondsAfterTouch = 3;

}  // namespace

void TankGameManager::OnCreate() {
  chase_.RecordStep();
  ResetAll();
}

void TankGameManager::ResetAll() {
  tutorialCorStarted_ = false;
  for (IResetable* part : GetNode().FindAll<IResetable>(Among::All)) part->Reseting();
}

void TankGameManager::Reseting() {
  settings.tutorial->SetActive(true);
  Resume();
}

void TankGameManager::OnLevelInit() {
  ResetAll();
  level_.Begin();
  LogQuest(QuestEnum::QuestID_1);
  chase_.Enter();
}

void TankGameManager::OnLevelClose() {
  ResetAll();
  chase_.Close();
}

void TankGameManager::OnPhysicsStep() {
  // The exchange runs only on a press, so the first press sets the flag and starts the timer;
  // later ones find it set until a reset clears it.
  if (Pointer::WentDown() && !std::exchange(tutorialCorStarted_, true)) {
    After(kHintSecondsAfterTouch, [this] { settings.tutorial->SetActive(false); });
  }
  settings.fillBar->SetValue(settings.enemy->GetDistance() / settings.pathEndValue);
}

void TankGameManager::GameFinished() {
  if (state_ != TankState::None) return;
  LevelSkeleton::Radio(RadioFeedback::Positive);
  state_ = TankState::Win;
  StartRoutine(ShowPanel(true));
  Log::Info("Game Winned");
}

void TankGameManager::GameFailed() {
  // A loss reported after a win is dropped, so a run that is already decided gets no second panel.
  if (state_ != TankState::None) return;
  LevelSkeleton::Radio(RadioFeedback::Negative);
  state_ = TankState::Fail;
  SoundManager::Play(WhichSound::Explosion);
  StartRoutine(ShowPanel(false));
  Log::Info("Game Failed");
}

Routine TankGameManager::ShowPanel(bool isWin) {
  co_await chase_.ShowPanel(isWin);
  // The level is unloaded now, or an ad holds it still until it is.
  Resume();
}

void TankGameManager::Resume() {
  state_ = TankState::None;
  chase_.NormalTime();
}

void TankGameManager::ShakeCam() { tween::ShakeRotation(*settings.camFollow, Vec3(5), 0.2f); }

}  // namespace kestrow::TankLevel
