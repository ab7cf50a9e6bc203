/*
 * Obstacle triggers and swipes meet here: a trigger poses the question, and the last swipe answers
 * it. A runner dodges on contact, while the officer is judged a moment later against the direction
 * he last swiped. In the tutorial the order turns round: the obstacle slows time first, and the
 * next swipe both answers it and restores the speed. Wrong answers stumble, but only those outside
 * the tutorial reach the rules.
 */
#include "minigames/border/street_patrol/chase/char_cather_controller.h"

#include "core/persistence/data_model.h"
#include "core/util/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/frame/time.h"
#include "engine/physics/collider.h"
#include "minigames/border/street_patrol/chase/randomized_run_road_manager.h"
#include "minigames/border/street_patrol/patrol_rules.h"
#include "minigames/border/street_patrol/street_cop_ui_manager.h"
#include "services/analytics/event_catalogue.h"

namespace kestrow::CopPatrol {
namespace {

constexpr int kLastBeginnerLevel = 13;
// At this scale one game second lasts about 67 real ones.
constexpr float kTutorialTimeScale = 0.015f;
// How long after the trigger a late swipe still counts; at `kRunSpeed` that is 1.5 units of road.
constexpr float kGraceSeconds = 0.15f;
constexpr float kTutorialStumbleDelay = 0.25f;

}  // namespace

void CharCatherController::OnCharCatcherINIT() {
  // Copied once, because the rules set the saved flag as the chase begins, and the tutorial must
  // last beyond that.
  isTutorialActive_ = !DataModel::StreetCopTutorialData;
  if (DataModel::CurrentLevel > kLastBeginnerLevel || DataModel::FtueStreetCopStart) return;
  DataModel::FtueStreetCopStart = true;
  report::Ftue(report::FtueStep::StreetCopStart);
}

void CharCatherController::OnCharCatcherStart() {
  settings.charAnimator->Play("Fast Run");
  settings.charAnimator->Play("Run", {.layer = 1});
}

void CharCatherController::SetJump() {
  finishedRun_ = true;
  // The run on layer 1 would otherwise still blend over the leap.
  settings.charAnimator->SetLayerWeight(1, 0);
  settings.charAnimator->SetTrigger("Catched");
}

void CharCatherController::OnTriggerEnter(Collider& other) {
  const Handle<DodgeItemController> obstacle = other.GetNode().Get<DodgeItemController>();
  if (finishedRun_ || !obstacle) return;
  if (!settings.isPolice) return Dodge(obstacle->ItemDir);
  if (isTutorialActive_) return AskForSwipe(*obstacle);
  After(kGraceSeconds, [this, obstacle] { CheckAnim(*obstacle); });
}

void CharCatherController::SetPoliceSwipe(SwiperDir dir, float runFor) {
  isTutorialActive_ ? AnswerTutorial(dir) : SetPoliceAnim(dir, runFor);
}

void CharCatherController::AskForSwipe(DodgeItemController& obstacle) {
  if (!DataModel::FtueStreetCopShowedSwipe) {
    DataModel::FtueStreetCopShowedSwipe = true;
    report::Ftue(report::FtueStep::StreetCopSwipe);
  }
  awaitedObstacle_ = obstacle;
  settings.ui->SetDragDirTutorial(true, obstacle.ItemDir);
  Time::SetScale(kTutorialTimeScale);
}

// A miss here stumbles, but costs nothing.
void CharCatherController::AnswerTutorial(SwiperDir dir) {
  // Taking the obstacle out lets one swipe answer it; a swipe with none awaited does nothing.
  const Handle<DodgeItemController> obstacle = std::exchange(awaitedObstacle_, nullptr);
  if (!obstacle) return;
  settings.ui->SetDragDirTutorial(false);
  SoundManager::Play(WhichSound::Swipe);
  Time::SetScale(1);
  if (dir == obstacle->ItemDir) return Dodge(dir);
  After(kTutorialStumbleDelay, [this, obstacle] { Stumble(*obstacle); });
}

void CharCatherController::SetPoliceAnim(SwiperDir dir, float runFor) {
  // A swipe during the lock is dropped whole: it does not even replace the remembered direction.
  if (onAnimRoutine_.IsRunning()) return;
  lastSlottedDir_ = dir;
  // Down is remembered, yet starts neither a dodge nor a lock.
  if (dir == SwiperDir::down) return;
  Dodge(dir);
  // The empty callback is deliberate: the routine serves only as a timer for the lock.
  onAnimRoutine_ = After(runFor, [] {});
}

// Say he swipes left with a lock of 0.5 seconds. If a left obstacle's check comes 0.45 seconds
// later, the dodge is still under way and nothing is added; if it comes after 2 seconds, the lock
// is over and he dodges now.
void CharCatherController::CheckAnim(DodgeItemController& obstacle) {
  if (lastSlottedDir_ != obstacle.ItemDir) {
    settings.rules->FailDodge();
    Stumble(obstacle);
  } else if (!onAnimRoutine_.IsRunning()) {
    // A swipe counts however early it came, but he must not be seen to run through the obstacle.
    Dodge(lastSlottedDir_);
  }
}

void CharCatherController::Dodge(SwiperDir dir) {
  settings.charAnimator->SetTrigger(dir == SwiperDir::up ? "Up" : dir == SwiperDir::left ? "Left" : "Right");
  dodged.Fire();
}

void CharCatherController::Stumble(DodgeItemController& obstacle) {
  settings.charAnimator->CrossFade("Jogging Stumble", 0.05f, {.from = 0});
  crashed.Fire(obstacle);
}

}  // namespace kestrow::CopPatrol
