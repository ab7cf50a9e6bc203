#pragma once

#include <vector>

#include "engine/animation/animation_graph.h"

/// How a car of the traffic is thrown about when something hits it. The clips key the node "Wreck", which
/// turns round the car's middle: put the car's model on the place that `AddWreck` returns, and an Animator on
/// the car's own node.
namespace kestrow {

class Node;

/// Returns the place for the car.
Node& AddWreck(Node& car);

struct WreckFlight {
  Vec3 landing;  ///< From where it was hit, in the car's space.
  float height;
  Vec3 spin;  ///< Degrees, over the flight.
  float seconds = 1;
};

/// Up and over, landing where the flight says.
Clip WreckTumble(const WreckFlight& flight);
/// Hit from behind: it slews round and skids to a halt in its lane, rocking on its springs. `side` -1 or 1.
Clip WreckSpin(float side);
/// Still. A clip's fade is a share of the one before it, so this one is short.
Clip WreckResting();

/// "Default" at rest, then these.
AnimationGraph WreckGraph(std::vector<AnimationState> hits);

}  // namespace kestrow
