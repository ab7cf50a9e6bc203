#pragma once

#include <array>
#include <optional>

#include "core/util/motion/drag_movement.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"

namespace kestrow::PullOver {

class PullOverCar;
class PullOverManager;

/// The beam's three lines, each from its own point on the radar.
struct PatrolRayParameters {
  std::array<Handle<LineRenderer>, 3> borderLines;
  std::array<Handle<Node>, 3> borderTransforms;
};

/// The radar gun: a drag steers its aim point, and a beam from the radar through the aim point selects the
/// car that it meets, which slows while it is watched. A beam that meets anything else keeps the car
/// selected; only one that meets nothing lets it go. A finger held still lets the aim creep on the way it
/// was going, like a hand that is not quite steady.
class PullOverRayController final : public Component {
 public:
  /// What the scene gives the radar once, having made its parts, which it owns; all are required.
  struct Settings {
    Handle<PullOverManager> _manager;  ///< Hears which car the beam meets.
    /// How the finger steers the aim point across its local x and y: the bounds, the screen units for one
    /// local unit and how fast the aim follows, a second. The creep is the radar's own.
    DragMovement::Options inputs;
    PatrolRayParameters rayParameters;  ///< The beam's three lines, each drawn from its start.
    Handle<Node> moveCube;              ///< The aim point.
    Handle<Node> radarObject;           ///< Turns to the aim point.
    Handle<Node> tutohand;              ///< The hint, which goes as the finger first reads a car.
  };

  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  /// The radar reads no finger for a moment as its aiming starts, nor once a car is stopped.
  bool isInputLocked() const { return isInputLocked_; }

  void OnReset();
  /// The radar and its beam come back, and the finger is read after a moment.
  void StartAiming();
  /// A car is being stopped: no more aiming, and the radar is put away.
  void CloseStageOne();
  void CheckRayCastAndSetLine();
  void CheckTutorialHand();
  void OnMouseInputDown();
  void OnMouseInputDrag();
  void OnMouseInputUp() { isInputDown_ = false; }
  void FollowStep();
  void TurnRadarObjectToEndPosition();
  void SetLinesPosition(Vec3 end);

  Vec3 AimTarget() const { return aim_.objectNextPos; }

 private:
  void OnUpdate() override;
  void OnPhysicsStep() override;
  bool Reading() const;

  DragMovement aim_;
  Handle<PullOverCar> currentCar_;  ///< Under the beam.
  bool isInputLocked_ = true;
  bool isInputDown_ = false;
  std::optional<CastHit> hit_;
};

}  // namespace kestrow::PullOver
