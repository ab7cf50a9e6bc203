#pragma once

#include <array>

#include "art/model/palette.h"

namespace kestrow {
class Node;
struct Outfit;
}  // namespace kestrow

// The gloved arms that hold the gun in first person, in the colours of the officer who walked in.
namespace kestrow::Rescue {

/// The officer's own colours, for the arms seen in first person: the uniform's sleeves down to a cuff at the
/// wrist, and the mittens' skin or gloves. A short-sleeved officer's shirt is seen as a sleeve too: without
/// one the arms in the view were bare skin under the gun, and read as nobody's.
struct ArmColours {
  Color sleeve = palette::kNavy, cuff = palette::kInk, hand = palette::kSkinLight;
};

ArmColours ColoursOf(const Outfit& outfit);

/// The arms under `lean`, whose animator keys "Hold", which the gun and both hands hang from; its rest is the
/// aim. The muzzle of the gun in hand turns to `aim`, and shots leave along the sight from `eyes`. Gives the
/// arms' node and the right and left hands, for `RescueLooks::arms`.
std::array<Node*, 3> AddHeldArms(Node& lean, Node& aim, Node& eyes, const ArmColours& colours);

}  // namespace kestrow::Rescue
