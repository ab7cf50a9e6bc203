#pragma once

#include <array>

#include "minigames/airport/plane_jam/plane_jam_records.h"
#include "minigames/airport/plane_jam/waiting_line_controller.h"
#include "minigames/common/grid/pathfinder.h"

namespace kestrow::PlaneJam {

class PlaneJamManager;

struct TileAndMovementCost {
  bool movable = false;
  float movementCost = 0;
};

/// What a tile costs a walker, by `Tile`: dear enough for the squared distance to guide the search without
/// misleading it. Slots cost more still, so that nobody cuts through a man who is waiting.
inline constexpr std::array<TileAndMovementCost, kTileCount> kTileCosts = {{
    {true, 200},  // Slot
    {true, 200},  // ExtraSlot
    {false},      // Taken
    {true, 20},   // Free
    {true, 20},   // Seeker
}};

/// What the scene gives a puzzle's grid, once: the level's records and the HUD's hints. The scene builds
/// and owns the parts named here.
struct MoveSettings {
  Handle<PlaneLevel> planeLevel;
  /// The grid as the level starts, its cells in the grid's own space: the floor and the line's slots. The
  /// grid keeps its own copy, which the men's walks change.
  Tilemap tilemap;
  std::array<TileAndMovementCost, kTileCount> tiles = kTileCosts;  ///< By Tile.
  float stepTime = 0.13f;                                          ///< Seconds for each cell, above 0.
  bool Asymmetric = true;  ///< The slots lie off the cells' spots, which takes one more step.
  std::vector<MenLevelData> ManFeatureList;  ///< By id: where an undo puts a man.
  /// A hint for each of the tutorial's taps, from the HUD; the first level's alone has them.
  std::vector<Handle<Node>> Tutorials;
};

/// The grid: takes taps on men, walks them to the waiting line, and takes the last walk back.
class MoveController final : public Component {
 public:
  /// The only men who take the tutorial's taps, in order.
  static constexpr std::array kTutorialMen = {1, 2, 5};

  void Configure(MoveSettings given);
  MoveSettings settings;

  /// Those who have not yet reached the door.
  const std::vector<Handle<StickMan>>& menList() const { return menList_; }
  /// The tutorial's taps so far.
  int touchCounter() const { return touchCounter_; }
  /// Takes no more taps: the play is over.
  void Stop() { isLevelActive_ = false; }

  Event<> tutorialEnded;

  void PutMen();
  void Init();
  /// Does nothing unless the man who set off last stands in the line, and someone has reached it since the
  /// last undo.
  void Undo();
  void Reset();

  void ChangeTile(const StickMan& man, Tile tile);
  void ChangeTile(const WaitingPoint& point, Tile tile);
  /// He has reached the plane's door.
  void Boarded(const StickMan& man);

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
  PlaneJamManager& Manager() const;

  Pathfinder pathfinder_;
  Tilemap tilemap_;
  std::vector<Handle<StickMan>> menList_;
  int touchCounter_ = 0;
  bool isLevelActive_ = false;
  Handle<StickMan> lastManTouched_;
};

}  // namespace kestrow::PlaneJam
