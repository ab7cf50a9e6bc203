#pragma once

#include "art/model/model.h"
#include "minigames/border/bus_puzzle/puzzle_color.h"

namespace kestrow::BusPuzzle {

Color ColorOf(PuzzleColor color);

/// A toy bus 1.4 wide and 3 long, facing +z: its body, and its roof on a node of its own so that a parked
/// bus can show who sits inside.
void BusBody(Model& m, Color paint);
void BusRoof(Model& m, Color paint);
/// Someone seated, seen from above: shoulders in the colour and a head.
void SeatedRider(Model& m, Color top);

/// The tarmac, the car park's lines, the road round to the bays, the bays' paint and a kerb of grass.
void GroundAndPaint(Model& m);

}  // namespace kestrow::BusPuzzle
