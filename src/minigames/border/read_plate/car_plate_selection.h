#pragma once

#include <array>
#include <optional>
#include <utility>

#include "core/util/motion/drag_movement.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "minigames/common/level_item.h"

namespace kestrow::CarPlateCheck {

class CarPlateLevelManager;
class CarPlatePoliceCarController;
class CarPlateUIControlller;
class CarPlateUIShower;
class GasButtonIEventHandler;
class SelectableCar;

/// The beam's look: four lines from the police car to the corners of a square over whatever it points at.
/// The square's animator has the bool "isScaled", which swells it over a car.
class CastRayLineRendPositioner final : public Component, public ILevelItem {
 public:
  /// What the scene gives the beam's look once it has built the lines and the square, which it owns; all
  /// required, none of it changes as the level runs.
  struct Settings {
    std::array<Handle<LineRenderer>, 4> pointRenderers;  ///< From the roof to each corner of the square.
    Handle<Node> squareSprite;                           ///< Set over the car that the beam meets.
    std::array<Handle<Node>, 4> squarePoints;            ///< Its corners, children of the square.
    Handle<Node> lineRendsHolder;                        ///< The lines' parent, shown with the square.
    Handle<Animator> plateSquareAnimator;                ///< "Small", and "Big" while "isScaled".
  };

  /// Once, before the first frame.
  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;
  static constexpr Vec3 upVector{0, 0.25f, 0};

  void OnLevelInit() override;
  void OnLevelReset() override { SetLineRends(false); }
  void SetLineRends(bool shown);
  void SetPlateSquareAnim(bool scaled);
  void RepositionLines(Vec3 start, Vec3 end);
};

/// Picks the car that the beam points at, reads its plate while it stays there, and starts the chase when
/// the reading is done. Only a collider whose parent carries a `SelectableCar` is a car; anything else that
/// the beam meets lets the selection go.
class RaycastCarSelection final : public Component, public ILevelItem {
 public:
  struct Settings {
    Handle<CarPlatePoliceCarController> policeCarRef;       ///< Chases the car whose plate is read,
    Handle<CarPlateUIControlller> uIControlllerRef;         ///< which shows its card and the boost.
    Handle<CarPlateUIShower> uiShower;                      ///< The plate marker over the car under the beam.
    Handle<CarPlateLevelManager> levelManager;              ///< Whose turn a read car's driver is.
    Handle<GasButtonIEventHandler> gasButtonIEventHandler;  ///< Whose boost ends as a plate is read.
    Handle<CastRayLineRendPositioner> rendPositioner;       ///< Draws the beam.
    Handle<Node> rayStartPosition;                          ///< On the police car's roof.
    Handle<Node> rayFinalPosition;                          ///< The aim target.
    float sphereCastSize = 0.25f;                           ///< The beam's radius, in world units.
    float upPositionerValue = 0.1f;  ///< How far over a car's middle the aim rests while it reads the car.
  };
  static constexpr float kReach = 25, kReachOnACar = 30;
  /// The layer that the beam passes through: the police car's hull and the road's triggers.
  static constexpr int kIgnoredLayer = 6;

  explicit RaycastCarSelection(Settings given) : settings(std::move(given)) {}
  Settings settings;

  void OnLevelInit() override;
  void OnLevelReset() override;
  /// After every other part has moved in the frame.
  void MyUpdate();
  void CastSelectionRay();
  void OnEnterSelectedNpc(SelectableCar& car);
  void OnStayOnSelectedNpc();
  void OnCarUnSelected();
  /// The beam goes as a car is stopped, and comes back as one is let go.
  void OnCarPullOver();
  void OnCarLetGO();
  Vec3 RayHitPoint() const { return rayHitPoint; }

  bool IsCastActive() const { return isCastActive; }

 private:
  Handle<SelectableCar> selectedNpc;
  float maxRayDistance = kReach;
  Vec3 rayHitPoint, rayDir;
  LayerMask layerMask = LayerMask::All;
  bool isCastActive = false;
};

/// The finger's drag moves the aim target, across the road with one mover and along it with the other.
class CastRayPointDrag final : public Component, public ILevelItem {
 public:
  struct Settings {
    Handle<RaycastCarSelection> raycastCarSelection;        ///< Which the target aims.
    Handle<Node> horizontalDragObject, verticalDragObject;  ///< The second under the first.
    Vec2 horizontalMinMax, verticalMinMax;                  ///< Local bounds, (min, max).
    /// Across, then along: the screen units of drag for one local unit, and how fast the target follows
    /// the finger, a share a second.
    float interpolationDivider = 120, interpolationSpeed = 10;
    float interpolationDivider_2 = 120, interpolationSpeed_2 = 10;
  };

  explicit CastRayPointDrag(Settings given) : settings(std::move(given)) {}
  Settings settings;

  void OnLevelInit() override;
  void OnLevelReset() override;
  /// The aim back where it started, ahead in the middle lane.
  void ResetRayCasterTarget();
  void SetActive(bool active) { isActive = active; }
  bool IsActive() const { return isActive; }
  /// While the pedal's first-time hint shows, the finger moves no aim.
  bool IsGasPedalTutorialActive() const { return isGasPedalTutorialActive; }
  void SetGasPedalTutorialActive(bool shown) { isGasPedalTutorialActive = shown; }

 private:
  void OnUpdate() override;
  void OnPhysicsStep() override;
  void OnLateUpdate() override;
  bool Reads() const;

  std::optional<DragMovement> dragMovement, verticalDragMovement;
  bool isActive = false;
  bool isGasPedalTutorialActive = false;
  Vec3 hObjectLocalPos, vObjectLocalPos;
};

}  // namespace kestrow::CarPlateCheck
