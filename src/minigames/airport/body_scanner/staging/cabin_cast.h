#pragma once

#include <vector>

#include "art/people/figure.h"
#include "minigames/airport/body_scanner/cabin_records.h"
#include "minigames/airport/body_scanner/xray_kabin_parts.h"

namespace kestrow {
class ResisterHitManager;
}

namespace kestrow::XrayKabin {

/// One of the pool, as staging made them.
struct Passenger {
  Figure& figure;  ///< Below its body, the node that moves and turns.
  Node& handcuffs;
  Node& knife;
};

/// The pool under `queue`, whose +z leads into the cabin, each hidden until the rules line them up. Their
/// clips: "idle", "walk" (a unit a second, times the float "pace"), "elkaldir" (hands up), "scare",
/// "kelepce" (handcuffed, likewise) and a fight's states.
std::vector<Passenger> BuildPool(Node& queue, const std::vector<PoolPassenger>& pool,
                                 ResisterHitManager& resister);

/// The places of items on the body, one for each the most a passenger carries: trigger boxes tagged
/// "XrayKabinRay", hidden until a passenger's items are put there.
std::vector<Handle<XrayKabinCollider>> BuildItemColliders(Node& queue);

}  // namespace kestrow::XrayKabin
