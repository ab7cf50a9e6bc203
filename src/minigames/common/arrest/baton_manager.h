#pragma once

#include <vector>

#include "engine/render/particle_emitter.h"
#include "minigames/common/arrest/arrest_tool.h"

namespace kestrow {

/// The baton: the player drags it at the suspect, and each swing of its "hit" clip, which loops while the
/// finger is down, lands a blow (`OnHit`). Ten blows subdue him. While the finger is down the knife waits.
class BatonManager final : public ArrestTool {
 public:
  /// What the scene gives the baton, which it owns, as it builds it; none of it changes as the level runs.
  struct Settings {
    Handle<Animator> batonAnimator;  ///< States "hit" and "idle"; its node is what the finger drags.
    std::vector<Handle<ParticleEmitter>> hitEffects;  ///< Used in turn, one a blow: as many as its reactions.
    HitCoordinate hitCoordinate = HitCoordinate::ZY;  ///< The world axis that a sideways drag moves it along.
    DragBox box{-6.84f, 0.31f, -6.35f, 1.15f};        ///< World units, about the suspect.
    int hitAim = 10;                                  ///< Blows that subdue, 1 or more.
    /// Whether the subdued suspect turns to face ahead and begs before the host hears, or stays as he stands
    /// for a host that leads him away at once.
    bool begsWhenSubdued = true;
  };

  /// Once, before the first `Init`.
  void Configure(Settings given, ArrestToolParts shared) {
    TakeSettings(settings, std::move(given), std::move(shared));
  }
  Settings settings;

  void Init(Animator& suspect);
  /// The "hit" clip's event, as the baton strikes.
  void OnHit();

  int HitCount() const { return hitCount_; }
  /// The suspect's reaction and the effect of the next blow, 0 to 2.
  int Sira() const { return sira_; }

 private:
  void OnUpdate() override;
  void TouchDown();
  void TouchUp();
  void Subdued();

  int sira_ = 0;
  int hitCount_ = 0;
  bool firstTouch_ = true;
  bool camReady_ = true;
  Delay camCor_;
};

}  // namespace kestrow
