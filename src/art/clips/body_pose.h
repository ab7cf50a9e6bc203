#pragma once

#include <array>
#include <functional>

#include "art/people/skeleton.h"
#include "engine/data/record.h"

namespace kestrow::clips {

inline constexpr std::array kSides{BodySide::Left, BodySide::Right};

template <class T>
struct BothSides {
  T left{}, right{};

  T& operator[](BodySide side) { return side == BodySide::Left ? left : right; }
  const T& operator[](BodySide side) const { return side == BodySide::Left ? left : right; }
};

/// 1 on the right, -1 on the left.
inline float Outwards(BodySide side) { return side == BodySide::Left ? -1.0f : 1.0f; }

/// The numbers of a pose that simply blend; docs/art.md says what each does. From Shrug on there is one for
/// each side. A dial that is a single number keeps it in x.
enum class Dial { Spot, Turn, Stride, Shift, Hips, Spine, Head, Shrug, Swing, Elbow, Wrist, Knee, Ankle };
inline constexpr int kDialCount = static_cast<int>(Dial::Ankle) + 1;

class Dials {
 public:
  Vec3& operator()(Dial dial, BodySide side = BodySide::Right) { return values_[Index(dial, side)]; }
  Vec3 operator()(Dial dial, BodySide side = BodySide::Right) const { return values_[Index(dial, side)]; }

  void Add(const Dials& other, float times);

 private:
  static int Index(Dial dial, BodySide side) { return static_cast<int>(dial) * 2 + static_cast<int>(side); }

  std::array<Vec3, kDialCount * 2> values_{};
};

/// Where the middle of a mitten, or the sole under an ankle, is to be.
struct Goal {
  enum class Space {
    Body,     ///< Carried by the chest or the hips, and measured as if they were at rest.
    Floor,    ///< Fixed in the figure's space, whatever the body does.
    Partner,  ///< From the joint of the other person's `bone`, in its axes.
  };

  Space space = Space::Body;
  Vec3 point;
  float heading = 0;  ///< Of a foot on the floor.
  Bone bone = Bone::Hips;

  bool operator==(const Goal&) const = default;
};

struct BodyPose {
  Dials dials;
  BothSides<Goal> hands;
  BothSides<Goal> feet;
};

/// Writes what a record says over a pose, and leaves the rest of it alone.
struct PoseReader {
  std::function<Record(const std::string& name)> findPose;  ///< Gives an absent record for an unknown name.
  bool mirrored = false;

  /// Blames `asker` for an unknown name.
  Record Named(const Record& asker, const std::string& name) const;
  /// `written` is an object of fields, a pose's name ("Guard", "Guard mirrored") or a list of those.
  void Apply(const Record& written, BodyPose& pose) const;
  /// False when the field is not a dial's.
  bool ApplyDial(std::string_view field, const Record& value, Dials& dials) const;
};

}  // namespace kestrow::clips
