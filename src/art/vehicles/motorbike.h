#pragma once

#include "art/model/palette.h"
#include "art/vehicles/blueprint.h"
#include "engine/scene/node.h"

/// A motorbike about 2.1 long and 1.2 high, facing +z with its wheels on y = 0. It is two meshes: the frame
/// with the rear wheel, and the steering head with the fork, the front wheel and the bars, which turns about
/// its own y. Lean it by turning the node that both hang under.
namespace kestrow {

class Beacons;

struct MotorbikeOptions {
  Color paint = palette::kRed;
  bool police = false;  ///< White and navy, with a light bar behind the seat.
  /// Fine for pictures and close-ups; plain for a bike that fills no more than some 300 pixels of the screen,
  /// as the chase shows it.
  Finish finish = Finish::Fine;
};

struct Motorbike {
  Node& frame;
  Node& handlebar;  ///< At `kSteeringHead`, raked back by `kRake` degrees of pitch.
  Node& seat;       ///< Where the rider's hips rest, facing +z.
  Node& leftGrip;
  Node& rightGrip;
  Node& leftPeg;
  Node& rightPeg;
  Node& frontWheel;  ///< Each turns about its own x.
  Node& rearWheel;
  Beacons* beacons;  ///< The police bike's, switched off; else none.
};

inline constexpr Vec3 kSteeringHead{0, 0.92f, 0.42f};
inline constexpr float kRake = -27;
inline constexpr float kBikeWheelRadius = 0.33f;

/// Under `lean`, at its origin: the handlebar's pose is the level's, so the frame is `lean`'s child at rest.
Motorbike AddMotorbike(Node& lean, const MotorbikeOptions& options = {});

}  // namespace kestrow
