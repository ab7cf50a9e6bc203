#pragma once

#include "engine/scene/node.h"

/// The hijack's four places, far enough apart that none shows in another's shot. Each is a root's child.
namespace kestrow::Hijack {

class PlanePathFollow;

/// Where the places stand in the world.
inline const Vec3 kCabinAt{0, 0, 0};
inline const Vec3 kCallRoomAt{-400, 0, 0};
/// The airfield, under the flying plane, where it lands and where the hijacker is arrested.
inline const Vec3 kAirfieldAt{400, 0, 0};

/// In the cabin, seen from the front galley: the aisle where the caller stands, and passengers who cower in
/// their seats.
struct Cabin {
  Node& node;
  Pose aisleBack;  ///< Where the caller comes from, at the back of the cabin.
  Pose talkSpot;   ///< Where he stands to call, facing the front.
};
Cabin BuildCabin(Node& root);

/// The police's call room: the desk with its screens, before the station's crest.
struct CallRoom {
  Node& node;
  Pose officerSpot;  ///< Behind the desk, facing the camera.
};
CallRoom BuildCallRoom(Node& root);

/// The airfield is always there; the flying plane's set and the arrest's lie on it, shown in turn.
struct Airfield {
  Node& savePlane;    ///< The plane crossing the sky, and the one that lands.
  Node& arrestScene;  ///< The landed plane with its stairs, the police cars and the hijacker's spot.
  Node& town;         ///< Hidden, for the crash to put under the plane as it goes down.
  PlanePathFollow& crossing;
  PlanePathFollow& landing;
  Node& crossingBody;  ///< Under the crossing plane's follower: the intro rocks it.
  Pose arrestSpot;     ///< Where the hijacker stands at the stairs' foot, facing the officer.
};
Airfield BuildAirfield(Node& root);

}  // namespace kestrow::Hijack
