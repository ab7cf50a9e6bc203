/*
 * Builds the row of dots between a head and an end picture and hands the parts and sprites to the
 * RoadmapManager, whose `Init` chooses among them.
 */
#include "progression/ranks/road_of_dots_view.h"

#include "art/ui/kit.h"
#include "engine/ui/layout/layouts.h"

namespace kestrow {

RoadmapManager& AddRoadOfDots(Node& parent, int dots, Anchors anchors, Vec2 at) {
  auto& road = AddElement<RoadmapManager>(parent, "RoadOfDots", {anchors, at});
  Node& node = road.GetNode();
  // It has no width yet; FitToContent sets it from the parts that are shown.
  road.backImg =
      AddShape(node, "Back", {.size = {0, 96}}, {.fill = kit::kSmoke, .radius = kFullyRound}).GetRect();
  // FitToContent finds this layout by its type and reads the spacing from it.
  Node& row = AddElement<RowLayout>(node, "Row", {}, LineOptions{.spacing = 6}).GetNode();
  const Placement part{.size = {68, 68}};
  road.headOfRoad = kit::AddIcon(row, "Head", part);
  for (int i = 0; i < dots; ++i) road.roadmapItems.emplace_back(kit::AddIcon(row, "Dot", part));
  road.endOfRoad = kit::AddIcon(row, "End", part);
  road.roadCount = dots;
  road.preSprite = kit::IconSprite(kit::Icon::Check);
  road.currentSprite = EmojiSprite("🟡");
  road.nextSprite = EmojiSprite("⚪");
  road.headSprite = EmojiSprite("🚔");
  road.endSprite = EmojiSprite("🏁");
  return road;
}

}  // namespace kestrow
