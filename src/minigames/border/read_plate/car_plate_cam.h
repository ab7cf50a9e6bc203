#pragma once

#include "core/util/motion/position_rotation_values.h"
#include "minigames/common/level_item.h"

namespace kestrow::CarPlateCheck {

/// The camera behind the police car. It trails the car at an offset that the speed and the situation pick,
/// turns to the driver at a talk, and backs away from an arrest.
class CarPlateCamController final : public Component, public ILevelItem {
 public:
  struct Settings {
    /// From the car's body to the camera, in the world: speeding, cruising, pulling over and chasing.
    Vec3 maxSpeedOffset, minSpeedOffset, carPulloverOffset, carChaseOffset;
    Handle<Node> carTransform;  ///< The police car's body, which the offsets are from, in the world.
    float followSpeed = 4;      ///< A fraction a second of the way to the offset.
  };
  /// At a talk the camera stands on the road this far out from the driver's seat, a little ahead of it and
  /// above his eyes, and looks at a point under his face: he sits in the open window between the card at
  /// the top of the screen and his line below, with the door and the car's side round him. (From 2.25 units
  /// off the car's middle the face filled the screen under the card, or the door half of it.)
  static constexpr float kTalkOut = 3.9f, kTalkAhead = 0.6f, kTalkRise = 0.55f;
  /// Of the seated figure's height, where his face is, and the point under it that the camera looks at.
  static constexpr float kFaceHeight = 0.8f, kLookHeight = 0.42f;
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
  /// Stops following, and looks at the stopped car's driver, in the seat given, from the road.
  void GetCameraToCar(Node& seat);
  void OnNpcHandCuffs();
  void CameraShake();
  /// Back behind the police car after a talk, following at the cruising offset.
  void ReturnToCar();

  bool SetActiveUpdate() const { return setCarPosition; }

 private:
  void OnUpdate() override;
  void OnLateUpdate() override;

  Vec3 carFollowOffset;
  Vec3 newPosition;
  PositionRotationValues startPosRot;  ///< Local.
  bool setCarPosition = false;
};

}  // namespace kestrow::CarPlateCheck
