#include "minigames/action/rescue/staging/rescue_effects.h"

#include "art/model/model_cache.h"
#include "art/model/palette.h"
#include "art/ui/motion.h"
#include "engine/render/particle_emitter.h"

namespace kestrow::Rescue {
namespace {

using namespace palette;

/// Along +z of its node, which the pool turns to the surface's normal.
ParticleOptions Chips(std::vector<Color> colors, int count, float size, float gravity) {
  return {.burst = count,
          .duration = 0,
          .playOnEnable = false,
          .lifetime = {0.35f, 0.7f},
          .speed = {2, 4.5f},
          .direction = kForward,
          .spread = 55,
          .gravity = gravity,
          .drag = 1.5f,
          .size = {size * 0.6f, size},
          .endSize = 0.6f,
          .fade = 0.3f,
          .colors = std::move(colors),
          .spin = {-600, 600},
          .aspect = 0.5f,
          .shape = ParticleShape::Square};
}

}  // namespace

/// A red "!" beside a gunman's head once he has hit the player, clear of his health bar: it says who is doing
/// the harm.
void HitMark(Node& mark) {
  AddModel(mark, "RescueHitMark", [](Model& m) {
    m.Capsule({0.5f, -0.12f, 0}, {0.5f, 0.04f, 0}, 0.045f, kRed).Sides(12);
    m.Ball(0.05f, kRed).At(0.5f, -0.23f, 0);
  });
  mark.Add<kit::PlayWhenShown>(kit::PopIn);
}

/// Sized to be seen in a gunman's hands across the room; the player's own, at arm's length, is drawn at
/// `kHeldFlash` of it.
ParticleEmitter& MuzzleFlash(Node& muzzle) {
  return muzzle.AddChild("Flash").Add<ParticleEmitter>(ParticleOptions{.burst = 3,
                                                                       .duration = 0,
                                                                       .playOnEnable = false,
                                                                       .lifetime = 0.09f,
                                                                       .speed = {0.5f, 1.5f},
                                                                       .direction = kForward,
                                                                       .spread = 25,
                                                                       .size = {0.22f, 0.36f},
                                                                       .endSize = 1.6f,
                                                                       .fade = 0.5f,
                                                                       .colors = {kYellow, kOrange, kSnow},
                                                                       .shape = ParticleShape::Star,
                                                                       .blend = Blend::Additive});
}

ParticleEmitter& Impact(Node& parent, BulletMuzzleType surface) {
  using enum BulletMuzzleType;
  Node& node = parent.AddChild("Impact");
  switch (surface) {
    case wood: return node.Add<ParticleEmitter>(Chips({kWood, kCocoa, kSand}, 9, 0.09f, 9));
    case stone: return node.Add<ParticleEmitter>(Chips({kConcrete, kSilver, kMist}, 8, 0.07f, 9));
    case metal: {
      ParticleOptions sparks = Chips({kSnow, kYellow, kOrange}, 10, 0.05f, 6);
      sparks.stretch = 0.04f;
      sparks.shape = ParticleShape::Disc;
      sparks.speed = {3, 6};
      sparks.blend = Blend::Additive;
      return node.Add<ParticleEmitter>(sparks);
    }
    case blood: break;
  }
  // Cartoon blood: round drops of one bright red that fly up and fall, like the splashes of a comic.
  ParticleOptions drops = Chips({kRed, kDeepRed}, 10, 0.085f, 12);
  drops.shape = ParticleShape::Disc;
  drops.aspect = 1;
  drops.spin = 0;
  drops.speed = {1.5f, 3.5f};
  drops.spread = 70;
  return node.Add<ParticleEmitter>(drops);
}

}  // namespace kestrow::Rescue
