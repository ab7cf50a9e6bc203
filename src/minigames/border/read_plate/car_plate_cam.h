#pragma once

#include "core/util/motion/position_rotation_values.h"
#include "minigames/common/level_item.h"

namespace kestrow::CarPlateCheck {

/// The camera behind the police car. It trails the car at an offset that the speed and the situation pick,
/// turns to the driver at a talk, and backs away from an arrest.
class CarPlateCamController final : public Component, public ILevelItem {
 public:
  struct Settings {
    Vec3 maxSpeedOffset, minSpeedOffset, carPulloverOffset, carChaseOffset;
    Handle<Node> carTransform;  ///< The police car's body, which the offsets are from, in the world.
    float followSpeed = 4;      ///< A fraction a second of the way to the offset.
  };
  /// At a talk: beside the road, level with the driver's window, looking across at it.
  static constexpr Vec3 kTalkFrom{4, 1.05f, 2.1f};
  static constexpr Vec3 kTalkEuler{0, 90, 0};
  /// The arrest is seen from further back across the road.
  static constexpr Vec3 kHandCuffsMove{-5.25f, 0.25f, 0};

  explicit CarPlateCamController(Settings given) : settings(std::move(given)) {}
  Settings settings;

  void OnLevelInit() override;
  void OnLevelReset() override;

  void SetSpeedOffset(bool fast) {
    carFollowOffset = fast ? settings.maxSpeedOffset : settings.minSpeedOffset;
  }
  void OnCarPullOver() { carFollowOffset = settings.carPulloverOffset; }
  void OnCarChase() { carFollowOffset = settings.carChaseOffset; }
  /// Stops following, and looks at the stopped car's driver from the road.
  void GetCameraToCar(Node& car);
  void OnNpcHandCuffs();
  void CameraShake();
  /// Back behind the police car after a talk, following at the cruising offset.
  void ReturnToCar();

  bool SetActiveUpdate() const { return setCarPosition; }
  Vec3 FollowOffset() const { return carFollowOffset; }

 private:
  void OnUpdate() override;
  void OnLateUpdate() override;

  Vec3 carFollowOffset;
  Vec3 newPosition;
  PositionRotationValues startPosRot;  ///< Local.
  bool setCarPosition = false;
};

}  // namespace kestrow::CarPlateCheck
