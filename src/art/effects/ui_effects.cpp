/*
 * Makes particle effects for the UI, with sizes and speeds on the scale of a screen. OptionsOf
 * picks the options for a UiEffect, AddUiEffect adds the settings they all share and puts them on
 * a new rect under the parent, and PlayUiEffect has the result start by itself and go when done.
 * The two confetti effects state only how the scraps fly, and Scraps gives them their look.
 */
#include "art/effects/ui_effects.h"

#include "art/model/palette.h"
#include "engine/ui/rect_transform.h"

namespace kestrow {
namespace {

using namespace palette;

// Overwrites the look in `flight`, so a size, fade or spin set by the caller would be lost. Rate,
// lifetime, speed and direction pass through.
ParticleOptions Scraps(ParticleOptions flight) {
  flight.size = {30, 52};
  flight.fade = 0.15f;
  flight.colors = ConfettiColors();
  flight.angle = {0, 360};
  flight.spin = {-240, 240};
  flight.flutter = 480;
  flight.aspect = 0.6f;
  flight.shape = ParticleShape::Square;
  return flight;
}

ParticleOptions ConfettiBurst() {
  return Scraps({.burst = 150,
                 .duration = 0,
                 .lifetime = {2, 3},
                 .speed = {700, 3600},
                 .spread = 52,
                 .gravity = 1200,
                 .drag = 2.6f});
}

// At 36 a second, each living 3.5 to 4.5 seconds, about 144 scraps are in the air once it has
// settled.
ParticleOptions ConfettiRain() {
  return Scraps({.rate = 36,
                 .loop = true,
                 .lifetime = {3.5f, 4.5f},
                 .speed = {350, 620},
                 .direction = -kUp,
                 .spread = 16,
                 .area = {1440, 0, 0}});
}

ParticleOptions SparkleBurst() {
  return {.burst = 14,
          .duration = 0,
          .lifetime = {0.45f, 0.8f},
          .speed = {600, 1250},
          .drag = 4.5f,
          .size = {70, 130},
          .endSize = 0.2f,
          .grow = 0.2f,
          .colors = {kSnow, kYellow},
          .spin = {-90, 90},
          .shape = ParticleShape::Sparkle};
}

// The starting angles span 72 degrees, a fifth of a turn, after which a five-pointed star looks
// the same again.
ParticleOptions StarBurst() {
  return {.burst = 14,
          .duration = 0,
          .lifetime = {0.6f, 0.95f},
          .speed = {700, 1400},
          .gravity = 900,
          .drag = 3.5f,
          .size = {55, 100},
          .endSize = 0.4f,
          .grow = 0.1f,
          .colors = {kGold, kYellow},
          .angle = {0, 72},
          .spin = {-300, 300},
          .shape = ParticleShape::Star};
}

ParticleOptions Twinkling() {
  return {.rate = 6,
          .loop = true,
          .lifetime = {0.5f, 0.9f},
          .speed = 15,
          .area = {240, 240, 0},
          .size = {70, 120},
          .endSize = 0.3f,
          .grow = 0.4f,
          .colors = {kSnow, kYellow},
          .spin = {-60, 60},
          .shape = ParticleShape::Sparkle};
}

ParticleOptions OptionsOf(UiEffect effect) {
  switch (effect) {
    case UiEffect::Confetti: return ConfettiBurst();
    case UiEffect::ConfettiRain: return ConfettiRain();
    case UiEffect::Sparkle: return SparkleBurst();
    case UiEffect::Stars: return StarBurst();
    // Leaves for the return below, which gives every path a value.
    case UiEffect::Twinkle: break;
  }
  return Twinkling();
}

}  // namespace

UiParticles& AddUiEffect(Node& parent, UiEffect effect, const Placement& placement, EffectStart start) {
  ParticleOptions options = OptionsOf(effect);
  options.unscaledTime = true;
  options.playOnEnable = start == EffectStart::OnEnable;
  return AddRect(parent, "Effect", placement).Add<UiParticles>(std::move(options));
}

// ConfettiRain and Twinkle loop, so they stay until they are stopped.
UiParticles& PlayUiEffect(Node& parent, UiEffect effect, const Placement& placement) {
  UiParticles& particles = AddUiEffect(parent, effect, placement, EffectStart::OnEnable);
  particles.destroyWhenDone = true;
  return particles;
}

}  // namespace kestrow
