#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace kestrow::HelicopterLevel {

struct Route {
  float speed = 0;      ///< Units a second; the helicopter's is rewritten in flight.
  float startDist = 0;  ///< Along the route, where it stands at the start.
  std::vector<Vec3> path;
};

struct TrafficGroup {
  float trigger = 0;  ///< The z at which the fleeing car sets them going.
  std::vector<Vec3> cars;
};

/// The one layout of the chase, from assets/levels/helicopter.json, where a point is [x, z].
struct HelicopterRecords {
  Route suspect, helicopter, police;
  int maxCounter = 0;  ///< Physics steps in the cone that win.
  float maxHealth = 0;
  float pointOfNoReturn = 0, finish = 0;  ///< The z of `HelicopterFinish2` and of `HelicopterFinish`.
  float expForce = 0, rocketSeconds = 0;
  float trafficSpeed = 0;
  std::vector<TrafficGroup> traffic;
};

HelicopterRecords LoadHelicopterRecords();

}  // namespace kestrow::HelicopterLevel
