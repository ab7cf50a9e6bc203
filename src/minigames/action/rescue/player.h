#pragma once

#include "engine/tween/tween.h"
#include "minigames/action/rescue/rescue_records.h"

namespace kestrow {
class Camera;
}

// What the player of the rescue shooter touches: health, the aim by dragging, the touch itself, the level's
// tick, and the camera's flight from behind the officer into first person.
namespace kestrow::Rescue {

class ArmHandler;
class PathController;

/// Bullets never fly at the player: a bot's draw decides a hit, and reports its damage here.
class PlayerVitality final : public Component {
 public:
  Handle<ArmHandler> armHandler;
  Handle<Node> cam;  ///< Shaken by each hit.
  Event<> OnGetHit;
  Event<> OnDeath;
  Event<float> ChangeHealthBar;  ///< 0 to 1.

  void VitalityReset(const RescueSkinData&);
  /// A standing player takes a sixth of it, rounded down; one in cover takes all of it.
  void GetHit(int damage);
  void Healing(int amount) { healthPoints += amount; }
  int GetHP() const { return healthPoints; }
  bool IsDead() const { return isDead; }

 private:
  Tween shakeTween;
  int baseHealthPoints = 100;
  int healthPoints = 100;
  bool isDead = false;
};

/// Turns the view by dragging, and keeps the cross hair on the aim point.
class PlayerRotator final : public Component {
 public:
  struct RotationRestrictions {
    float xMin = -40, xMax = 40;      ///< Of the yaw, degrees.
    float yMin = -20, yMax = 15;      ///< Of the pitch, degrees.
    float interpolationDivider = 12;  ///< Screen units a degree.
    float interpolationSpeed = 12;    ///< A second.
  };

  /// What the scene gives the aim once it has built the rig, the arms and the HUD, which it owns; none of it
  /// changes as the level runs.
  struct Settings {
    Handle<Camera> cam;  ///< The eyes' camera, which the cross hair is placed by: left out, it stays put.
    /// The aiming camera, and the holder lowered in cover, which copies its turn; the cover needs both.
    std::vector<Handle<Node>> cameraTransforms;
    Handle<Node> rotatingObject;  ///< Required: turned by the drag, within `inputs`.
    /// The grip, which turns to the aim point (plus `lookatOffSet`, in world units), and the lean below it,
    /// which leans into the turn; without a target or a follower neither turns, nor is the cross hair placed.
    Handle<Node> lookatTarget, lookatFollower, lookatLeanTransform;
    Handle<Node> crosshairTransform;  ///< Kept on the aim point's place on the screen.
    Vec3 lookatOffSet;                ///< World units.
    float rotationSpeed = 5;          ///< Of the grip's turn to the aim, a second.
    float leanSpeed = 5;              ///< Of the lean, a second.
    RotationRestrictions inputs;      ///< How far and how fast the drag turns the view.
  };

  /// Once, before the first frame.
  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  void OnMouseInputDown();
  void OnMouseInputDrag();
  /// Each physics step.
  void AimStep();
  void OnMovingPoint();
  void PlayerCover();
  void PlayerUnCover();
  Vec3 Aim() const { return objNextRot; }

 private:
  void VisionStep(float step);

  Vec2 inputStartPos;
  Vec3 objNextRot, objStartRot;
  Vec3 screenPos;
  Tween recentre, coverTween;
};

/// The primary pointer, once a frame while the level lets the player act.
class RescueInputManager final : public Component {
 public:
  Event<> OnMouseDown, OnMouseDrag, OnMouseUp;

  void ActivateSystem() { isActive = true; }
  void DeactivateSystem() { isActive = false; }
  /// Each frame of the level's tick (`RescueUpdate::OnUpdateEvent`).
  void Tick();
  /// A reload ends the touch: the finger must come down again to fire.
  void OnWeaponReload();
  bool IsActive() const { return isActive; }

 private:
  void HandleInputs();
  bool isActive = false;
  bool isInputDown = false;
};

/// The level's own tick, which runs only while play goes on.
class RescueUpdate final : public Component {
 public:
  Event<> OnUpdateEvent;
  Event<> OnPhysicsStepEvent;

  void ActivateSystem() { isActive = true; }
  void DeactivateSystem() { isActive = false; }
  bool IsActive() const { return isActive; }

 private:
  void OnUpdate() override;
  void OnPhysicsStep() override;
  bool isActive = false;
};

/// From behind the officer at the start into the first-person camera once they have walked in.
class RescueCameraController final : public Component {
 public:
  /// What the scene gives the camera once it has built the officer, the eyes and the path, which it owns;
  /// none of it changes as the level runs.
  struct Settings {
    /// Whose first point's duration the flight into the eyes lasts; left out, `transitionDuration`.
    Handle<PathController> pathController;
    Handle<Node> mainCamera;    ///< Required: the camera behind the officer, a child of the officer's node.
    Handle<Node> weaponCamera;  ///< Required: the eyes' camera, which the flight hands over to.
    /// Where the main camera starts, in the officer's frame, in world units and degrees, and where it drifts
    /// to over the first second.
    Vec3 startPosition, startRotation, toPosition;
    float transitionDuration = 2;  ///< Seconds of the walk without a path.
  };

  /// Once, before the first frame.
  void Configure(Settings given) {
    settings = std::move(given);
    walkSeconds_ = settings.transitionDuration;
  }
  Settings settings;

  /// Once, as the camera goes into the back of the officer's head on its way to the eyes.
  Event<> OnEnteringHead;

  void OnLevelStart();
  /// The flight into the eyes, started with the walk: over the walk the camera closes in behind the officer's
  /// head, and as it ends it goes on through to the eyes in `kThroughSeconds`, where the gun comes up.
  void TransitionToFps();

  static constexpr float kThroughSeconds = 0.45f;

 private:
  Routine FlyIn(float walkSeconds);

  Tween move;
  RoutineHandle handOver;
  float walkSeconds_ = 2;  ///< Of the flight behind the officer: the path's first point's, once it starts.
};

}  // namespace kestrow::Rescue
