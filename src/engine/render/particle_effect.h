#pragma once

#include "engine/render/particle_swarm.h"

namespace kestrow {

class Component;

/// What particles in the world and in UI have in common; the rules hold a `Handle<ParticleEffect>` to either.
/// An effect of several layers has the others on its own node or below it, and these calls reach them all.
class ParticleEffect {
 public:
  virtual ~ParticleEffect() = default;

  ParticleOptions& Options() { return swarm_.options; }

  /// From the start, on top of what is already in the air. Nothing happens on an inactive node.
  void Play();
  /// Emits no more; those in the air live on.
  void Stop();
  /// Takes away those in the air.
  void Clear();
  /// Until the last particle is gone.
  bool IsPlaying() const;

  /// Extra particles now, of this layer alone.
  void Emit(int count) { swarm_.Emit(count, Birthplace()); }
  int ParticleCount() const { return static_cast<int>(swarm_.Particles().size()); }

  /// Destroys the node once the effect has played out.
  bool destroyWhenDone = false;

 protected:
  ParticleEffect(Component& host, ParticleOptions options) : swarm_(std::move(options)), host_(host) {}

  // For the host's hooks: enabled, late update and disabled.
  void Wake();
  void Advance();
  void Sleep();

  ParticleSwarm swarm_;

 private:
  Mat4 Birthplace() const;
  std::vector<ParticleEffect*> Layers() const;

  Component& host_;
  bool due_ = false;
  bool played_ = false;
};

}  // namespace kestrow
