#pragma once

#include "progression/ladders/mission_ui_item.h"

namespace kestrow {

/// Where a card's marker stands, from the middle of the page.
inline constexpr float kMarkerX = -398;

/// A card and its marker, `y` from the top of the page. It pops up `delay` seconds after the panel.
MissionUIItem& AddMissionCard(Node& page, float y, float delay);

}  // namespace kestrow
