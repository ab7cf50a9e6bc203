#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace kestrow::HelicopterLevel {

struct Route {
  float speed = 0;      ///< Units a second; the helicopter's is rewritten in flight.
  float startDist = 0;  ///< Along the route, where it stands at the start.
  std::vector<Vec3> path;
};

struct TrafficPlace {
  Vec3 at;
  std::string kind = "Car";  ///< "Car", "Lorry" or "Bus".
};

struct TrafficGroup {
  float trigger = 0;  ///< The z at which the fleeing car sets them going.
  std::vector<TrafficPlace> cars;
};

/// The one layout of the chase, from assets/levels/helicopter.json, where a point is [x, z]. A car of the
/// traffic is its point, or {"at": [x, z], "kind": "Bus"} for another kind than a car.
struct HelicopterRecords {
  Route suspect, helicopter, police;
  int maxCounter = 0;  ///< Physics steps in the cone that win.
  float maxHealth = 0;
  float pointOfNoReturn = 0, finish = 0;  ///< The z of `HelicopterFinish2` and of `HelicopterFinish`.
  float town = 0;  ///< The z where the avenue leaves town for the fields: where a piece ends.
  float expForce = 0, rocketSeconds = 0;
  float trafficSpeed = 0;
  std::vector<TrafficGroup> traffic;
};

HelicopterRecords LoadHelicopterRecords();

}  // namespace kestrow::HelicopterLevel
