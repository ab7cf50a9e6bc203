#pragma once

#include <array>

#include "minigames/airport/plane_jam/plane_jam_records.h"
#include "minigames/airport/plane_jam/waiting_line_controller.h"
#include "minigames/common/grid/pathfinder.h"

namespace kestrow::PlaneJam {

struct TileAndMovementCost {
  bool movable = false;
  float movementCost = 0;
};

/// The grid: takes taps on men, walks them to the waiting line, and takes the last walk back.
class MoveController final : public Component {
 public:
  /// The only men who take the tutorial's taps, in order.
  static constexpr std::array kTutorialMen = {1, 2, 5};

  Handle<PlaneLevel> planeLevel;
  Tilemap tilemap;
  std::array<TileAndMovementCost, kTileCount> tiles;  ///< By Tile.
  float stepTime = 0.13f;                             ///< Seconds for each cell.
  bool Asymmetric = true;  ///< The slots lie off the cells' spots, which takes one more step.
  std::vector<MenLevelData> ManFeatureList;  ///< By id: where an undo puts a man.
  std::vector<Handle<Node>> Tutorials;       ///< A hint for each of the tutorial's taps.

  std::vector<Handle<StickMan>> menList;  ///< Those who have not yet reached the door.
  int touchCounter = 0;                   ///< The tutorial's taps so far.
  bool isLevelActive = false;

  Event<> tutorialEnded;

  void PutMen();
  void Init();
  /// Does nothing unless the man who set off last stands in the line, and someone has reached it since the
  /// last undo.
  void Undo();
  void Reset();

  void ChangeTile(const StickMan& man, Tile tile);
  void ChangeTile(const WaitingPoint& point, Tile tile);

 private:
  void OnUpdate() override;

  static float DistanceFunc(GridCell a, GridCell b);
  std::vector<Pathfinder::Step> ConnectionsAndCosts(GridCell cell) const;
  std::vector<GridCell> PathTo(const WaitingPoint& point, const StickMan& man) const;
  /// Marks their cells as taken.
  void CreatMen();
  void MovableMen();

  void SelectStickMan();
  bool PassesTutorial(const StickMan& man);
  void SendToLine(StickMan& man);
  Routine Move(Handle<StickMan> man);
  void StepOntoSlot(StickMan& man);
  void MoveToPlane(StickMan& man);
  bool CanUndo() const;

  WaitingLineController& Line() const;

  Pathfinder pathfinder_;
  Handle<StickMan> lastManTouched_;
};

}  // namespace kestrow::PlaneJam
