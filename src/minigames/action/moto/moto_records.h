#pragma once

#include <vector>

#include "core/util/motion/e_transform.h"

namespace kestrow::MotoLevel {

/// Cars whose poses lie one after another in the pose asset, from `indexStart`. A pose's name is the kind of
/// vehicle that stands there ("Car", "Lorry", "Bus").
struct TrafficGroup {
  int indexStart = 0;
  int count = 0;
};

/// Where the suspect's path bends, a trigger that leans his bike into the turn.
struct LeanPoint {
  float z = 0;
  bool isLeft = false;
};

/// The one layout of the chase, from assets/levels/moto.json, where a point of the path is [x, z].
struct MotoRecords {
  TransformDatas datas;  ///< The pose asset: 0-3 the police bike, 4-7 the suspect's, 15 the camera, traffic.
  float accelerationRate = 0;
  float suspectSpeed = 0;
  std::vector<Vec3> suspectPath;     ///< Starts where entry 4 puts his bike.
  float minSpeed = 0, maxSpeed = 0;  ///< Of the police bike.
  float catchValue = 0, catchSpeed = 0;
  float finish = 0;  ///< The z of the line where the suspect gets away.
  float town = 0;    ///< The z where the avenue leaves town for the fields: where a piece ends.
  float trafficSpeed = 0;
  std::vector<TrafficGroup> traffic;
  std::vector<LeanPoint> leans;
};

/// Refuses a file whose pose asset lacks an entry that the chase reads.
MotoRecords LoadMotoRecords();

}  // namespace kestrow::MotoLevel
