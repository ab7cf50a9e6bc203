#pragma once

#include "engine/scene/node.h"
#include "minigames/airport/sniffer_dog/sniffer_records.h"

namespace kestrow::SnifferDog {

/// Heaped on y = 0, within 1.05 along x and 0.65 along z, to be seen from above and from -z.
Node& AddContents(Node& parent, Contents contents, const Pose& pose);

}  // namespace kestrow::SnifferDog
