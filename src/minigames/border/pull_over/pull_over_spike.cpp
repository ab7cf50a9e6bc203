/*
 * Throws the spike strip, puts it away and plays the tyre burst. One flag, set by the throw and
 * cleared by the reset, keeps a strip that is out from unrolling again.
 */
#include "minigames/border/pull_over/pull_over_spike.h"

#include "engine/tween/tweens.h"

namespace kestrow::PullOver {
namespace {

constexpr float kUnrollSeconds = 0.4f;

}  // namespace

void PullOverSpikeController::ResetSpike() {
  isSpikeActive_ = false;
  settings.spikeCollider->SetEnabled(false);
  // Killed before the scale is set, or an unroll still running would go on stretching the strip.
  tween::Kill(*settings.spikeTransform);
  settings.spikeTransform->SetLocalScale(settings.spikeOffScale).SetActive(false);
}

void PullOverSpikeController::OpenSpike() {
  if (isSpikeActive_) return;
  // On from the start of the throw, not from the end of the unroll.
  settings.spikeCollider->SetEnabled(true);
  isSpikeActive_ = true;
  settings.spikeTransform->SetActive(true);
  tween::Scale(*settings.spikeTransform, Axis::X, settings.spikeOnScale, kUnrollSeconds)
      .SetEase(Ease::OutBounce);
}

void PullOverSpikeController::OpenParticle(Vec3 carPosition) {
  settings.tireParticle->GetNode().SetPosition(
      {carPosition.x, settings.spikeTransform->Position().y, carPosition.z});
  // With whatever else is staged with the burst, a puff say.
  for (ParticleEmitter* part : settings.tireParticle->GetNode().FindAll<ParticleEmitter>()) part->Play();
}

}  // namespace kestrow::PullOver
