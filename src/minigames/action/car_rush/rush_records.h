#pragma once

#include <vector>

/// What the car rush is tuned by: assets/levels/car_rush.json. The road runs along +z; lanes count from the
/// left.
namespace kestrow::RushLevel2 {

struct TrafficSpot {
  int lane = 0;
  float z = 0;
};

struct RushRecords {
  int lanes = 3;
  int tiles = 4;
  float tileLength = 72;
  float tileStart = -15;  ///< Of the first tile; the road goes on from 72 x tiles less this.

  float maxSpeed = 0, aiSpeed = 0;
  float accelerationSpeed = 1;
  float chaseTime = 1;
  float deaccelerationSpeed = 0;
  float chaseZoneLength = 1;  ///< Ahead of the police car's nose.

  int suspectLane = 1;
  float suspectZ = 0;
  float finishZ = 0;

  // The drag across the road.
  float interpolationDivider = 1, interpolationSpeed = 1, returnNormalTime = 1,
        rotationInterpolationAmount = 1;

  /// Laid out behind the fleeing car, to be overtaken before the police car reaches it: once there, both go
  /// at its pace.
  std::vector<TrafficSpot> traffic;
};

RushRecords LoadRushRecords();

}  // namespace kestrow::RushLevel2
