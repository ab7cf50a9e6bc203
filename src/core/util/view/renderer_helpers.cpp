/*
 * Small effects on renderers: starting and stopping particles, writing a draw order into
 * materials, picking flag colours and pulsing a line. The order and the colours are written once
 * per call, while the line's colours are written on every update.
 */
#include "core/util/view/renderer_helpers.h"

#include "engine/frame/time.h"
#include "engine/math/random.h"
#include "engine/scene/node.h"

namespace kestrow {

void QivUtils::RestartParticle(ParticleEffect& particleSystem) {
  particleSystem.Stop();
  particleSystem.Play();
}

void QivUtils::PlayMultiple(const std::vector<Handle<ParticleEffect>>& part) {
  for (const auto& effect : part) effect->Play();
}

void QivUtils::StopMultiple(const std::vector<Handle<ParticleEffect>>& part) {
  for (const auto& effect : part) effect->Stop();
}

void SetSpriteSorting::Refresh() {
  if (auto* sprite = GetNode().Get<SpriteRenderer>()) {
    // A sprite takes precedence: when the node has one, its mesh materials are not touched.
    sprite->material.order = sortingOrder;
  } else {
    for (Material& material : GetNode().Require<MeshRenderer>().materials) material.order = sortingOrder;
  }
}

void FlagAutoHandle::OnEnable() {
  // Found once and then kept, so later enables reuse it.
  if (!meshRenderer) meshRenderer = GetNode().Child(0).Require<MeshRenderer>();
  SetColor();
}

void FlagAutoHandle::SetColor() {
  // Static, so all flags draw from one stream. The two picks are separate, and may land on the
  // same colour.
  static RandomSource decoration;
  for (const int slot : {0, 1}) meshRenderer->Slot(slot).color = decoration.Pick(colors);
}

void LineAnimator::OnStart() { lineRenderer_ = GetNode().Require<LineRenderer>(); }

void LineAnimator::OnUpdate() {
  // PingPong runs from 0 to 1 and back. With the default range of 0.2 to 0.8, halfway gives 0.2 +
  // 0.5 * 0.6 = 0.5.
  const float alpha = Lerp(minAlpha, maxAlpha, PingPong(Time::Now() * alphaSpeed, 1));
  lineRenderer_->startColor = kWhite.WithAlpha(alpha);
  lineRenderer_->endColor = kWhite;
  lineRenderer_->blendFrom = 0.7f;
}

}  // namespace kestrow
