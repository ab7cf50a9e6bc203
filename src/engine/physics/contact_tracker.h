#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/physics/collider.h"

namespace kestrow {

/// Finds the colliders that touch in each physics step and tells their ContactListeners. Exits come first.
/// Otherwise pairs go in the order in which their colliders were enabled, a fast one's in the order met.
class ContactTracker {
 public:
  void BeginStep(const std::vector<Collider*>& colliders);
  void FinishStep(const std::vector<Collider*>& colliders);

 private:
  enum class Phase { Enter, Stay, Exit };
  using Serials = std::pair<int, int>;

  struct Touch {
    Handle<Collider> first;
    Handle<Collider> second;
    Serials serials;
    Vec3 point;
    Vec3 normal;         ///< Out of `second`.
    float fraction = 0;  ///< Of the step, when they met.
  };

  /// A collider as it stands in this step.
  struct Placed {
    Collider* collider;
    const RigidBody* body;
    ConvexShape shape;
    Vec3 travel;
    Vec3 min, max;
    bool heard;
  };

  static Placed Place(Collider& collider);
  static bool MayTouch(const Placed& a, const Placed& b);
  std::optional<Touch> Meet(const Placed& first, const Placed& second) const;
  std::map<Serials, Touch> FindTouches(const std::vector<Collider*>& colliders) const;
  static bool IsCurrent(const Touch& touch);
  static void Report(const Touch& touch, Phase phase);

  std::map<Serials, Touch> touches_;
};

}  // namespace kestrow
