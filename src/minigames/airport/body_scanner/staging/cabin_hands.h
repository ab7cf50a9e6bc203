#pragma once

#include "minigames/airport/body_scanner/xray_kabin_hand_search.h"

namespace kestrow::XrayKabin {

struct CabinHands {
  Node& eller;  ///< The rig, with its own camera; hidden until a search.
  HandSearch::XrayKabinHandSearch& search;
};

/// Two gloves before the passenger in the cabin, who faces `facing` degrees about y there, with a camera
/// behind them that looks at the passenger's front.
CabinHands BuildHands(Node& root, Vec3 cabinAt, float facing, Node& hud);

}  // namespace kestrow::XrayKabin
