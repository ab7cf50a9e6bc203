#pragma once

#include "art/dogs/dog.h"
#include "engine/scene/node.h"
#include "minigames/airport/sniffer_dog/sniffer_records.h"

namespace kestrow::SnifferDog {

/// The suspect stands at the room's origin, and the camera looks along its +z over the table.
struct CustomsRoom {
  Node& node;
  Node& suitcase;
  Node& lid;  ///< Shut.
  Node& contents;
  Dog& dog;
};

CustomsRoom BuildCustomsRoom(Node& root, Vec3 position, const Variant& variant);

}  // namespace kestrow::SnifferDog
