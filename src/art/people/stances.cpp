/*
 * Builds a looping clip from a table of joint angles in degrees. The angles are written for the
 * right side and the middle, mirrored to the left, and then keyed with a small breathing turn on
 * top.
 */
#include "art/people/stances.h"

#include <map>

#include "art/people/skeleton.h"

namespace kestrow {
namespace {

using Angles = std::map<Bone, Vec3>;

Angles WithLeftSide(Angles angles) {
  // Loops over a copy, since the map grows meanwhile. Bones already present keep their angles, so
  // a middle bone, its own twin, is not negated.
  for (const auto& [bone, turn] : Angles(angles)) angles.try_emplace(TwinBone(bone), turn * Vec3(1, -1, -1));
  return angles;
}

Angles AnglesOf(Stance stance) {
  Angles angles{{Bone::RightUpLeg, {0, 8, 3}},
                {Bone::RightFoot, {0, 4, -3}},
                {Bone::RightArm, {4, 0, 15}},
                {Bone::RightForeArm, {-18, 0, -4}},
                {Bone::Spine1, {}},
                {Bone::Head, {}}};
  if (stance == Stance::Relaxed) return WithLeftSide(angles);
  angles[Bone::RightArm] = {10, 0, 52};
  angles[Bone::RightForeArm] = {-22, 0, -88};
  angles[Bone::Spine1] = {-4, 0, 0};
  angles = WithLeftSide(angles);
  if (stance == Stance::Proud) return angles;
  // Set after the mirroring, so the left arm stays as in Proud.
  angles[Bone::RightArm] = {-12, 0, 100};
  angles[Bone::RightForeArm] = {0, 0, 52};
  angles[Bone::RightHand] = {0, -80, 0};
  angles[Bone::Spine1] = {-2, 0, 3};
  angles[Bone::Head] = {0, 0, 4};
  return angles;
}

}  // namespace

SharedClip StanceClip(Stance stance) {
  Angles breath =
      WithLeftSide({{Bone::Spine1, {-2.5f, 0, 0}}, {Bone::Head, {1.5f, 0, 0}}, {Bone::RightArm, {0, 0, 2}}});
  Clip clip{.loop = true};
  // Bones without breath get a zero turn from the lookup. Equal first and last keys close the loop
  // without a jump.
  for (const auto& [bone, turn] : AnglesOf(stance)) {
    clip.tracks.push_back(
        Track::Turn(BoneName(bone), {{0, turn}, {1.4f, turn + breath[bone]}, {3.2f, turn}}));
  }
  return clip;
}

}  // namespace kestrow
