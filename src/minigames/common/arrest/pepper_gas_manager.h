#pragma once

#include "engine/render/particle_emitter.h"
#include "minigames/common/arrest/arrest_tool.h"

namespace kestrow {

/// The pepper spray: the player holds the can on the suspect, and three units of spraying subdue him. The
/// units are drawn frames, each adding a physics step, and they add up over several presses. While the finger
/// is down the knife waits.
class PepperGasManager final : public ArrestTool {
 public:
  /// What the scene gives the spray, which it owns, as it builds it; none of it changes as the level runs.
  struct Settings {
    Handle<Node> sprayTra;                            ///< The can, which the finger drags.
    Handle<ParticleEmitter> sprayEffect;              ///< At its nozzle.
    HitCoordinate hitCoordinate = HitCoordinate::ZY;  ///< The world axis that a sideways drag moves it along.
    DragBox box{-7.19f, 0.333f, -6.04f, 1.6f};        ///< World units, about the suspect.
    float hitAim = 3;                                 ///< Units of spraying that subdue, more than 0.
  };

  /// Once, before the first `Init`.
  void Configure(Settings given, ArrestToolParts shared) {
    TakeSettings(settings, std::move(given), std::move(shared));
  }
  Settings settings;

  void Init(Animator& suspect);

  float HitCount() const { return hitCount_; }

 private:
  void OnUpdate() override;
  void TouchDown();
  void Spray();
  void TouchUp();
  void Subdued();

  float hitCount_ = 0;
};

}  // namespace kestrow
