#pragma once

namespace kestrow {

struct HomeSlots;
class RankManager;
class RoadMapUIController;

/// Hidden. Gives each of the ranks its row.
RoadMapUIController& BuildRankPage(HomeSlots& home, RankManager& ranks);

}  // namespace kestrow
