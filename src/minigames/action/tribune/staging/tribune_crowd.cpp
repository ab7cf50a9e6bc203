#include "minigames/action/tribune/staging/tribune_crowd.h"

#include "art/clips/acting.h"
#include "art/effects/effects.h"
#include "core/util/sound/sound_manager.h"

namespace kestrow::tribune {
namespace {

constexpr float kFade = 0.12f;
constexpr float kNeighbourhood = 1.15f;
constexpr float kWaveSpeed = 3.6f, kWaveInterval = 7;

}  // namespace

void FanActing::Act(std::string state, float delay, std::optional<float> seconds) {
  if (fan->IsCaught()) return;
  act_.Stop();
  act_ = StartRoutine(Perform(std::move(state), delay, seconds));
}

Routine FanActing::Perform(std::string state, float delay, std::optional<float> seconds) {
  co_await Seconds(delay);
  if (fan->IsCaught()) co_return;
  standing_ = true;
  figure->BodyAnimator().CrossFade(state, kFade);
  if (!seconds) co_return;
  co_await Seconds(*seconds);
  if (fan->IsCaught()) co_return;
  figure->BodyAnimator().CrossFade(usualState, 2 * kFade);
  co_await Seconds(2 * kFade);
  standing_ = false;
}

bool FanActing::IsSittingBehindSomeone() const {
  return !standing_ && !fan->IsCaught() && ahead && ahead->GetNode().IsActive() && !ahead->fan->IsCaught();
}

// The rules send a runner off on the level of their own row, and through their neighbours' laps. A seated
// fan is posed every other frame, taking turns with the neighbours, as a whole stand of them costs the frame
// more than any other scene's logic; a runner draws the eye, and is posed every frame. The fan in the seat
// ahead hides the shins and feet of one who sits, and those are then left out of what is drawn; an empty seat
// ahead does not.
void FanActing::OnLateUpdate() {
  fan->settings.animator->posedEvery = fan->IsCaught() ? 1 : 2;
  if (IsSittingBehindSomeone()) {
    figure->SitBehind(SeatBack::Low);
  } else {
    figure->Stand();
  }
  if (!fan->IsCaught()) return;
  constexpr float kLegroom = 0.2f;
  const Vec3 at = GetNode().Position();
  figure->GetNode().SetPosition({at.x, floorAt(at.z), at.z - kLegroom});
}

void TribuneCrowd::OnSeated() {
  fans_.clear();
  for (FanActing* fan : GetNode().FindAll<FanActing>()) fans_.emplace_back(*fan);
  FindWhoSitsAhead();
}

void TribuneCrowd::OnStarted() {
  SoundManager::Play(WhichSound::StadiumBackground);
  waves_.Stop();
  waves_ = StartRoutine(Waves());
}

void TribuneCrowd::FindWhoSitsAhead() {
  constexpr float kSameSeat = 1e-3f;
  for (const Handle<FanActing>& fan : fans_) {
    const Vec3 seat = fan->GetNode().LocalPosition();
    fan->ahead = {};
    for (const Handle<FanActing>& other : fans_) {
      const Vec3 there = other->GetNode().LocalPosition();
      if (std::abs(there.x - seat.x) > kSameSeat || there.z > seat.z - kSameSeat) continue;
      if (!fan->ahead || there.z > fan->ahead->GetNode().LocalPosition().z) fan->ahead = other;
    }
  }
}

void TribuneCrowd::OnDisable() { SoundManager::Stop(WhichSound::StadiumBackground); }

Routine TribuneCrowd::Waves() {
  constexpr float kLeftEdge = -4;
  co_await Seconds(1);
  while (true) {
    for (const Handle<FanActing>& fan : fans_) {
      fan->Act("Rise", (fan->GetNode().Position().x - kLeftEdge) / kWaveSpeed, 0.45f);
    }
    co_await Seconds(kWaveInterval);
  }
}

void TribuneCrowd::OnFanCaught(TribuneFan& caught) {
  const Vec3 seat = caught.GetNode().Position();
  PlayEffect(GetNode(), Effect::HitStars, seat + Vec3(0, 0.8f, -0.5f), 0.9f);
  kestrow::Perform(*officer, "Point");
  for (const Handle<FanActing>& fan : fans_) {
    const bool isNear = Distance(fan->GetNode().Position(), seat) < kNeighbourhood;
    if (isNear && !fan->fan->IsIntruder()) fan->Act("Rise", random_.Range(0.1f, 0.25f), 0.5f);
  }
}

void TribuneCrowd::OnCompleted(bool isSuccess) {
  waves_.Stop();
  for (const Handle<FanActing>& fan : fans_) {
    fan->Act(isSuccess || fan->fan->IsIntruder() ? "Jump" : "Sulk", random_.Range(0.0f, 0.25f));
  }
  kestrow::Perform(*officer, isSuccess ? "Cheer" : "Facepalm");
  if (isSuccess) return SoundManager::Play(WhichSound::MaleWoho);
  SoundManager::Stop(WhichSound::StadiumBackground);
  SoundManager::PlayRandom(WhichSound::BadLaugh);
}

}  // namespace kestrow::tribune
