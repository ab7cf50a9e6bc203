#pragma once

#include "engine/scene/node.h"

namespace kestrow {

struct BillboardOptions {
  float width = 2.8f;  ///< Of the poster, which is half as high. This fits a street's pavement.
  float legs = 2.2f;   ///< From the pose up to the board's lower edge; 0 hangs it on a wall.
};

/// A street hoarding, read by a camera that looks along the pose's +z. The billboard service pastes a poster
/// on it, and with ads off it shows a plain star. It may be part of a set that is merged.
Node& AddBillboard(Node& parent, const Pose& pose, const BillboardOptions& options = {});

}  // namespace kestrow
