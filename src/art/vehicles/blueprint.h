#pragma once

#include <optional>
#include <vector>

#include "engine/math/rotation.h"
#include "engine/render/mesh.h"

namespace kestrow {

enum class Glazing {
  Tinted,  ///< Opaque, which is the cheapest.
  Clear,   ///< Shows seats, a steering wheel and whoever drives.
};

/// How finely a vehicle is modelled. Each step about doubles its triangles.
enum class Finish { Rough, Plain, Fine };

/// The material slots of a vehicle's mesh.
namespace vehicle_slot {
inline constexpr int kLamps = 1;
inline constexpr int kRedBeacon = 2;
inline constexpr int kBlueBeacon = 3;
inline constexpr int kGlass = 4;
}  // namespace vehicle_slot

/// A modelled vehicle: one skinned mesh, and where its working parts are. Its bones are the sprung body, the
/// driver's window, and then the wheels.
struct Blueprint {
  static constexpr int kBodyBone = 0, kWindowBone = 1, kFirstWheelBone = 2;

  struct Wheel {
    Vec3 center;
    float radius;
    bool steers;
  };

  SharedMesh mesh;
  SharedMesh farMesh;  ///< The same with a rough finish.
  std::vector<Wheel> wheels;
  Pose driverSeat;
  Vec3 windowTravel;           ///< From shut to open.
  std::optional<Vec3> beacon;  ///< The middle of the blue one; the red one is its mirror image.
};

}  // namespace kestrow
