#pragma once

#include "art/sets/piece.h"

namespace kestrow::sets {

/// The building alone: 9 wide and 6.5 tall, its front wall at the pose and its steps reaching 1.5 before it.
Node& AddPoliceStation(Node& parent, const Pose& pose = {});

struct FlagOptions {
  float height = 5;  ///< 2.6 suits a room.
  Color color = palette::kBlue;
};
/// The station's pennant. It flies towards +x.
Node& AddFlag(Node& parent, const Pose& pose = {}, const FlagOptions& options = {});

}  // namespace kestrow::sets
