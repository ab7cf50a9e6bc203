#include "minigames/border/pull_over/pull_over_spike.h"

#include "engine/tween/tweens.h"

namespace kestrow::PullOver {
namespace {

constexpr float kUnrollSeconds = 0.4f;

}  // namespace

void PullOverSpikeController::ResetSpike() {
  isSpikeActive = false;
  spikeCollider->SetEnabled(false);
  tween::Kill(*spikeTransform);
  spikeTransform->SetLocalScale(spikeOffScale).SetActive(false);
}

void PullOverSpikeController::OpenSpike() {
  if (isSpikeActive) return;
  spikeCollider->SetEnabled(true);
  isSpikeActive = true;
  spikeTransform->SetActive(true);
  tween::Scale(*spikeTransform, Axis::X, spikeOnScale, kUnrollSeconds).SetEase(Ease::OutBounce);
}

void PullOverSpikeController::OpenParticle(Vec3 carPosition) {
  tireParticle->GetNode().SetPosition({carPosition.x, spikeTransform->Position().y, carPosition.z});
  // With whatever else is staged with the burst, a puff say.
  for (ParticleEmitter* part : tireParticle->GetNode().FindAll<ParticleEmitter>()) part->Play();
}

}  // namespace kestrow::PullOver
