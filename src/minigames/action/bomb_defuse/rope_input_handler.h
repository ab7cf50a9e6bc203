#pragma once

#include "core/util/scene/resetable.h"
#include "engine/physics/physics.h"

namespace kestrow {
class Camera;
}

namespace kestrow::BombDefuseLevel {

class RopeGameManager;
class RopeMovementController;

/// A tap on a plug lifts it; a later tap on a free slot sends it there.
class RopeInputHandler final : public Component, public IResetable {
 public:
  float plugMoveSpeed = 5;  ///< Board units a second, for every plug.
  Handle<RopeMovementController> selectedPlug;
  Handle<Camera> gameCamera;
  Handle<RopeGameManager> gameManager;
  LayerMask boardLayers = LayerMask::All;

  void Resetting() { selectedPlug = {}; }
  void Reseting() override { Resetting(); }

 private:
  void OnUpdate() override;
};

}  // namespace kestrow::BombDefuseLevel
