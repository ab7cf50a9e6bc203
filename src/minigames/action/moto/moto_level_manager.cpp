/*
 * Runs the chase from waiting for a touch, through riding, to a result and its panel. A reset
 * returns it to Wait, a touch starts play, and the chase parts report the result through
 * GameFinished or GameFailed. MotoPathFollower reads the state and acceleration kept here to move
 * the suspect.
 */
#include "minigames/action/moto/moto_level_manager.h"

#include "core/util/sound/sound_manager.h"
#include "engine/frame/time.h"
#include "engine/input/input.h"
#include "minigames/action/moto/player_moto_controller.h"

namespace kestrow::MotoLevel {
namespace {

constexpr float kHintSecondsAfterTouch = 3;

}  // namespace

// A pose whose scale is all zero leaves the node's own scale, rather than shrinking it to nothing.
void ApplyPose(Node& node, const ETransform& pose) {
  const bool scaled = pose.sca != Vec3(0);
  node.SetLocalPose(
      {.position = pose.pos, .euler = pose.rot, .scale = scaled ? pose.sca : node.LocalScale()});
}

void MotoLevelManager::OnCreate() {
  chase_.RecordStep();
  if (settings.isTesting) ResetAll();
}

void MotoLevelManager::ResetAll() {
  tutorialCorStarted_ = false;
  chase_.Restart();
  settings.tutorial->SetActive(false);
  settings.waitPlay->SetActive(true);
  state_ = MotoState::Wait;
  acceleration_ = 0;
  for (IResetable* part : GetNode().FindAll<IResetable>(Among::All)) part->Reseting();
  level_.Begin();
}

void MotoLevelManager::OnLevelInit() {
  ResetAll();
  chase_.Enter();
}

void MotoLevelManager::OnLevelClose() {
  settings.motoController->StopCurrent();
  chase_.Close();
}

void MotoLevelManager::OnUpdate() {
  if (state_ == MotoState::Wait && Pointer::WentDown()) {
    state_ = MotoState::Play;
    SoundManager::Play(WhichSound::Siren);
    settings.tutorial->SetActive(true);
    settings.waitPlay->SetActive(false);
    // Leaves before the hint's timer below, so the touch that starts play does not count towards
    // hiding the hint.
    return;
  }
  if (state_ == MotoState::Play) {
    // Added up per second and held at 1: a rate of 0.5 reaches full speed after two seconds.
    acceleration_ = Clamp01(acceleration_ + Time::Delta() * settings.accelerationRate);
  }
  // The flag is set only on a touch, so one timer starts per reset.
  if (Pointer::WentDown() && !std::exchange(tutorialCorStarted_, true)) {
    After(kHintSecondsAfterTouch, [this] { settings.tutorial->SetActive(false); });
  }
}

void MotoLevelManager::GameFinished() {
  if (!chase_.Decide(true)) return;
  state_ = MotoState::Win;
  Finish(true);
}

void MotoLevelManager::GameFailed() {
  if (!chase_.Decide(false)) return;
  state_ = MotoState::Fail;
  Finish(false);
}

void MotoLevelManager::Finish(bool won) {
  // Over the thrown rider or the kick, the hint of a player who never touched again tells them nothing.
  settings.tutorial->SetActive(false);
  LevelSkeleton::Radio(won ? RadioFeedback::Positive : RadioFeedback::Negative);
  settings.speedLines->Stop();
  StartRoutine(ShowPanel(won));
}

Routine MotoLevelManager::ShowPanel(bool isWin) {
  co_await chase_.ShowPanel(isWin);
  // Back to riding behind the panel; the result given stands until the next reset.
  state_ = MotoState::Play;
}

}  // namespace kestrow::MotoLevel
