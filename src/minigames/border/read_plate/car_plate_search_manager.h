#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "minigames/common/level_item.h"
#include "minigames/common/take_downs.h"
#include "shell/flow/level.h"

namespace kestrow::CarPlateCheck {

class CarPlateLevelManager;

/// The number plates' root. A police car drives down an endless road; the player reads the plates of the
/// traffic with a beam, and judges each driver whose card comes up: let go in the chase, or stopped and
/// then let go, fined or arrested at the roadside. It cannot be lost: after the variant's last driver the
/// success panel opens with the score.
class CarPlateSearchManager final : public Component, public ILevel {
 public:
  struct Settings {
    /// Every part of the level, started in this order and reset as it closes.
    std::vector<ILevelItem*> levelItems;
    Handle<CarPlateLevelManager> levelManager;  ///< The level's rules, which close with it.
    /// The drivers' take-downs, `take_down_rotations::kReadPlate`: their partner is the capture officer,
    /// who stands out of sight under the road until an arrest, and each move's stance says where he stands
    /// by the driver.
    Handle<ArrestAnimationController> takeDowns;
    Handle<Camera> levelCam;  ///< The level's, for the shell.
    /// Brings the capture officer to where he stands for his move (`officer`), by the seated driver who will
    /// stand at `driverAt`, and then calls back; without it he is there at once. The scene stages his
    /// arrival by car.
    std::function<void(Node& seated, Vec3 driverAt, const Pose& officer, std::function<void()> arrived)>
        bringCapturePolice;
  };
  /// Where the capture officer waits.
  static constexpr Vec3 kOutOfSight{0, -15, 0};

  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  Node& levelObj() override { return GetNode(); }
  void OnLevelInit() override;
  void OnLevelClose() override;
  Camera* GetLevelCamera() const { return settings.levelCam.Get(); }

  /// One of the capture officer's moves, at random.
  TakeDownMove PickCaptureMove();
  /// Brings the capture officer to a seated driver who is to stand at `driverAt`, facing `forward`, for the
  /// move, then calls `arrived`.
  void BringCapturePolice(Node& seated, Vec3 driverAt, Vec3 forward, TakeDownMove move,
                          std::function<void()> arrived);
  /// Puts the capture officer by the driver, who stands at `npc` with his `body`, and plays the move with the
  /// two of them; returns its name.
  std::string SetCapturePolice(Node& npc, Animator& body, TakeDownMove move);

  /// Fog over the far road while the level is open.
  bool IsFogOn() const;
};

}  // namespace kestrow::CarPlateCheck
