#pragma once

#include <array>

#include "engine/render/line_renderer.h"
#include "minigames/border/pull_over/pull_over_dizzy_meter.h"
#include "minigames/border/pull_over/pull_over_spike.h"

namespace kestrow::PullOver {

struct RadarParts {
  Node& radar;                         ///< Turns to the aim point.
  std::array<LineRenderer*, 3> lines;  ///< The beam, one from each start.
  std::array<Node*, 3> starts;         ///< On the radar's mouth, where the lines begin.
};

/// The officer's speed gun, with the three lines of its beam, hidden; its node's +z is its aim.
RadarParts BuildRadar(Node& parent, const Pose& pose);
/// The breathalyser, held out before the window camera; shown and hidden by the rules.
PullOverDizzyMeter& BuildBreathalyser(Node& parent, const Pose& pose);
/// The strip across both lanes, rolled up, with the burst of a tyre.
PullOverSpikeController& BuildSpikeStrip(Node& parent, const Pose& pose, float across);
/// One cuff for each wrist, at the size that a hand's target scales it to.
std::array<Handle<Node>, 2> BuildCuffs(Node& parent);

/// Of a model, the cuff.
void Cuff(Model& m);

}  // namespace kestrow::PullOver
