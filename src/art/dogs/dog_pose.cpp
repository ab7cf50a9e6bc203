/*
 * Turns a function that gives poses into an animation clip. BakeDogLoop samples it at even steps,
 * and Recorder splits each pose into keys for single bones and channels, then hands them over as
 * tracks. Legs need solving first: RecordLeg finds hip, knee and ankle, and RecordSegment turns
 * each pair of points into a bone's position and rotation.
 */
#include "art/dogs/dog_pose.h"

#include <map>

#include "engine/math/rotation.h"

namespace kestrow {
namespace {

using enum DogBone;

class Recorder {
 public:
  explicit Recorder(const DogSkeleton& bones) : bones_(bones) {}

  // Keys are appended as they come, so calls must go forward in time.
  void Record(float time, const DogPose& pose) {
    time_ = time;
    Key(Trunk, Channel::Position, pose.shift);
    // A mirror image keeps turns about x and reverses those about y and z, hence the left ear's
    // signs.
    for (const auto& [bone, turn] : {std::pair{Trunk, pose.trunk},
                                     {Neck, pose.neck},
                                     {Head, pose.head},
                                     {Tail, pose.tail},
                                     {Jaw, kRight * pose.jaw},
                                     {RightEar, pose.ears},
                                     {LeftEar, pose.ears * Vec3(1, -1, -1)}})
      Key(bone, Channel::Rotation, turn);
    Key(Eyes, Channel::Scale, {1, pose.eyesOpen, 1});
    for (size_t i = 0; i < kDogLegs.size(); ++i) RecordLeg(kDogLegs[i], pose, pose.paws[i]);
  }

  std::vector<Track> Tracks() const {
    std::vector<Track> tracks;
    for (const auto& [what, keys] : keys_) tracks.push_back({what.second, DogBoneName(what.first), keys});
    return tracks;
  }

 private:
  void Key(DogBone bone, Channel channel, Vec3 value) {
    keys_[{bone, channel}].push_back({time_, value, Ease::Linear});
  }

  /// A leg that cannot reach its paw stretches.
  void RecordLeg(const DogLeg& leg, const DogPose& pose, const DogPose::Paw& paw) {
    // Leg bones do not hang from the trunk, so its shift and turn are applied to the hip by hand.
    const Vec3 hip = bones_[Trunk] + pose.shift + FromEuler(pose.trunk) * (bones_[leg.thigh] - bones_[Trunk]);
    const Vec3 ankle = bones_[leg.paw] + paw.offset;
    const float segment = Distance(bones_[leg.thigh], bones_[leg.shin]), half = Distance(hip, ankle) / 2;
    // Both halves count as equally long, so the knee lies off the midpoint by Pythagoras: a
    // segment of 0.2 with half the distance 0.16 bends 0.12. Out of reach, the bend is 0 and the
    // leg is straight.
    const float bend = std::sqrt(std::max(segment * segment - half * half, 0.0f));
    const Vec3 ahead = Normalized(Cross(ankle - hip, kRight));
    const Vec3 knee = (hip + ankle) / 2.0f + ahead * (leg.fore ? bend : -bend);
    RecordSegment(leg.thigh, leg.shin, hip, knee);
    RecordSegment(leg.shin, leg.paw, knee, ankle);
    Key(leg.paw, Channel::Position, paw.offset);
    Key(leg.paw, Channel::Rotation, kRight * paw.curl);
  }

  void RecordSegment(DogBone bone, DogBone next, Vec3 from, Vec3 to) {
    const auto swing = [](Vec3 down) { return std::atan2(-down.z, -down.y) * kRadToDeg; };
    // No rest angle is taken off here, because a leg's joints share one x at rest.
    const float splay = std::asin(Normalized(to - from).x) * kRadToDeg;
    Key(bone, Channel::Position, from - bones_[bone]);
    Key(bone, Channel::Rotation, {swing(to - from) - swing(bones_[next] - bones_[bone]), 0, splay});
  }

  const DogSkeleton& bones_;
  std::map<std::pair<DogBone, Channel>, std::vector<Keyframe<Vec3>>> keys_;
  float time_ = 0;
};

}  // namespace

Clip BakeDogLoop(const DogSkeleton& bones, float seconds, int frames,
                 const std::function<DogPose(float)>& poseAt) {
  Recorder recorder(bones);
  for (int frame = 0; frame <= frames; ++frame)
    recorder.Record(seconds * frame / frames, poseAt(static_cast<float>(frame % frames) / frames));
  return {.loop = true, .tracks = recorder.Tracks()};
}

}  // namespace kestrow
