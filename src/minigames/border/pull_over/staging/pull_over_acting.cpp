#include "minigames/border/pull_over/staging/pull_over_acting.h"

#include "art/effects/effects.h"
#include "core/util/sound/sound_manager.h"
#include "engine/frame/time.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "minigames/border/pull_over/pull_over_character.h"
#include "minigames/common/hand_search/hand_drag_search.h"

namespace kestrow::PullOver {
namespace {

/// The car drives off for a second; the camera follows it about that long after, until the next stop.
constexpr float kWatchSeconds = 2.2f;
constexpr float kTurnRate = 5;  ///< Of the camera towards the car, per second.
constexpr float kCabinHeight = 1.1f;
/// Before a car drives off, the window's camera steps back from the door and up, so that the whole car is
/// seen going rather than its door and a tyre at point blank.
constexpr float kStepBack = 4.5f, kStepUp = 0.8f;
/// A runner's car pulls away as any car let go, then floors it on down the road, out of sight.
constexpr float kRunOffAfter = 1.5f, kRunOff = 120, kRunOffSeconds = 2.5f;

}  // namespace

void PullOverActing::OnStart() {
  level->judgedRightly.Add(*this, &PullOverActing::Judged);
  level->fled.Add(*this, &PullOverActing::Fled);
  level->leaving.Add(*this, &PullOverActing::Leaving);
  level->searchBegun.Add(*this, [this] { searchHint->SetActive(true); });
  level->settings.dragSearch->found.Add(*this,
                                        [this](HandSearch::SearchObject&) { searchHint->SetActive(false); });
}

void PullOverActing::Judged(PullOverCharacter& driver, bool right) {
  if (!right) return SoundManager::PlayRandom(WhichSound::BadLaugh);
  SoundManager::Play(WhichSound::Success2);
  PlayEffect(GetNode(), Effect::Sparkle, driver.GetNode().Position() + kUp * 1.2f);
}

void PullOverActing::Fled(PullOverCharacter& driver) {
  SoundManager::PlayRandom(WhichSound::CarStop);
  SoundManager::Play(WhichSound::Woosh);
  PlayEffect(GetNode(), Effect::DustTrail, driver.GetNode().Position());
  if (!leaving_) return;
  for (Node* going : {&leaving_->GetNode(), &driver.GetNode()}) {
    tween::MoveLocal(*going, Axis::Z, -kRunOff, kRunOffSeconds)
        .SetRelative()
        .SetEase(Ease::InQuad)
        .SetDelay(kRunOffAfter);
  }
  // The camera holds the road as he floors it, and he is gone out of the picture down it.
  watchLeft_ = std::min(watchLeft_, kRunOffAfter);
}

void PullOverActing::Leaving(PullOverCar& car, float delay) {
  leaving_ = car;
  watchLeft_ = delay + kWatchSeconds;
  Node& window = level->settings.cams.at(1)->GetNode();
  if (!window.IsActive()) return;
  Vec3 back = -window.Forward();
  back.y = 0;
  if (Length(back) < 1e-3f) return;
  tween::Move(window, window.Position() + Normalized(back) * kStepBack + kUp * kStepUp, delay)
      .SetEase(Ease::InOutSine);
}

void PullOverActing::OnLateUpdate() {
  if (!leaving_ || watchLeft_ <= 0) return;
  watchLeft_ -= Time::Delta();
  Node& window = level->settings.cams.at(1)->GetNode();
  if (!window.IsActive()) return;
  const Vec3 toCar = leaving_->GetNode().Position() + kUp * kCabinHeight - window.Position();
  if (Length(toCar) < 1e-3f) return;
  window.SetRotation(Slerp(window.Rotation(), LookRotation(toCar), Clamp01(kTurnRate * Time::Delta())));
}

void AddActing(PullOverManager& level, Node& searchHint) {
  auto& acting = level.GetNode().AddChild("Acting").Add<PullOverActing>();
  acting.level = level;
  acting.searchHint = searchHint;
}

}  // namespace kestrow::PullOver
