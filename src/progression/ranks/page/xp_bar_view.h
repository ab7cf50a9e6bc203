#pragma once

namespace kestrow {

struct HomeSlots;
class RankManager;
class RoadMapUIController;

/// The whole bar is the button that opens `page`.
void BuildXpBar(HomeSlots& home, RankManager& ranks, RoadMapUIController& page);

}  // namespace kestrow
