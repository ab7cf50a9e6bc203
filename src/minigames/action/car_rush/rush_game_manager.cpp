#include "minigames/action/car_rush/rush_game_manager.h"

#include "core/util/sound/sound_manager.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "minigames/action/car_rush/rush_crash.h"

namespace kestrow::RushLevel2 {
namespace {

constexpr float kHintSecondsAfterTouch = 3;

}  // namespace

void RushGameManager::OnCreate() {
  chase_.RecordStep();
  ResetAll();
}

void RushGameManager::ResetAll() {
  tutorialCorStarted_ = false;
  chase_.Restart();
  settings.tutorial->SetActive(false);
  settings.waitPlay->SetActive(true);
  state_ = RushLevelEnum::Wait;
  for (IResetable* part : GetNode().FindAll<IResetable>(Among::All)) part->Reseting();
}

// Each car of the traffic hit is a wrong decision, which the table's share takes off the pay.
void RushGameManager::OnStart() {
  if (settings.crash) settings.crash->hit.Add(*this, [this](TrafficDriver&) { level_.Tally(false); });
}

void RushGameManager::OnLevelInit() {
  ResetAll();
  level_.Begin();
  chase_.Enter();
}

void RushGameManager::OnLevelClose() {
  ResetAll();
  chase_.Close();
}

void RushGameManager::OnUpdate() {
  if (!Pointer::WentDown()) return;
  if (state_ == RushLevelEnum::Wait) {
    SoundManager::Play(WhichSound::Siren);
    state_ = RushLevelEnum::Play;
    settings.tutorial->SetActive(true);
    settings.waitPlay->SetActive(false);
    started.Fire();
  } else if (!tutorialCorStarted_) {
    // The tap that started the chase is not the one that starts the hint's timer: the next touch is.
    StartRoutine(CloseTutorial());
  }
}

Routine RushGameManager::CloseTutorial() {
  tutorialCorStarted_ = true;
  co_await Seconds(kHintSecondsAfterTouch);
  settings.tutorial->SetActive(false);
}

void RushGameManager::GameFinished(bool isWin) {
  if (!chase_.Decide(isWin)) return;
  state_ = isWin ? RushLevelEnum::Finished : RushLevelEnum::Failed;
  LevelSkeleton::Radio(isWin ? RadioFeedback::Positive : RadioFeedback::Negative);
  StartRoutine(ShowResult(isWin));
  if (isWin) Log::Info("Game Succcess");
  finished.Fire(isWin);
}

Routine RushGameManager::ShowResult(bool isWin) {
  // In scaled time: after a loss, in slow motion, the second before the panel is a little over three.
  co_await chase_.ShowPanel(isWin);
  // With its result given nothing counts as hit any more; after a win the traffic stays where it stopped
  // until the panel, which is a second away yet.
  state_ = RushLevelEnum::Play;
}

}  // namespace kestrow::RushLevel2
