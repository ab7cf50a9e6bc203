#pragma once

#include "art/sets/piece.h"

namespace kestrow::sets {

/// The corner of the airport that several levels share, at its place in the world: x from -10 to 16, z from
/// -20 to 7, glazed along +z and +x. Those levels bring their own furniture and keep to fixed spots, so two
/// stretches of floor are left clear:
///
///   x -5 to 9, z -6.5 to 4     a desk or a queue seen along +z: the body scanner's, the passport desk's
///   x 2 to 15, z -17 to -9     the baggage X-ray, seen towards the glazed corner
Node& AddTerminal(Node& parent);

}  // namespace kestrow::sets
