#pragma once

#include "art/sets/piece.h"

namespace kestrow::sets {

struct LockersOptions {
  int count = 4;  ///< 0.6 apart along x, centred on the pose; each is 2 tall and 0.5 deep.
  Color color = Rgb(0x7fb4f2);
};
Node& AddLockers(Node& parent, const Pose& pose = {}, const LockersOptions& options = {});

/// 1.8 by 0.85, with its clutter, and a chair for the sitting clips 0.75 behind its middle.
Node& AddOfficeDesk(Node& parent, const Pose& pose = {});
Node& AddFilingCabinet(Node& parent, const Pose& pose = {});
Node& AddWaterCooler(Node& parent, const Pose& pose = {});
/// 2 by 1.3; the pose is its middle, on a wall.
Node& AddNoticeBoard(Node& parent, const Pose& pose = {});
/// To speak from.
Node& AddLectern(Node& parent, const Pose& pose = {});

struct PodiumOptions {
  float radius = 1.2f;
  float height = 0.3f;
  Color color = palette::kBlue;
};
/// A round stage to stand on.
Node& AddPodium(Node& parent, const Pose& pose = {}, const PodiumOptions& options = {});

}  // namespace kestrow::sets
