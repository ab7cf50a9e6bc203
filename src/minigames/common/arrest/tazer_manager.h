#pragma once

#include "engine/render/particle_emitter.h"
#include "engine/ui/graphic.h"
#include "minigames/common/arrest/arrest_tool.h"

namespace kestrow {

/// The taser: the player drags a reticle on the screen and lets go to fire. It cannot miss: where the
/// reticle points does not matter, and the suspect drops at once. The host hears 3 s later.
class TazerManager final : public ArrestTool {
 public:
  /// What the scene gives the taser, which it owns, as it builds it; none of it changes as the level runs.
  struct Settings {
    Handle<ParticleEmitter> hitEffect;  ///< The electric crackle on the suspect.
    Handle<Node> aimObj;                ///< The reticle, on the screen's canvas.
    /// For half a second after a knife hit a release is not seen, and the reticle says so: its face fades and
    /// greys, and a ring round it fills back as the finger's input returns.
    std::vector<Handle<Graphic>> aimFace;
    Handle<Graphic> aimRefill;         ///< Shown with its parent, the ring's track; left out, no ring shows.
    DragBox box{-170, -196, 62, 565};  ///< Canvas units.
    /// Whether the suspect also turns to face ahead as he begs.
    bool facesAheadWhenSubdued = false;
  };

  /// Once, before the first `Init`.
  void Configure(Settings given, ArrestToolParts shared) {
    TakeSettings(settings, std::move(given), std::move(shared));
  }
  Settings settings;

  void Init(Animator& suspect);
  ParticleEmitter& HitEffect() const { return *settings.hitEffect; }

 private:
  void OnUpdate() override;
  void ShowWhetherReady();
  void Fire();
  void AfterShock();

  Delay afterShock_;
};

}  // namespace kestrow
