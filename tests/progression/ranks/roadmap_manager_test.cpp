/*
 * Checks how a road of dots picks its current dot when the level exceeds the number of dots, and
 * how wide its back image becomes.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "progression/ranks/road_of_dots_view.h"
#include "support/engine_fixture.h"

namespace kestrow {
namespace {

using RoadOfDots = EngineFixture;

TEST_F(RoadOfDots, WrapsRoundAndFitsItsBackToWhatShows) {
  RoadmapManager& road = AddRoadOfDots(AddCanvas(root, "Hud"), 6);
  road.roadCount = 5;
  road.showHeadOfRoad = false;
  road.Init(7);

  std::string dots;
  for (const Handle<Image>& dot : road.roadmapItems) {
    if (!dot->GetNode().IsActive()) continue;
    dots += dot->sprite == road.preSprite ? 'x' : dot->sprite == road.currentSprite ? 'O' : '.';
  }
  // 7 mod 5 is 2, so two dots are passed and the third is current.
  EXPECT_EQ(dots, "xxO..");
  EXPECT_FLOAT_EQ(road.backImg->Size().x, 6 * 68 + 4 * 6 + 40);
}

}  // namespace
}  // namespace kestrow
