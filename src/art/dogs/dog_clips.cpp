/*
 * Makes the animation graph of each breed from formulas instead of recorded motion.
 * Choreographer's methods map a loop's phase, from 0 to 1, to a DogPose, and BakeDogLoop samples
 * them into clips. MakeGraph joins the clips with transitions, and DogGraph keeps the result for
 * each breed id. Waves make whole turns, so that a loop's end meets its start.
 */
#include "art/dogs/dog_clips.h"

#include <map>

#include "art/dogs/dog_pose.h"
#include "engine/math/rotation.h"

namespace kestrow {
namespace {

using enum DogBone;

constexpr float kFramesPerSecond = 30;
constexpr int kStrideFrames = 20;
// 0.4 of 20 frames is 8.
constexpr float kStance = 0.4f;  ///< The share of a stride that a paw is down: a whole number of frames.

/// `turns` whole waves to a loop.
float Wave(float phase, int turns, float lag = 0) { return std::sin(2 * kPi * (phase * turns - lag)); }

/// Rises from 0 at `from` to 1 over `ramp`, and is back at 0 by `to`.
float During(float phase, float from, float to, float ramp) {
  // From 0.5 to 0.82 with a ramp of 0.06, it holds 1 between 0.56 and 0.76. If the two ramps
  // overlapped, it would not reach 1.
  return SmoothStep(from, from + ramp, phase) * SmoothStep(to, to - ramp, phase);
}

float Blinking(float phase, float at) { return 1 - 0.92f * During(phase, at, at + 0.04f, 0.012f); }

class Choreographer {
 public:
  explicit Choreographer(const Breed& breed) : breed_(breed), bones_(breed) {}

  Clip Idle() const {
    return Loop(4.8f, [](float t) {
      // While the dog is curious its head tilts, the panting stops and the jaw closes from about
      // 15 to 4.
      const float curious = During(t, 0.5f, 0.82f, 0.06f), pant = Wave(t, 14) * (1 - curious);
      return DogPose{.shift = {0, -0.004f + 0.003f * pant, 0},
                     .trunk = {0, 2 * Wave(t, 12, 0.3f) * (1 - curious), 0},
                     .head = {-4 + pant, 12 * Wave(t, 1), 17 * curious},
                     .tail = {0, 0, Lerp(32, 14, curious) * Wave(t, 12)},
                     .ears = {0, 0, 2 * pant + 9 * curious},
                     .jaw = 15 + 3 * pant - 11 * curious,
                     .eyesOpen = Blinking(t, 0.2f) * Blinking(t, 0.86f)};
    });
  }

  Clip Walk() const {
    return BakeDogLoop(bones_, Stride(), kStrideFrames, [this](float t) { return Trot(t); });
  }

  Clip Track() const {
    return BakeDogLoop(bones_, Stride(), kStrideFrames, [this](float t) { return NoseDown(Trot(t), 0.09f); });
  }

  Clip Sniff() const {
    return Loop(2.4f, [this](float t) {
      // The two bursts do not overlap, so their sum stays within 1.
      const float snuffle = Wave(t, 12) * (During(t, 0.1f, 0.42f, 0.05f) + During(t, 0.6f, 0.92f, 0.05f));
      DogPose pose = NoseDown({.tail = {12, 0, 24 * Wave(t, 9)}, .ears = {0, 0, 4 * snuffle}}, 0.06f);
      pose.trunk.y = 5 * Wave(t, 1);
      pose.neck.y = 17 * Wave(t, 1, 0.04f);
      // Must follow NoseDown, which overwrites the head's pitch.
      pose.head.x += 3.5f * snuffle;
      return pose;
    });
  }

  /// Two barks and a breath.
  Clip Bark() const {
    static constexpr float kSeconds = 1.2f, kFirst = 0.16f, kSecond = 0.44f;
    Clip clip = Loop(kSeconds, [this](float t) {
      // The barks are 0.28 of a loop apart and the widest window is 0.2, so the sums never exceed
      // 1. The earliest window opens at 0.02 and the last closes at 0.66, which leaves the rest
      // for the breath.
      const auto around = [t](float from, float to, float ramp) {
        return During(t, kFirst + from, kFirst + to, ramp) + During(t, kSecond + from, kSecond + to, ramp);
      };
      return Barking(t, around(-0.14f, 0.01f, 0.07f), around(-0.02f, 0.15f, 0.06f),
                     around(0.02f, 0.22f, 0.1f));
    });
    clip.events = {{kFirst * kSeconds, "Bark"}, {kSecond * kSeconds, "Bark"}};
    return clip;
  }

 private:
  Clip Loop(float seconds, const std::function<DogPose(float)>& poseAt) const {
    return BakeDogLoop(bones_, seconds, RoundToInt(seconds * kFramesPerSecond), poseAt);
  }

  float LegLength() const { return bones_[LeftForeThigh].y - bones_[LeftForePaw].y; }
  /// The ground covered in one loop, and so also its seconds at a pace of 1.
  float Stride() const { return (LegLength() * 0.7f + 0.05f) / kStance; }

  DogPose::Paw Step(float phase) const {
    const float sweep = Stride() * kStance;
    // The paw slides back evenly from half a sweep ahead to half a sweep behind, at the speed of
    // the ground. The swing starts and ends at those same points with no lift, so the paw does not
    // jump.
    if (phase <= kStance) return {.offset = kForward * (sweep / 2 - Stride() * phase)};
    const float swing = InverseLerp(kStance, 1, phase), lift = std::sin(kPi * swing);
    return {.offset = {0, lift * (0.02f + LegLength() * 0.17f), sweep * (SmoothStep(0, 1, swing) - 0.5f)},
            .curl = 55 * lift * (1 - swing)};
  }

  /// Diagonal paws move together.
  DogPose Trot(float t) const {
    // Two bounces to a stride, one for each diagonal pair. The trunk stays between 0.015 and 0.085
    // of a leg below its rest height, which gives the legs slack to reach.
    const float bounce = Wave(t, 2, 0.65f), flop = Wave(t, 2, 0.85f);
    DogPose pose{.shift = {0, LegLength() * (0.035f * bounce - 0.05f), 0},
                 .trunk = {0, 2.5f * Wave(t, 1), 2 * Wave(t, 1, 0.25f)},
                 .neck = {8, 0, 0},
                 .head = {-10 - 3 * flop, -2 * Wave(t, 1), 0},
                 .tail = {5 * flop, 0, 24 * Wave(t, 1, 0.2f)},
                 .ears = {0, 0, 4 + 8 * flop},
                 .jaw = 15 + 3 * flop};
    const DogPose::Paw first = Step(t), second = Step(Repeat(t + 0.5f, 1));
    pose.paws = {first, second, second, first};
    return pose;
  }

  /// Bows the trunk and the neck until nose or chin is `clearance` above the ground.
  DogPose NoseDown(DogPose pose, float clearance) const {
    constexpr float kBow = 9, kFace = 48;
    const auto drop = [&](Vec3 point) {
      return -(AngleAxis(kFace, kRight) * (bones_.HeadCenter() + point * breed_.head - bones_[Head])).y;
    };
    // Whichever hangs lower below the head's joint, nose or chin, decides how high the joint must
    // be.
    const float hang =
        std::max(drop(DogSkeleton::Nose(breed_)), drop({}) + DogSkeleton::kSkull.y * breed_.head.y);
    pose.shift.y -= 0.025f;
    // The neck's joint after the shift and the bow. As the shift is included, the neck makes up
    // for a trot's bounce.
    const Vec3 root = bones_[Trunk] + pose.shift + AngleAxis(kBow, kRight) * (bones_[Neck] - bones_[Trunk]);
    // The angle from upright at which the neck brings the head to its height. With the root at
    // 0.5, a neck of 0.3 and a target of 0.35, the cosine is -0.5 and the slope 120. The clamp
    // stops the neck at about 127 degrees, even if the nose then stays higher than asked.
    const float slope = std::acos(Clamp((clearance + hang - root.y) / breed_.neck, -0.6f, 1)) * kRadToDeg;
    pose.trunk.x = kBow;
    pose.neck.x = slope - kBow - Angle(kUp, bones_[Head] - bones_[Neck]);
    // Turns add up along the bones, so this cancels the bow and the neck. If the neck is at 71,
    // the head gets -32, and 9 + 71 - 32 leaves the face at 48.
    pose.head.x = kFace - kBow - pose.neck.x;
    pose.ears.x = breed_.ears == Breed::Ears::Hanging ? -30 : 0;
    pose.jaw = 0;
    return pose;
  }

  DogPose Barking(float t, float windUp, float bark, float flop) const {
    DogPose pose{.shift = {0, -0.015f - 0.02f * windUp + 0.035f * bark, 0.04f * bark - 0.035f * windUp},
                 .trunk = {3 + 4 * windUp - 9 * bark, 0, 0},
                 .neck = {6 + 10 * bark, 0, 0},
                 .head = {-8 + 8 * windUp - 22 * bark, 0, 0},
                 .tail = {14, 0, 20 * Wave(t, 5)},
                 .ears = {-14 * flop, 0, (breed_.ears == Breed::Ears::Pointed ? -10 : 34) * flop},
                 .jaw = 3 + 37 * bark,
                 .eyesOpen = 1 - 0.45f * bark};
    // The first two paws hop with the bark, while the others stay at their default.
    pose.paws[0] = pose.paws[1] = {.offset = kUp * (0.045f * bark), .curl = 14 * bark};
    return pose;
  }

  const Breed& breed_;
  const DogSkeleton bones_;
};

AnimationGraph MakeGraph(const Breed& breed) {
  const Choreographer moves(breed);
  // Exactly one of the four ways fits any pair of moving and sniffing, and none while barking, so
  // barking comes first.
  const auto way = [](std::string state, bool moving, bool sniffing) {
    return AnimationTransition{.to = std::move(state),
                               .when = {When::False("is_barking"), When::Equal("is_moving", moving),
                                        When::Equal("is_sniffing", sniffing)},
                               .fade = 0.18f};
  };
  return AnimationGraph({{.name = "Idle", .clip = moves.Idle()},
                         {.name = "Walk", .clip = moves.Walk(), .speedParameter = "pace"},
                         {.name = "Sniff", .clip = moves.Sniff()},
                         {.name = "Track", .clip = moves.Track(), .speedParameter = "pace"},
                         {.name = "Bark", .clip = moves.Bark()}},
                        {{.to = "Bark", .when = {When::True("is_barking")}},
                         way("Idle", false, false),
                         way("Walk", true, false),
                         way("Sniff", false, true),
                         way("Track", true, true)});
}

}  // namespace

const AnimationGraph& DogGraph(const Breed& breed) {
  static std::map<std::string, AnimationGraph> graphs;
  // A map's entries do not move when others are added, so references handed out earlier stay
  // valid.
  if (!graphs.contains(breed.id)) graphs.emplace(breed.id, MakeGraph(breed));
  return graphs.at(breed.id);
}

}  // namespace kestrow
