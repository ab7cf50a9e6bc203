#pragma once

#include "art/people/figure.h"
#include "minigames/airport/xray_baggage/xray_pools.h"

namespace kestrow::XrayBaggage {

/// Passengers look at `player` until they have been judged, and walk at `pace` units a second.
XrayBaggageCharacterManager& BuildPassengers(Node& root, const std::vector<std::string>& people, Node& player,
                                             float pace);
XrayBaggageManager& BuildBags(Node& root, const std::vector<sets::LuggageOptions>& bags);
/// Hidden.
Figure& BuildOfficer(Node& root);

}  // namespace kestrow::XrayBaggage
