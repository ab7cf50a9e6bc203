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
  /// What the scene gives the taps once; none of it changes as the level runs.
  struct Settings {
    float plugMoveSpeed = 5;                 ///< Board units a second, for every plug.
    Handle<Camera> gameCamera;               ///< Whose rays find the plugs; without one no tap is read.
    Handle<RopeGameManager> gameManager;     ///< Taps are read only while it plays; without one, never.
    LayerMask boardLayers = LayerMask::All;  ///< What a tap's ray sees: plugs and slots, not ropes.
  };

  /// Once, before the first frame.
  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  /// The plug lifted or on its way, until it is seated.
  const Handle<RopeMovementController>& selectedPlug() const { return selectedPlug_; }
  void Resetting() { selectedPlug_ = {}; }
  void Reseting() override { Resetting(); }

 private:
  void OnUpdate() override;

  Handle<RopeMovementController> selectedPlug_;
};

}  // namespace kestrow::BombDefuseLevel
