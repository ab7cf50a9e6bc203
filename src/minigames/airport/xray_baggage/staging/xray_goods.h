#pragma once

#include "art/model/model.h"

/// What turns up in bags, modelled to be seen through: each shows its side to -z, fills a unit square about
/// the origin, and has the parts inside that a scanner would find. Colours are the light that it gives.
namespace kestrow::XrayBaggage {

struct Good {
  int nameId = 0;
  void (*make)(Model&) = nullptr;
};

const std::vector<Good>& Belongings();
const std::vector<Good>& Contraband();

/// Upright. Cut to an arc, it keeps its top.
inline Model& Ring(Model& m, float radius, float thickness, Color color) {
  return m.Torus(radius, thickness, color).Turn(-90, 0, 0);
}

/// The scanner lights up edges, so a flat thing needs well rounded ones.
inline Model& Slab(Model& m, const Outline& outline, float corner, Color color) {
  return m.Extrude(RoundCorners(outline, corner), 0.14f, color).Round(0.035f);
}

}  // namespace kestrow::XrayBaggage
