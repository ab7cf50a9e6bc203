/*
 * Builds three grids of equal size at different depths, hands two of them to their visuals, and
 * then feeds them from the pointer and keyboard. The sizes are read once at the start, so later
 * changes to x, y or cellSize do not reach the grids.
 */
#include "debug/grid/test_vorn_grid.h"

#include "engine/input/input.h"

namespace kestrow {

void TestVornGrid::OnStart() {
  grid =
      std::make_shared<HeatMapGrid>(x, y, cellSize, Vec3(0, 0, 10), [](HeatMapGrid& cells, int cx, int cy) {
        return std::make_shared<HeatMapGridObject>(HeatMapGridObject{cells, cx, cy});
      });
  boolGrid = std::make_shared<Vorn_Grid<bool>>(x, y, cellSize, Vec3(), [](auto&, int, int) { return false; });
  stringGrid =
      std::make_shared<StringGrid>(x, y, cellSize, Vec3(0, 0, -10), [](StringGrid& cells, int cx, int cy) {
        return std::make_shared<StringGridObject>(StringGridObject{cells, cx, cy});
      });
  // The visual shares the grid with this component, so clicks change the very cells it was given.
  if (heatMapBoolVisual) heatMapBoolVisual->SetGrid(boolGrid);
  if (heatMapGenericVisual) heatMapGenericVisual->SetGrid(grid);
}

void TestVornGrid::OnUpdate() {
  const Vec3 position = detectionCamera->ScreenToWorld(Pointer::Position(), kPointerDepth);
  if (Pointer::WentDown()) {
    boolGrid->SetValue(position, true);
    // The pointer may be over no heat cell, in which case there is nothing to warm.
    if (const std::shared_ptr<HeatMapGridObject> cell = grid->GetGridObject(position))
      cell->AddValue(kHeatPerClick);
  }
  TypeInto(position);
}

void TestVornGrid::TypeInto(Vec3 position) const {
  const std::shared_ptr<StringGridObject> cell = stringGrid->GetGridObject(position);
  if (!cell) return;
  // Each key is tested by itself: A and B pressed in one frame are both added, in that order.
  for (const char letter : {'A', 'B', 'C'}) {
    if (Keyboard::WentDown(Key{letter})) cell->AddLetter(std::string(1, letter));
  }
  for (const char digit : {'1', '2', '3'}) {
    if (Keyboard::WentDown(Key{digit})) cell->AddNumber(std::string(1, digit));
  }
}

}  // namespace kestrow
