/*
 * Turns a written pose into the dials and limb goals of a BodyPose, mirrored where asked.
 * PoseReader::Apply looks text up through `findPose` and applies what it finds, takes a list part
 * by part, and tries an object's fields first as dials, then as goals. Whatever is applied later
 * overwrites the same field and leaves the rest. A goal on the floor is worked out from the Spot
 * and Turn that the pose holds at that moment, so those have to be written first.
 */
#include "art/clips/body_pose.h"

#include "engine/math/rotation.h"

namespace kestrow::clips {
namespace {

// Reflection from left to right negates the x of a point, but the y and z of a set of angles: a
// nod stays a nod, while a turn or a tilt changes sides.
const Vec3 kPoint{-1, 1, 1};  // What a mirror multiplies each kind of value by.
const Vec3 kAngles{1, -1, -1};
const Vec3 kUnchanged{1, 1, 1};

// A number is kept in x, so Turn takes kPoint: that is the mirror that negates x.
struct DialField {
  std::string_view name;
  Vec3 mirror;
  bool isNumber = false;
};

/// In the order of Dial.
const std::array<DialField, kDialCount> kDialFields{{{"spot", kPoint},
                                                     {"turn", kPoint, true},
                                                     {"stride", kUnchanged, true},
                                                     {"shift", kPoint},
                                                     {"hips", kAngles},
                                                     {"spine", kAngles},
                                                     {"head", kAngles},
                                                     {"shrug", kUnchanged, true},
                                                     {"swing", kAngles},
                                                     {"elbow", kUnchanged, true},
                                                     {"wrist", kAngles},
                                                     {"knee", kUnchanged, true},
                                                     {"ankle", kAngles}}};

// Two names share each member, so "hand" written after "arm" replaces it. `carried` chooses the
// space: the body's if true, the floor's or a partner's if false.
struct GoalField {
  std::string_view name;
  BothSides<Goal> BodyPose::*limbs;
  bool carried;
};

constexpr std::array<GoalField, 4> kGoalFields{{{"arm", &BodyPose::hands, true},
                                                {"hand", &BodyPose::hands, false},
                                                {"leg", &BodyPose::feet, true},
                                                {"foot", &BodyPose::feet, false}}};

/// Calls `write(side, flipped)` for each side that the field means: "armL", "armR", or "arm" for the right
/// one as written and the left one as its mirror image.
template <class Write>
bool ForSides(std::string_view field, std::string_view name, bool mirrored, Write write) {
  if (!field.starts_with(name)) return false;
  const std::string_view suffix = field.substr(name.size());
  // One value for both sides is symmetrical already, so `mirrored` makes no difference here.
  if (suffix.empty()) {
    write(BodySide::Right, false);
    write(BodySide::Left, true);
  } else if (suffix == "L" || suffix == "R") {
    // Under a mirror, "armL" with an x of -0.3 becomes the right arm with an x of 0.3.
    write((suffix == "L") != mirrored ? BodySide::Left : BodySide::Right, mirrored);
  }
  return suffix.empty() || suffix == "L" || suffix == "R";
}

Goal ReadPartnerGoal(const Record& value, bool flipped) {
  const std::optional<Bone> bone = BoneNamed(value[0].Text());
  if (!bone) value[0].Fail("is not the name of a bone");
  return {.space = Goal::Space::Partner,
          .point = value[1].Vector3({}) * (flipped ? kPoint : kUnchanged),
          .bone = flipped ? TwinBone(*bone) : *bone};
}

Goal ReadGoal(const Record& value, bool carried, bool flipped, const Dials& dials) {
  if (!carried && value.IsList() && value[0].IsText()) return ReadPartnerGoal(value, flipped);
  const Vec3 point = value.Vector3() * (flipped ? kPoint : kUnchanged);
  if (carried) return {.point = point};
  const float heading = dials(Dial::Turn).x;
  // Fixed in the figure's space from here on. With a Spot of (1, 0, 0) and a Turn of 0, a written
  // (0.1, 0, 0) is stored as (1.1, 0, 0), and a Spot written afterwards does not move it.
  return {Goal::Space::Floor, dials(Dial::Spot) + AngleAxis(heading, kUp) * point, heading};
}

bool ApplyGoal(std::string_view field, const Record& value, bool mirrored, BodyPose& pose) {
  return std::ranges::any_of(kGoalFields, [&](const GoalField& goal) {
    return ForSides(field, goal.name, mirrored, [&](BodySide side, bool flipped) {
      (pose.*goal.limbs)[side] = ReadGoal(value, goal.carried, flipped, pose.dials);
    });
  });
}

void ApplyNamed(PoseReader reader, const Record& written, BodyPose& pose) {
  constexpr std::string_view kMirrored = " mirrored";
  std::string name = written.Text();
  if (name.ends_with(kMirrored)) {
    name.resize(name.size() - kMirrored.size());
    // Toggled, not set, so that a mirrored pose named within a mirrored one comes out as written.
    // `reader` is a copy, so the change ends with this name.
    reader.mirrored = !reader.mirrored;
  }
  reader.Apply(reader.Named(written, name), pose);
}

}  // namespace

void Dials::Add(const Dials& other, float times) {
  for (size_t i = 0; i < values_.size(); ++i) values_[i] += other.values_[i] * times;
}

Record PoseReader::Named(const Record& asker, const std::string& name) const {
  const Record named = findPose(name);
  if (!named.Exists()) asker.Fail("there is no pose or gait \"" + name + "\"");
  return named;
}

bool PoseReader::ApplyDial(std::string_view field, const Record& value, Dials& dials) const {
  for (int i = 0; i < kDialCount; ++i) {
    const auto dial = static_cast<Dial>(i);
    const DialField& known = kDialFields[i];
    const auto write = [&](BodySide side, bool flipped) {
      const Vec3 written = known.isNumber ? kRight * value.Float() : value.Vector3();
      dials(dial, side) = flipped ? written * known.mirror : written;
    };
    // The dials before Shrug have no side. They are kept in the Right slot, which Dials also reads
    // when no side is given.
    if (dial >= Dial::Shrug) {
      if (ForSides(field, known.name, mirrored, write)) return true;
    } else if (field == known.name) {
      write(BodySide::Right, mirrored);
      return true;
    }
  }
  return false;
}

void PoseReader::Apply(const Record& written, BodyPose& pose) const {
  if (written.IsText()) return ApplyNamed(*this, written, pose);
  if (written.IsList()) {
    for (const Record& part : written.Items()) Apply(part, pose);
    return;
  }
  for (const auto& [field, value] : written.Fields()) {
    if (!ApplyDial(field, value, pose.dials) && !ApplyGoal(field, value, mirrored, pose))
      value.Fail("is not a field of a pose");
  }
}

}  // namespace kestrow::clips
