#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/math/ease.h"
#include "engine/scene/node.h"

namespace kestrow {

/// The copy of one rank's insignia that flies in the ceremony. Its children, if any, match its slot's.
struct RankModel {
  Handle<Node> rankObject;
  Handle<Node> parent;           ///< Of unit scale. It waits there, and starts from there.
  std::vector<Vec3> partPlaces;  ///< Where its children are until they settle.

  /// Also ends a flight.
  void Reset() const;
  /// Lands on the slot and stays on its holder. `landed` runs once, or once for each child as that settles.
  void FlyTo(Node& slot, float seconds, Ease ease, const Action& landed) const;
};

}  // namespace kestrow
