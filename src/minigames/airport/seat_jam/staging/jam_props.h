#pragma once

#include "art/model/model.h"
#include "engine/ui/label.h"

namespace kestrow::AirportJam {

/// A rounded rect that faces up.
void Lozenge(Model& m, Vec2 size, float radius, Color color);
void Trolley(Model& m);
/// A soft spot on the floor, in place of a shadow.
Node& AddShade(Node& parent, Vec3 at);
/// The carpet down one aisle, centred on `at`.
void AddRunner(Node& parent, Vec3 at, float length);

// Templates of the pool.
void BuildGround(Node& tile);
void BuildChair(Node& chair);
/// Islands that slide by, far below.
void BuildSkyModel(Node& sky);
void BuildClouds(Node& clouds);
Label& BuildWord(Node& word);

}  // namespace kestrow::AirportJam
