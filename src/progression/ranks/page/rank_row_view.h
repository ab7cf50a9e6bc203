#pragma once

#include <string>

namespace kestrow {

class Node;
class RankRoadItem;

/// Where the rows' insignia line up, from the middle of the page.
inline constexpr float kRankMedalX = -390;

/// `y` is measured from the bottom of `road`.
RankRoadItem& AddRankRow(Node& road, std::string name, float y, bool hasGifts);

}  // namespace kestrow
