#pragma once

#include "art/sets/piece.h"

namespace kestrow::sets {

/// Of the top of a check-in desk.
inline constexpr float kCounterHeight = 0.9f;

struct CheckInDeskOptions {
  float width = 2.2f;  ///< It is 0.9 deep; the clerk stands on its +z side.
  Color color = palette::kUniform;
};
Node& AddCheckInDesk(Node& parent, const Pose& pose = {}, const CheckInDeskOptions& options = {});

struct SeatRowOptions {
  int seats = 5;  ///< 0.66 apart along x, centred on the pose.
  Color color = Rgb(0xffa559);
};
Node& AddSeatRow(Node& parent, const Pose& pose = {}, const SeatRowOptions& options = {});

struct QueueBarrierOptions {
  float spacing = 1.5f;  ///< The most between two posts.
  Color color = palette::kRed;
};
/// Posts and ropes through the given points of the floor.
Node& AddQueueBarrier(Node& parent, const std::vector<Vec3>& corners,
                      const QueueBarrierOptions& options = {});

struct TrolleyOptions {
  bool loaded = true;
};
Node& AddTrolley(Node& parent, const Pose& pose = {}, const TrolleyOptions& options = {});

/// A screen on its stand, showing towards -z.
void Monitor(Model& m);

}  // namespace kestrow::sets
