/*
 * Carries one effect's particles from birth to death. `Play` restarts the emission clock and fires
 * the burst; each `Advance` then moves and ages what is in the air, emits what the rate has earned
 * and, when the duration is up, stops or loops with a new burst. The birthplace matrix is applied
 * once, at birth, so later changes to it do not move living particles. Size, colour and presence
 * are worked out on request from the share of life that has passed.
 */
#include "engine/render/particle_swarm.h"

namespace kestrow {
namespace {

/// Keeps an effect that is played every frame from swamping the picture.
constexpr std::size_t kMostParticles = 1000;
constexpr float kPrewarmStep = 1.0f / 30;

std::uint64_t NextSeed() {
  static std::uint64_t swarms = 0;
  return ++swarms;
}

}  // namespace

ParticleSwarm::ParticleSwarm(ParticleOptions options) : options(std::move(options)), random_(NextSeed()) {}

void ParticleSwarm::Play(const Mat4& birthplace) {
  // Must be read before the burst fills the swarm; a replay over living particles skips the
  // prewarm, which would age them too.
  const bool cold = particles_.empty();
  emitting_ = options.loop || options.rate > 0;
  elapsed_ = owed_ = 0;
  Emit(options.burst, birthplace);
  if (!options.prewarm || !cold) return;
  for (float time = 0; time < options.lifetime.high; time += kPrewarmStep) Advance(kPrewarmStep, birthplace);
}

Vec3 ParticleSwarm::DrawDirection() {
  const Quat aim = FromToRotation(kUp, options.direction);
  if (flat)
    return AngleAxis(Draw({-options.spread, options.spread}), kForward) * Normalized(options.direction);
  // An even height gives an even cover of the sphere.
  const float height = options.planar ? 0 : Draw({std::cos(options.spread * kDegToRad), 1});
  // With a spread of 60 the height runs from 0.5 to 1, a cap around the direction; with 180 it
  // runs from -1 to 1, the whole sphere. Planar flight fixes it at 0, and the spread has no say.
  return aim * AngleAxis(Draw({0, 360}), kUp) *
         Vec3(std::sqrt(std::max(1 - height * height, 0.0f)), height, 0);
}

void ParticleSwarm::Emit(int count, const Mat4& birthplace) {
  for (int i = 0; i < count && particles_.size() < kMostParticles; ++i) {
    const Vec3 start = options.area * (Vec3{random_.Value(), random_.Value(), random_.Value()} - 0.5f);
    const Vec3 direction = DrawDirection();
    const Vec3 at = birthplace * Vec4(start, 1);
    // The lifetime's lower limit keeps the divisions by it in the looks from meeting zero.
    particles_.push_back({.position = at,
                          .velocity = birthplace * Vec4(direction * Draw(options.speed), 0),
                          .color = options.colors.empty() ? kWhite : random_.Pick(options.colors),
                          .scale = Length(Vec3(birthplace[1])),
                          .size = Draw(options.size),
                          .angle = Draw(options.angle),
                          .spin = Draw(options.spin),
                          .tumble = options.flutter != 0 ? Draw({0, 360}) : 0,
                          .lifetime = std::max(Draw(options.lifetime), 1e-3f),
                          .previous = at});
  }
}

void ParticleSwarm::Advance(float seconds, const Mat4& birthplace) {
  // Moving comes before emitting, so newcomers begin at their birthplace with an age of 0.
  Move(seconds);
  if (!emitting_) return;
  owed_ += options.rate * seconds;
  const int due = FloorToInt(owed_);
  // The fraction is carried over: at a rate of 50 and 60 frames a second, the first step earns
  // 0.83 and emits none, the second reaches 1.67, emits one and keeps 0.67.
  owed_ -= due;
  Emit(due, birthplace);

  elapsed_ += seconds;
  if (elapsed_ < options.duration) return;
  // Subtracting instead of zeroing keeps the overshoot, so loops do not drift.
  elapsed_ -= options.duration;
  emitting_ = options.loop;
  if (emitting_) Emit(options.burst, birthplace);
}

void ParticleSwarm::Move(float seconds) {
  // The exponential makes drag independent of the step's length: two half steps slow a particle as
  // much as one whole step.
  const float kept = std::exp(-options.drag * seconds);
  for (Particle& particle : particles_) {
    particle.velocity = particle.velocity * kept - kUp * options.gravity * particle.scale * seconds;
    particle.previous = particle.position;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.tumble += options.flutter * seconds;
    particle.age += seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

Color ParticleSwarm::ColorOf(const Particle& particle) const {
  return particle.color * Lerp(kWhite, options.endColor, particle.age / particle.lifetime);
}

float ParticleSwarm::SizeOf(const Particle& particle) const {
  const float life = particle.age / particle.lifetime;
  // With `grow` at 0.2 and a tenth of life gone, this is 0.5, and the size is 1 - 0.25 = 0.75 of
  // its full value.
  const float ungrown = options.grow > 0 ? 1 - Clamp01(life / options.grow) : 0;
  return particle.size * particle.scale * Lerp(1.0f, options.endSize, life) * (1 - ungrown * ungrown);
}

float ParticleSwarm::PresenceOf(const Particle& particle) const {
  return 1 - InverseLerp(1 - options.fade, 1, particle.age / particle.lifetime);
}

std::array<Vec3, 4> ParticleSwarm::CornersOf(const Particle& particle, Vec3 right, Vec3 up) const {
  const Vec2 streak = Vec2(Dot(particle.velocity, right), Dot(particle.velocity, up)) * options.stretch;
  const float turn = particle.angle * kDegToRad;
  // A streak overrides the angle: the picture's top then points along the flight as seen in the
  // plane.
  const Vec2 top = Length(streak) > 1e-4f ? Normalized(streak) : Vec2(-std::sin(turn), std::cos(turn));
  const float half = SizeOf(particle) / 2;
  // A size of 0.2 with a streak of 0.2 gives 0.1 + 0.1 to either side, a picture 0.4 long.
  const Vec3 y = (right * top.x + up * top.y) * (half + Length(streak) / 2);
  const Vec3 x = (right * top.y - up * top.x) * half * options.aspect * std::cos(particle.tumble * kDegToRad);
  const Vec3 at = particle.position;
  return {at - x - y, at - x + y, at + x + y, at + x - y};
}

}  // namespace kestrow
