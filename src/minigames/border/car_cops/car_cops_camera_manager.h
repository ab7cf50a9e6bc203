#pragma once

#include <vector>

#include "core/util/motion/position_rotation_values.h"
#include "engine/spline/spline_path.h"
#include "engine/ui/rect_transform.h"
#include "minigames/common/level_item.h"

namespace kestrow {
class CarCopsLevelController;
}

namespace kestrow::CarCops {

class CarCopsGameManager;
class CarCopsUIManager;

/// The camera of the check: after the walk it rides a path along the car, which the slider sets, from the
/// plate (0) by the driver (0.5) to the trunk (1), and looks at a target that slides between three points.
/// Let go, the slider snaps to the nearest of the three; at the trunk the trunk opens.
class CarCopsCameraManager final : public Component, public ILevelItem {
 public:
  struct ArrestPositionOverride {
    int policeId = 0;
    Vec3 position;
  };

  struct Settings {
    float travelMult = 4;     ///< The share of the way to its target that the camera takes a second.
    Handle<Node> lookTarget;  ///< What the camera turns to, which slides between the three points.
    Handle<SplinePath> path;  ///< Along the car, from the plate to the trunk.
    Handle<CarCopsUIManager> copsUIManager;         ///< Whose slider it follows and snaps.
    Handle<RectTransform> idCardPlacerRect;         ///< The ID card's holder.
    Vec2 idCardBackPos;                             ///< Where the holder goes at the trunk, out of its way.
    Handle<CarCopsGameManager> carCopsGameManager;  ///< Which case is played, for its car's trunk.
    PositionRotationValues camMovePos;              ///< After the walk, in the world.
    PositionRotationValues camArrestPosRot;         ///< For the arrest, in the world.
    /// A position of the arrest's camera for an officer who stands otherwise.
    std::vector<ArrestPositionOverride> arrestPositionOverrides;
    Vec3 frontPoint, midPoint, backPoint;  ///< What the camera looks at: the plate, the driver, the trunk.
  };

  /// Where a slider let go snaps: below the first to the plate, above the second to the trunk.
  static constexpr float kToPlate = 0.35f, kToTrunk = 0.65f;

  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  void OnLevelInit() override;
  void OnLevelReset() override;

  void SetCameraToStartPoint(float movementTimer, CarCopsLevelController& level);
  void SetMovementActive(bool active) { isMovementActive = active; }
  /// The slider's listener.
  void OnSliderValueChanged(float v);
  void SetToArrest();

 private:
  void OnUpdate() override;
  void ReLocateTarget(float t);
  void Snap();
  Vec3 PathPoint(float t) const;

  Handle<CarCopsLevelController> currentLevel;
  PositionRotationValues startPosRot;  ///< World.
  Vec3 newPos;
  float refSliderVal = -1;
  bool isMovementActive = false;
};

}  // namespace kestrow::CarCops
