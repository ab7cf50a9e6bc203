/*
 * Shows progress along a row of dots that starts over after each full round, then sizes the row
 * and its background to the parts in view.
 */
#include "progression/ranks/roadmap_manager.h"

#include "engine/ui/image.h"
#include "engine/ui/layout/layouts.h"

namespace kestrow {

void RoadmapManager::Init(int data) {
  // With 5 dots, 7 gives position 2: two passed, the third current, two to come. 5 starts again at
  // the first. `roadCount` must not be zero.
  ShowDots(data % roadCount);
  headOfRoad->GetNode().SetActive(showHeadOfRoad);
  endOfRoad->GetNode().SetActive(showEndOfRoad);
  backImg->GetNode().SetActive(showBackground);
  headOfRoad->sprite = headSprite;
  endOfRoad->sprite = endSprite;
  // Comes last, since it measures only the parts switched on above.
  FitToContent();
}

void RoadmapManager::ShowDots(int position) {
  for (int i = 0; i < std::ssize(roadmapItems); ++i) {
    roadmapItems[i]->GetNode().SetActive(i < roadCount);
    roadmapItems[i]->sprite = i < position ? preSprite : i == position ? currentSprite : nextSprite;
  }
}

void RoadmapManager::FitToContent() {
  constexpr float kBackMargin = 40;
  const RowLayout& row = *GetNode().Find<RowLayout>();
  const float spacing = row.options.spacing;
  const auto widthOf = [](const Image& part, float gap) {
    // Asks for the part's own flag, so the width is right even while a parent is hidden.
    return part.GetNode().IsActiveSelf() ? part.GetRect().Size().x + gap : 0;
  };
  float width = widthOf(*headOfRoad, 0) + widthOf(*endOfRoad, 0) - spacing;
  for (const Handle<Image>& dot : roadmapItems) width += widthOf(*dot, spacing);
  RectOf(row).SetSize({width, roadmapItems.at(0)->GetRect().Size().y});
  if (showBackground) backImg->SetWidth(width + kBackMargin);
}

}  // namespace kestrow
