#pragma once

#include "engine/tween/tween.h"
#include "minigames/airport/plane_jam/move_controller.h"
#include "minigames/airport/plane_jam/plane_controller.h"

namespace kestrow::PlaneJam {

class PlaneJamManager;

/// What the scene gives a puzzle, once, when it has made its three controllers and its stops. The scene
/// builds and owns them all.
struct PlaneLevelSettings {
  Handle<PlaneJamManager> manager;
  Handle<WaitingLineController> waitLine;
  Handle<MoveController> moveController;
  Handle<PlaneController> planeController;
  // The stops that a plane passes in order, on the taxiway in the world: where it appears, where it waits
  // for the gate, the gate, and where it flies off full.
  Handle<Node> firstPlaneTransform, NextPlaneTransform, CurrentPlaneTransform, CompletedPlaneTransform;
  float time = 1;          ///< Seconds for each of those moves, above 0.
  float CamOrthoSize = 8;  ///< The camera's half height in world units, from the level's records.
};

/// One puzzle: its three controllers, and the procession of its planes past the gate. It stands at the
/// world's origin.
class PlaneLevel final : public Component {
 public:
  void Configure(PlaneLevelSettings given) { settings = std::move(given); }
  PlaneLevelSettings settings;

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

  /// The one at the gate, or on its way there; none before the tutorial's first touch.
  Plane* readyPlane() const { return readyPlane_.Get(); }
  /// The line may board.
  bool isPlaneReady() const { return isPlaneReady_; }

 private:
  Tween Taxi(Plane& plane, std::string_view state, const Node& to) const;
  void MoveUp(Plane& completed);
  void ContinueChangePlane();

  Handle<Plane> readyPlane_;
  bool isPlaneReady_ = true;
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
