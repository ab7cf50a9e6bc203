#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/listeners.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"

namespace kestrow::AirportJam {

inline constexpr char kChairTag[] = "Jam/Chair";

/// The states of a passenger's animator.
namespace state {
inline constexpr char kIdle[] = "Idle", kSit[] = "Sit", kRun[] = "Run", kFlag[] = "Flag";
}

/// How a passenger sits, stands, cheers and grumbles. It shares a node with the collider that meets chairs.
class CharReactions final : public Component, public ContactListener {
 public:
  Handle<Animator> animator;
  std::array<Handle<ParticleEmitter>, 6> effects;  ///< Three happy ones, then three unhappy.

  bool CanSit() const { return canSit_; }
  void Play(std::string_view state) const { animator->CrossFade(state, 0.08f); }
  /// Sits down if there is a chair, and otherwise stands.
  void Rest() const { Play(canSit_ ? state::kSit : state::kIdle); }
  /// Plays a state that no celebration already under way will cut short.
  void Commit(std::string_view state);
  /// Joy always shows, and annoyance about half the time.
  void PlayExperission(bool happy, float delay);
  /// Waves a flag, about one time in three.
  void PlayCelebrateAnimation();
  /// Passes over the length of one, so that a longer clip is slower twice over.
  float AnimationStatus() const { return animator->NormalizedTime() / animator->CurrentLength(); }

 private:
  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
  void OnTriggerStay(Collider& other) override { canSit_ |= other.HasTag(kChairTag); }
  void OnTriggerExit(Collider& other) override { canSit_ &= !other.HasTag(kChairTag); }

  Routine Express(Handle<ParticleEmitter> effect, float delay);
  Routine Celebrate();

  RoutineHandle celebration_;
  bool canSit_ = false;
};

/// A flag that takes one of two colours.
class AirportJamFlagColore final : public Component {
 public:
  Handle<MeshRenderer> renderer;
  std::array<Material, 2> colors;

 private:
  void OnStart() override;
};

}  // namespace kestrow::AirportJam
