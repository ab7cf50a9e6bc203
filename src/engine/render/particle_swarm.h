#pragma once

#include <array>
#include <functional>
#include <span>

#include "engine/math/random.h"
#include "engine/math/rotation.h"
#include "engine/render/particle_options.h"

namespace kestrow {

struct Particle {
  Vec3 position;
  Vec3 velocity;
  Color color;
  float scale = 1;  ///< Of the space that it was born in.
  float size = 0;
  float angle = 0;
  float spin = 0;
  float tumble = 0;
  float age = 0;
  float lifetime = 0;
  Vec3 previous;  ///< Where it was before the last step: its flight in that step ends at `position`.
};

/// The life and looks of one effect's particles, apart from where they are shown. It has its own random
/// stream.
class ParticleSwarm {
 public:
  explicit ParticleSwarm(ParticleOptions options);

  ParticleOptions options;

  /// Begins emitting from the start. `birthplace` takes the emitter's space to the one that particles live
  /// in.
  void Play(const Mat4& birthplace);
  /// Emits no more; those in the air live on.
  void Stop() { emitting_ = false; }
  void Clear() { particles_.clear(); }
  void Emit(int count, const Mat4& birthplace);
  void Advance(float seconds, const Mat4& birthplace);
  /// Takes away those that `gone` picks, before their time.
  void Remove(const std::function<bool(const Particle&)>& gone) { std::erase_if(particles_, gone); }

  bool IsEmitting() const { return emitting_; }
  std::span<const Particle> Particles() const { return particles_; }

  Color ColorOf(const Particle& particle) const;
  float SizeOf(const Particle& particle) const;
  /// How much is left of it as it goes, from 1 to 0.
  float PresenceOf(const Particle& particle) const;
  /// Of its picture, clockwise from the bottom left, in the plane of the two directions.
  std::array<Vec3, 4> CornersOf(const Particle& particle, Vec3 right, Vec3 up) const;

  /// Makes it fly in the x-y plane only, as on a canvas.
  bool flat = false;

 private:
  float Draw(Between range) { return random_.Range(range.low, range.high); }
  Vec3 DrawDirection();
  void Move(float seconds);

  std::vector<Particle> particles_;
  RandomSource random_;
  bool emitting_ = false;
  float elapsed_ = 0;
  float owed_ = 0;  ///< The part of a particle that the rate has earned so far.
};

}  // namespace kestrow
