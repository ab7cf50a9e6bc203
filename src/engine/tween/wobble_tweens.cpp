/*
 * Builds punches and shakes as lists of offsets from a resting value. The offsets are worked out
 * when the tween is made, but the resting value is read only when it begins to play, and each step
 * sets the channel to their sum. As the last offset is zero, full progress puts the channel back
 * at rest.
 */
#include "engine/frame/time.h"
#include "engine/math/random.h"
#include "engine/tween/pose_channel.h"
#include "engine/tween/tweens.h"

namespace kestrow::tween {
namespace {

/// Departures from the start value, visited in turn at an even pace. The first and the last are zero.
using Offsets = std::vector<Vec3>;

// Ten a second for half a second gives 5. At least 2, so that one offset lies between the two
// zeros and PunchOffsets never divides by zero.
int SwingCount(int vibrato, float seconds) { return std::clamp(TruncateToInt(vibrato * seconds), 2, 1000); }

Offsets PunchOffsets(Vec3 amount, float seconds, PunchOptions options) {
  const int swings = SwingCount(options.vibrato, seconds);
  Offsets offsets(swings + 1);
  for (int i = 1; i < swings; ++i) {
    // Falls evenly: 5 swings give 1, 0.75, 0.5 and 0.25. With full elasticity the factors are 1,
    // -0.75, 0.5 and -0.25; with none, every second one is zero.
    const float left = 1 - (i - 1.0f) / (swings - 1);
    offsets[i] = amount * (i % 2 == 1 ? left : -left * Clamp01(options.elasticity));
  }
  return offsets;
}

Offsets ShakeOffsets(Vec3 strength, float seconds, ShakeOptions options) {
  // One jolt more than asked for, so that the shortest shake still goes there and back.
  const int jolts = SwingCount(options.vibrato, seconds) + 1;
  // Shakes made in the same frame start from the same seed, so with equal options they move alike.
  RandomSource random(Time::Frame());
  Offsets offsets(jolts + 1);
  Vec3 direction = Normalized(random.InsideUnitSphere());
  for (int i = 1; i < jolts; ++i) {
    // Strength counts for each axis by itself, so an axis of zero strength stays still. Fading
    // over 6 jolts goes from 1 down to 1/3 at the last offset that is not zero.
    offsets[i] = direction * strength * (options.fadeOut ? 1 - (i - 1.0f) / jolts : 1);
    // Turns back the other way, then strays by a random angle. With zero randomness it goes to and
    // fro on one line.
    direction = AngleAxis(random.Range(-options.randomness, options.randomness), random.InsideUnitSphere()) *
                -direction;
  }
  return offsets;
}

Vec3 OffsetAt(const Offsets& offsets, float progress) {
  const int legs = static_cast<int>(offsets.size()) - 1;
  const float place = Clamp01(progress) * legs;
  // With 5 legs, progress 0.5 is place 2.5: halfway along leg 2. The limit keeps progress 1 at the
  // end of the last leg, where `leg + 1` is still a valid index.
  const int leg = std::min(static_cast<int>(place), legs - 1);
  return Lerp(offsets[leg], offsets[leg + 1], Eased(leg == 0 ? Ease::OutQuad : Ease::InOutSine, place - leg));
}

Tween Wobble(Node& node, VectorChannel channel, float seconds, Offsets offsets) {
  // The argument goes unread, since the offsets are relative to the resting value in any case.
  const auto begin = [&node, channel, offsets](bool) -> Apply {
    return [&node, channel, offsets, rest = channel.Get(node)](float t) {
      channel.Set(node, rest + OffsetAt(offsets, t));
    };
  };
  // Linear over the whole, because OffsetAt eases every leg by itself.
  return Make(node, seconds, begin).SetEase(Ease::Linear);
}

}  // namespace

Tween PunchPosition(Node& node, Vec3 amount, float seconds, PunchOptions options) {
  return Wobble(node, kLocalPosition, seconds, PunchOffsets(amount, seconds, options));
}

Tween PunchRotation(Node& node, Vec3 amount, float seconds, PunchOptions options) {
  return Wobble(node, kLocalEuler, seconds, PunchOffsets(amount, seconds, options));
}

Tween PunchScale(Node& node, Vec3 amount, float seconds, PunchOptions options) {
  return Wobble(node, kLocalScale, seconds, PunchOffsets(amount, seconds, options));
}

Tween ShakePosition(Node& node, Vec3 strength, float seconds, ShakeOptions options) {
  return Wobble(node, kLocalPosition, seconds, ShakeOffsets(strength, seconds, options));
}

Tween ShakeRotation(Node& node, Vec3 strength, float seconds, ShakeOptions options) {
  return Wobble(node, kLocalEuler, seconds, ShakeOffsets(strength, seconds, options));
}

// A strength of 0.2 on an axis at scale 1 keeps it between 0.8 and 1.2, as a jolt's direction has
// length 1 at most.
Tween ShakeScale(Node& node, Vec3 strength, float seconds, ShakeOptions options) {
  return Wobble(node, kLocalScale, seconds, ShakeOffsets(strength, seconds, options));
}

}  // namespace kestrow::tween
