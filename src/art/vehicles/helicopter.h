#pragma once

#include "engine/scene/node.h"

/// A police helicopter about 6 long, nose to +z, skids on y = 0: a round cabin with a bubble of glass, a tail
/// boom with its own rotor, and a gun pod under the nose. The main rotor is a node of its own, to be spun
/// about its y.
namespace kestrow {

class Beacons;

struct Helicopter {
  Node& body;
  Node& rotor;
  Node& tailRotor;   ///< Spun about its x.
  Node& muzzle;      ///< The gun's, looking along +z.
  Node& rocketRack;  ///< Under the right stub wing, where a rocket hangs.
  Beacons& beacons;  ///< Switched off.
};

/// Only its shadow is seen: a copy out of the picture that casts the flying one's where the camera can see
/// it. A texel of a shadow map's is some centimetres, so its curves need far fewer sides.
struct ShadowOnly {};

Helicopter AddHelicopter(Node& parent, const Pose& pose = {});
Helicopter AddHelicopter(Node& parent, ShadowOnly);

}  // namespace kestrow
