#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "minigames/common/level_item.h"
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
    Handle<CarPlateLevelManager> levelManager;
    /// Who arrests the drivers, standing out of sight under the road until then.
    Handle<Animator> capturePolice;
    /// The capture officer's moves, each played by him and by the driver, who stands at the driver's place
    /// plus the offset of the same index.
    std::vector<std::string> animationNames;
    std::vector<Vec3> animationOffsets;
    Handle<Camera> levelCam;
  };
  /// Where the capture officer waits.
  static constexpr Vec3 kOutOfSight{0, -15, 0};

  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  Node& levelObj() override { return GetNode(); }
  void OnLevelInit() override;
  void OnLevelClose() override;
  void OnLevelRefresh() override {}
  Camera* GetLevelCamera() const { return settings.levelCam.Get(); }

  /// Puts the capture officer by the driver and starts one of his moves at random; returns its name, which
  /// the driver plays with him.
  std::string SetCapturePolice(Node& npc, Vec3 forward);

  /// Fog over the far road while the level is open.
  bool IsFogOn() const;
};

}  // namespace kestrow::CarPlateCheck
