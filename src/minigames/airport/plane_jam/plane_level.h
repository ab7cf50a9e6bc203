#pragma once

#include "engine/tween/tween.h"
#include "minigames/airport/plane_jam/move_controller.h"
#include "minigames/airport/plane_jam/plane_controller.h"

namespace kestrow::PlaneJam {

class PlaneJamManager;

/// One puzzle: its three controllers, and the procession of its planes past the gate. It stands at the
/// world's origin.
class PlaneLevel final : public Component {
 public:
  Handle<PlaneJamManager> manager;
  Handle<WaitingLineController> waitLine;
  Handle<MoveController> moveController;
  Handle<PlaneController> planeController;
  // A plane passes these in order.
  Handle<Node> firstPlaneTransform, NextPlaneTransform, CurrentPlaneTransform, CompletedPlaneTransform;
  float time = 1;  ///< Seconds for each of those moves.
  float CamOrthoSize = 8;

  Handle<Plane> readyPlane;  ///< The one at the gate, or on its way there.
  bool isPlaneReady = true;  ///< The line may board.

  Event<> opened;           ///< The men are in place.
  Event<int> planeLeaving;  ///< With the number that are still to fill.

  void Init();
  void Reset();
  /// Parks every plane, and brings in the first unless the tutorial is waiting for a touch.
  void FindPlane();
  /// Sends off the gate plane, which is complete, and moves up those behind it.
  void ChangePlane();

  void Win();
  void Lose();

 private:
  Tween Taxi(Plane& plane, std::string_view state, const Node& to) const;
  void MoveUp(Plane& completed);
  void ContinueChangePlane();
};

/// Shows one level at a time.
class PlaneJamLevelManager final : public Component {
 public:
  std::vector<Handle<PlaneLevel>> levelList;

  void InitLevel(int level);
  void DeInitLevel(int level) { levelList.at(level)->Reset(); }
  void DeActivateAllLevel();
};

}  // namespace kestrow::PlaneJam
