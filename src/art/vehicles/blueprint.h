#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/rotation.h"
#include "engine/render/mesh.h"

namespace kestrow {

/// A figure on a chair, from its soles to the top of its hair, before a cabin's seat scales it.
inline constexpr float kSeatedFigureHeight = 1.5f;

enum class Glazing {
  Tinted,  ///< Opaque, which is the cheapest.
  Clear,   ///< Shows seats, a steering wheel and whoever drives.
};

/// How finely a vehicle is modelled. Each step about doubles its triangles, but the first: a distant one is
/// rough with fewer sides to its wheels, pillars, arches and lamps and a square roof, some fifth fewer.
enum class Finish { Distant, Rough, Plain, Fine };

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
  SharedMesh farMesh;      ///< The same with a rough finish.
  SharedMesh distantMesh;  ///< With a distant finish, for a car of the traffic seen far off; or none.
  std::vector<Wheel> wheels;
  Pose driverSeat;    ///< At the seat's floor, scaled so that a figure of kSeatedFigureHeight fits the cabin.
  Vec3 windowTravel;  ///< From shut to open.
  std::optional<Vec3> beacon;  ///< The middle of the blue one; the red one is its mirror image.
  /// Where its parts are, in the body's space, each facing out of the surface there along +z: a search
  /// finds things hidden there, and a level may lay a cover of its own over one. The names are in
  /// `vehicle_spot`.
  std::map<std::string, Pose, std::less<>> spots;
};

/// The spots that a vehicle's parts mark, where it has them.
namespace vehicle_spot {
inline constexpr const char* kPassengerSeat = "PassengerSeat";    ///< The top of its cushion, facing up.
inline constexpr const char* kGearLever = "GearLever";            ///< The foot of the stick, facing up.
inline constexpr const char* kGlovebox = "Glovebox";              ///< Its lid, facing the passenger.
inline constexpr const char* kSteeringWheel = "SteeringWheel";    ///< Its hub, facing the driver.
inline constexpr const char* kRearVent = "RearVent";              ///< At the back of the console.
inline constexpr const char* kRightMirror = "RightMirror";        ///< The back of its shell.
inline constexpr const char* kExhaust = "Exhaust";                ///< The right pipe's end.
inline constexpr const char* kRearRightWheel = "RearRightWheel";  ///< The face of its hub.
inline constexpr const char* kRightFlank = "RightFlank";          ///< The middle of the right side.
inline constexpr const char* kFrontPlate = "FrontPlate";          ///< The face of the number plate.
inline constexpr const char* kRearPlate = "RearPlate";
inline constexpr const char* kBootLid = "BootLid";  ///< The top of the body over the back bumper, facing up.
/// The middle of the right front side window, facing out: the way a camera comes into the cabin.
inline constexpr const char* kFrontSideWindow = "FrontSideWindow";
/// The middle of the windscreen, facing out: what is ahead of it is out of the cabin.
inline constexpr const char* kWindscreen = "Windscreen";
}  // namespace vehicle_spot

}  // namespace kestrow
