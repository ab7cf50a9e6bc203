#pragma once

#include "art/model/model_cache.h"

/// Small things that people hold. Each is upright, faces +z and has its origin where the hand grips it.
namespace kestrow {

void WalkieTalkie(Model& m);
void Magnifier(Model& m);
/// The magnifier for a hand seen from a few metres: the rim and the glass in a quarter of the close-up's
/// triangles, which its few dozen pixels there cannot show.
void HeldMagnifier(Model& m);
void PhotoCamera(Model& m);
void Doughnut(Model& m);
/// A smartphone held upright, its screen towards +z.
void MobilePhone(Model& m);

}  // namespace kestrow
