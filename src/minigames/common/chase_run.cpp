#include "minigames/common/chase_run.h"

#include "core/util/sound/sound_manager.h"
#include "engine/frame/time.h"

namespace kestrow {

void ChaseRun::Enter() const {
  if (settings_.hidesHome) LevelSkeleton::EnterChase();
}

void ChaseRun::Close() const {
  SoundManager::Stop(WhichSound::Siren);
  level_.Close();
  if (settings_.leavesAtClose) LevelSkeleton::LeaveChase();
}

void ChaseRun::RecordStep() { startStep_ = Time::PhysicsStep(); }

void ChaseRun::SlowTo(float scale) const {
  Time::SetScale(scale);
  Time::SetPhysicsStep(startStep_ * Time::Scale());
}

bool ChaseRun::Decide(bool won) {
  if (result_) return false;
  result_ = won;
  return true;
}

Routine ChaseRun::ShowPanel(bool won, EndOptions options) {
  SoundManager::Stop(WhichSound::Siren);
  co_await Seconds(settings_.beforePanel);
  level_.End(won, options);
  // Only a wait that is there: even one of no time would hold the root's own back a frame.
  if (const float after = won ? settings_.afterWin : settings_.afterLoss; after > 0) co_await Seconds(after);
  NormalTime();
}

}  // namespace kestrow
