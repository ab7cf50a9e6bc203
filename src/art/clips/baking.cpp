#include "art/clips/baking.h"

#include <limits>

#include "art/clips/performance.h"

namespace kestrow::clips {
namespace {

using Keys = std::vector<Keyframe<Vec3>>;

constexpr float kAngleTolerance = 0.12f;  // Degrees.
constexpr float kPlaceTolerance = 0.0005f;
constexpr float kSamplesPerMove = 10;

/// Slow clips need far fewer samples than one a frame, and the library is baked while the player waits.
int SampleCount(const Script& script) {
  float quickest = script.gait || script.partner ? 0 : script.length;
  for (size_t i = 1; i < script.keys.size(); ++i)
    quickest = std::min(quickest, script.keys[i].time - script.keys[i - 1].time);
  for (const Sway& sway : script.sways) quickest = std::min(quickest, sway.period);
  return std::max(1, RoundToInt(script.length / Clamp(quickest / kSamplesPerMove, 1 / 60.0f, 1 / 15.0f)));
}

/// Of all the Euler angles that spell the rotation, those nearest to `before`.
Vec3 EulerNear(Quat rotation, Vec3 before) {
  const auto unwound = [&](Vec3 angles) { return angles - glm::round((angles - before) / 360.0f) * 360.0f; };
  const Vec3 euler = ToEuler(rotation);
  const Vec3 plain = unwound(euler);
  const Vec3 overTheTop = unwound({180 - euler.x, euler.y + 180, euler.z + 180});
  return Distance(plain, before) <= Distance(overTheTop, before) ? plain : overTheTop;
}

/// Drops the samples that a straight line between their neighbours passes within `tolerance` of.
Keys Thinned(const Keys& samples, float tolerance) {
  const Vec3 any(std::numeric_limits<float>::max());
  Keys kept{samples.front()};
  Vec3 least = -any, most = any;  // The slopes from the last kept key that suit every sample since.
  for (size_t i = 1; i + 1 < samples.size(); ++i) {
    const auto slopeTo = [&](const Keyframe<Vec3>& key, float off) {
      return (key.value + off - kept.back().value) / (key.time - kept.back().time);
    };
    least = glm::max(least, slopeTo(samples[i], -tolerance));
    most = glm::min(most, slopeTo(samples[i], tolerance));
    const Vec3 onwards = slopeTo(samples[i + 1], 0);
    if (glm::clamp(onwards, least, most) == onwards) continue;
    kept.push_back(samples[i]);
    least = -any;
    most = any;
  }
  kept.push_back(samples.back());
  return kept;
}

}  // namespace

Clip Bake(const Script& script, const Script* partner) {
  Keys hips;
  std::array<Keys, kBoneCount> turns;
  for (int i = 0, count = SampleCount(script); i <= count; ++i) {
    const float seconds = script.length * (static_cast<float>(i) / count);
    const Posture posture = PostureAt(script, partner, seconds);
    hips.push_back({seconds, posture.Position(Bone::Hips) - RestPosition(Bone::Hips), Ease::Linear});
    for (int bone = 0; bone < kBoneCount; ++bone) {
      const Vec3 before = i == 0 ? Vec3() : turns[bone].back().value;
      turns[bone].push_back(
          {seconds, EulerNear(posture.LocalRotation(static_cast<Bone>(bone)), before), Ease::Linear});
    }
  }
  Clip clip{.length = script.length, .loop = script.loop, .events = script.events};
  clip.tracks.push_back(Track::Move(BoneName(Bone::Hips), Thinned(hips, kPlaceTolerance)));
  for (int bone = 0; bone < kBoneCount; ++bone)
    clip.tracks.push_back(
        Track::Turn(BoneName(static_cast<Bone>(bone)), Thinned(turns[bone], kAngleTolerance)));
  return clip;
}

}  // namespace kestrow::clips
