#pragma once

#include <vector>

#include "engine/data/record.h"
#include "minigames/airport/plane_jam/color_type.h"
#include "minigames/airport/plane_jam/tilemap.h"

namespace kestrow::PlaneJam {

inline constexpr int kChairsPerPlane = 3;
inline constexpr int kMostMen = 39;

struct MenLevelData {
  ColorType menColor = ColorType::None;
  Vec3 menPosition;
};

struct PlaneLevelData {
  int PlaneID = 0;
  ColorType PlaneColor = ColorType::None;
};

/// One puzzle. Its slots lie in row 0, and the rest of the lounge in the rows below.
struct PlaneJamLevelDataSc {
  int LevelID = 0;
  std::vector<MenLevelData> mens;  ///< By id: in reading order.
  std::vector<PlaneLevelData> PlanesData;
  std::vector<GridCell> floor;  ///< With the cells that the men start on.
  std::vector<GridCell> obstacles;
  std::vector<GridCell> slots;
  std::vector<GridCell> extraSlots;
  float CamOrthoSize = 8;
};

struct PlaneJamRecords {
  int undoCount = 0;
  int extraSpaceCount = 0;
  std::vector<PlaneJamLevelDataSc> levels;
};

/// A level is its `planes` in order and a `map`, with a letter for each plane and man: Blue, Red, Yellow,
/// Green, Pink, Violet, Orange, blacK, White. In the map `_` is a slot, `+` an extra slot, `.` free floor,
/// `#` an obstacle and a space nothing. Throws RecordError unless the men fill the planes exactly.
PlaneJamLevelDataSc ReadPlaneJamLevel(const Record& level);
PlaneJamRecords LoadPlaneJamRecords();

}  // namespace kestrow::PlaneJam
