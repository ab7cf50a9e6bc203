#pragma once

#include <vector>

#include "engine/math/vector.h"

/// The tank chase: three rockets must stop the getaway car before it leaves town. The road runs along +z.
namespace kestrow::TankLevel {

struct Route {
  float speed = 0;  ///< Units a second.
  std::vector<Vec3> path;
};

struct TrafficGroup {
  float trigger = 0;  ///< The z at which the getaway car sets them going.
  std::vector<Vec3> cars;
};

struct TankRecords {
  float maxHP = 0;
  float finish = 0;  ///< The z of the city limits.
  Route enemy;
  Route tank;
  float trafficSpeed = 0;
  std::vector<TrafficGroup> traffic;
};

/// From assets/levels/tank.json, where a point is [x, z].
TankRecords LoadTankRecords();

}  // namespace kestrow::TankLevel
