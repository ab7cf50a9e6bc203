#pragma once

#include <vector>

#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_effect.h"
#include "engine/render/sprite_renderer.h"

namespace kestrow {
namespace QivUtils {

inline void SetSpriteAlpha(SpriteRenderer& img, float alpha) { img.color.a = alpha; }

void RestartParticle(ParticleEffect& particleSystem);
void PlayMultiple(const std::vector<Handle<ParticleEffect>>& part);
void StopMultiple(const std::vector<Handle<ParticleEffect>>& part);

}  // namespace QivUtils

/// Sets where the sprite or mesh on its node comes among see-through things, which all share one order.
class SetSpriteSorting : public Component {
 public:
  int sortingOrder = 0;

  void Refresh();

 private:
  void OnCreate() override { Refresh(); }
};

/// Paints a flag's two material slots with independent random colours each time that it is shown.
class FlagAutoHandle : public Component {
 public:
  std::vector<Color> colors;
  Handle<MeshRenderer> meshRenderer;  ///< Unset, it is that of the node's first child.

  void SetColor();

 private:
  void OnEnable() override;
};

/// Pulses the first 70 % of its node's line; the rest fades up to opaque at the tip.
class LineAnimator : public Component {
 public:
  float minAlpha = 0.2f;
  float maxAlpha = 0.8f;
  float alphaSpeed = 1;  ///< Trips between the two each scaled second.

 private:
  void OnStart() override;
  void OnUpdate() override;

  Handle<LineRenderer> lineRenderer_;
};

}  // namespace kestrow
