#pragma once

#include "art/effects/effects.h"
#include "engine/ui/placement.h"
#include "engine/ui/ui_particles.h"

namespace kestrow {

/// They ignore the time scale, like the panels that they play on.
enum class UiEffect {
  Confetti,      ///< A burst that fills most of the screen.
  ConfettiRain,  ///< Falls until it is stopped; anchor it at the top.
  Sparkle,       ///< Round a button or an icon.
  Stars,         ///< Round a reward.
  Twinkle,       ///< Glints within about 240 units until it is stopped.
};

/// An effect to keep, for rules that hold a `Handle<ParticleEffect>`.
UiParticles& AddUiEffect(Node& parent, UiEffect effect, const Placement& placement = {},
                         EffectStart start = EffectStart::OnPlay);

/// Plays over `parent`, and clears itself away when it has played out.
UiParticles& PlayUiEffect(Node& parent, UiEffect effect, const Placement& placement = {});

}  // namespace kestrow
