#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math/rotation.h"
#include "minigames/common/position_rotation_holder.h"

namespace kestrow::PlanePark {

/// A stand has three areas, which the plane must touch, in any order.
inline constexpr int kStandAreas = 3;

/// A patch of the apron that the plane's trigger may touch: a stand's area, a person's feet, an obstacle.
struct ApronSpot {
  Vec3 position;  ///< On the floor.
  float yaw = 0;  ///< Degrees.
};

struct StandArea {
  ApronSpot spot;
  Vec2 size;  ///< Across and along, in the spot's own axes.
};

/// Somebody at work on the apron, who stands still: touching them fails the level.
struct Bystander {
  std::string person;  ///< An outfit's id.
  ApronSpot spot;
  std::string clip;  ///< From the library.
};

/// What stands in the way; touching one pushes the plane back, and the fourth touch fails the level.
enum class ObstacleKind { Cone, Barrier, BaggageTrain, FuelTruck, StairsTruck };

struct Obstacle {
  ObstacleKind kind = ObstacleKind::Cone;
  ApronSpot spot;
};

/// One layout of the apron, which the saved counter picks.
struct ParkingLayout {
  PositionRotationHolder start;  ///< The plane's, facing the stand.
  std::array<StandArea, kStandAreas> areas;
  std::vector<Bystander> people;
  std::vector<Obstacle> obstacles;
};

/// How the plane taxis: with a `lerpSpeed` of 60 or more it moves `speed` units a second, at a heading of
/// -180 minus twice the slider's value, which runs over +-`sliderRange`.
struct PlaneTuning {
  float speed = 3;
  float lerpSpeed = 60;
  float sliderRange = 20;
  float soundLength = 6;  ///< Seconds between repeats of the engines' sound.
};

struct ParkingRecords {
  PlaneTuning plane;
  std::vector<ParkingLayout> layouts;
};

/// From assets/levels/plane_park.json. Fewer than four layouts or more than six are refused, and so is an
/// area of no size.
ParkingRecords LoadParkingRecords();

}  // namespace kestrow::PlanePark
