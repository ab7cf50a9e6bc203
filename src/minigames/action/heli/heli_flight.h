#pragma once

#include <vector>

#include "core/util/motion/drag_movement.h"
#include "core/util/motion/e_transform.h"
#include "engine/animation/virtual_camera.h"
#include "engine/spline/spline_path.h"
#include "engine/tween/tween.h"
#include "minigames/action/heli/helicopter_game_manager.h"

namespace kestrow::HelicopterLevel {

class DragMovement;
class HelicopterPathFollower;

/// Child transforms of a mover put back at their authored local poses, entry for entry.
struct AuthoredPoses {
  std::vector<Handle<Node>> trs;
  std::vector<ETransform> transforms;

  void Restore() const;
};

/// The rotor, which spins from the take-off on.
class HelicopterAnimation final : public Component, public IResetable {
 public:
  Handle<Node> motor;

  void Reseting() override;
  void StartEngine();
  void KillRotateTween() const { rotateTween_.Kill(); }

 private:
  Tween rotateTween_;
};

/// A second of climbing into the chase: the camera swings up behind the helicopter, and then the route, the
/// steering, the catch cone and the car's marker start.
class HelicopterTakeOff final : public Component, public IResetable {
 public:
  struct Settings {
    Handle<VirtualCamera> vcam;             ///< The level's camera, which swings up behind the climb.
    Handle<Node> camFollowTarget;           ///< What it follows and looks at.
    Handle<HelicopterGameManager> manager;  ///< Whose drag hint shows once airborne.
    Handle<HelicopterAnimation> anim;       ///< The rotor, started as it climbs.
    /// The route and the steering, started once airborne.
    Handle<HelicopterPathFollower> path;
    Handle<DragMovement> movement;
    Handle<Node> carUI;                 ///< The car's marker and health.
    std::vector<Handle<Node>> catcher;  ///< The first two come on at the end.
    /// From the camera's shoulder to its lens: the take-off's offsets are the shoulder's, and the camera's
    /// `followOffset` is that plus this. Once flying the lens rides high over the helicopter, which is then
    /// below the picture, and looks with a long lens down the gun's line: close enough that the car in the
    /// sight fills a good share of the picture.
    Vec3 cameraArm{0, -1.24f, -2.21f};
    /// The lens's field of view, in degrees, as the take-off begins behind the helicopter and once it flies:
    /// wide enough at first for the whole of it and its rotor, long once it looks down the gun's line.
    float takeOffLens = 50, flyingLens = 24;
  };
  Settings settings;
  void Configure(Settings given) { settings = std::move(given); }

  void Reseting() override;
  bool IsFlying() const { return flying_; }

 private:
  void TakeOff();
  void Airborne();

  bool flying_ = false;
};

/// Flies the helicopter along its route, at a speed that keeps it some 35 to 41 units from the car, with the
/// gun's rattle while it flies.
class HelicopterPathFollower final : public Component, public IResetable {
 public:
  /// What the scene gives the helicopter's flight once it has built its route and the fleeing car, which the
  /// level owns; none of it changes as the level runs.
  struct Settings {
    Handle<HelicopterGameManager> manager;  ///< Required: it flies only in the chase's `None` state.
    Handle<SplinePath> path;                ///< Required: the route, flown from its start.
    /// Units a second before a band of distance from the car sets one. The bands rewrite it every frame
    /// from the first, flying or not, and a reset keeps theirs: so this is flown only while the distance
    /// stays in the gap between the first two bands from the start.
    float speed = 0;
    Handle<Node> enemyCar;  ///< Required: the fleeing car, whose distance picks the speed.
    AuthoredPoses poses;    ///< Put back at each reset; may be left empty.
  };

  /// Once, before the first frame.
  void Configure(Settings given) {
    settings = std::move(given);
    speed_ = settings.speed;
  }
  Settings settings;

  void Reseting() override;
  void StartMovement() { canMove_ = true; }
  float GetDistance() const { return distanceTravelled_; }
  /// The band of speed for a squared distance from the car, or none in the gap between the first two.
  static std::optional<float> SpeedFor(float squaredDistance);

 private:
  void OnUpdate() override;

  float speed_ = 0;  ///< Units a second, rewritten by the bands each frame and kept across a reset.
  bool canMove_ = false;
  float distanceTravelled_ = 0;
};

/// The finger slides the helicopter across its route and tilts it into the slide; the catch cone follows.
class DragMovement final : public Component, public IResetable {
 public:
  struct Settings {
    Handle<HelicopterGameManager> gameManager;  ///< It steers only in the chase's `None` state.
    Handle<Node> objectToDrag;                  ///< The helicopter's body, which slides and tilts.
    /// The catch cone, which keeps the local x of `catcherFollowX` (its own y and z stay).
    Handle<Node> catcher, catcherFollowX;
    float xMin = -6, xMax = 6;        ///< Local.
    float interpolationDivider = 90;  ///< Screen units of drag for one unit.
    float interpolationSpeed = 6;     ///< Per second.
    /// Degrees of roll for each unit that the body lags behind the finger, half that of yaw; held to 20
    /// and 2 degrees.
    float rotationSpeed = 5;
  };
  Settings settings;
  void Configure(Settings given) { settings = std::move(given); }

  void Reseting() override;
  /// The take-off is over: the finger steers from now until the next reset.
  void StartControl() { isInputLocked_ = false; }
  bool IsInputDown() const { return drag_.IsInputDown(); }

 private:
  void OnUpdate() override;

  bool isInputLocked_ = true;  ///< Until the take-off is over.
  bool isInited_ = false;
  Vec3 startPosition_, startEuler_;
  ::kestrow::DragMovement drag_;
};

}  // namespace kestrow::HelicopterLevel
