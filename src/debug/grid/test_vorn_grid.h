#pragma once

#include <memory>

#include "debug/grid/heat_map_visuals.h"
#include "engine/render/camera.h"

namespace kestrow {

/// Tries the grids with the mouse and the keyboard. A click marks the cell of `boolGrid` under the pointer
/// and warms the heat cell there by 5 (the grids lie apart, so a click does one or the other); A, B, C and
/// 1, 2, 3 type into the string cell under it.
class TestVornGrid final : public Component {
 public:
  /// How far below the camera the pointer's world point lies.
  static constexpr float kPointerDepth = 10;
  static constexpr int kHeatPerClick = 5;

  Handle<Camera> detectionCamera;
  int x = 0, y = 0;
  float cellSize = 1;
  Handle<Vorn_HeatMapVisual> heatMapVisual;  ///< Given no grid.
  Handle<Vorn_HeatMapBoolVisual> heatMapBoolVisual;
  Handle<Vorn_HeatMapGenericVisual> heatMapGenericVisual;

  std::shared_ptr<HeatMapGrid> grid;          ///< At (0, 0, 10).
  std::shared_ptr<Vorn_Grid<bool>> boolGrid;  ///< At the origin.
  std::shared_ptr<StringGrid> stringGrid;     ///< At (0, 0, -10).

 private:
  void OnStart() override;
  void OnUpdate() override;
  void TypeInto(Vec3 position) const;
};

}  // namespace kestrow
