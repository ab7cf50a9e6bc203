#include "minigames/border/pull_over/staging/pull_over_acting.h"

#include "art/effects/effects.h"
#include "core/util/sound/sound_manager.h"
#include "engine/frame/time.h"
#include "engine/render/camera.h"
#include "minigames/border/pull_over/pull_over_character.h"
#include "minigames/common/hand_search/hand_drag_search.h"

namespace kestrow::PullOver {
namespace {

/// The car drives off for a second; the camera follows it about that long after, until the next stop.
constexpr float kWatchSeconds = 2.2f;
constexpr float kTurnRate = 5;  ///< Of the camera towards the car, per second.
constexpr float kCabinHeight = 1.1f;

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
  SoundManager::Play(WhichSound::CarCrash);
  PlayEffect(GetNode(), Effect::DustTrail, driver.GetNode().Position());
}

void PullOverActing::Leaving(PullOverCar& car, float delay) {
  leaving_ = car;
  watchLeft_ = delay + kWatchSeconds;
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
