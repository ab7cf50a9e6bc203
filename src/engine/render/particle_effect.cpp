/*
 * Passes play, stop and clear on to the layers found from the host's node, while each layer steps
 * its own swarm through the host's hooks. Playing only raises `due_`; the layer's next `Advance`
 * lowers it and starts the swarm from where the node stands by then.
 */
#include "engine/render/particle_effect.h"

#include "engine/frame/time.h"
#include "engine/scene/node.h"

namespace kestrow {

std::vector<ParticleEffect*> ParticleEffect::Layers() const {
  return host_.GetNode().FindAll<ParticleEffect>();
}

// Emitting waits for the late hook, so that an effect may be played first and put in place afterwards.
void ParticleEffect::Play() {
  for (ParticleEffect* layer : Layers()) layer->due_ = layer->host_.IsRunning();
}

void ParticleEffect::Stop() {
  for (ParticleEffect* layer : Layers()) {
    layer->due_ = false;
    layer->swarm_.Stop();
  }
}

void ParticleEffect::Clear() {
  for (ParticleEffect* layer : Layers()) layer->swarm_.Clear();
}

bool ParticleEffect::IsPlaying() const {
  return std::ranges::any_of(Layers(), [](const ParticleEffect* layer) {
    return layer->due_ || layer->swarm_.IsEmitting() || layer->ParticleCount() > 0;
  });
}

void ParticleEffect::Wake() { due_ = swarm_.options.playOnEnable; }

void ParticleEffect::Advance() {
  const Mat4 birthplace = Birthplace();
  if (std::exchange(due_, false)) {
    swarm_.Play(birthplace);
    played_ = true;
  }
  swarm_.Advance(swarm_.options.unscaledTime ? Time::UnscaledDelta() : Time::Delta(), birthplace);
  // Without `played_`, an effect still waiting for its first play would destroy its node at once.
  if (destroyWhenDone && played_ && !IsPlaying()) host_.GetNode().Destroy();
}

void ParticleEffect::Sleep() {
  due_ = played_ = false;
  swarm_.Stop();
  swarm_.Clear();
}

// Local and flat swarms keep their particles in the node's own space, so the identity serves them.
Mat4 ParticleEffect::Birthplace() const {
  return swarm_.options.local || swarm_.flat ? Mat4(1) : host_.GetNode().WorldMatrix();
}

}  // namespace kestrow
