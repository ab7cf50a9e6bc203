#pragma once

#include <utility>

#include "engine/render/texture.h"
#include "minigames/border/car_cops/car_cops_records.h"
#include "minigames/common/level_item.h"

namespace kestrow {

namespace CarCops {
class CarCopsCarController;
}

/// One case of the roadside check: its data, whether the driver is a criminal, and the car under its first
/// child, which it starts, resets and sends.
class CarCopsLevelController final : public Component, public ILevelItem {
 public:
  /// What the scene gives a case once it has built its car and driver, which it owns; none of it changes as
  /// the level runs.
  struct Settings {
    CarCops::CarCopsDataSO levelData;  ///< The case's record: the card's words and what the checks find.
    bool isCriminal = false;           ///< Decides the end, whatever the checks found.
    Sprite characterFace;              ///< The card's photo, of `levelData.characterFace`.
  };

  /// Once, before the first frame.
  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  void OnLevelInit() override;
  void OnLevelReset() override;
  void SendCar();

  bool GetProfileMatch() const { return settings.levelData.isFaceMatching; }
  bool GetPlateMatch() const { return settings.levelData.isPlateMatching; }
  bool GetBaggageWarning() const { return settings.levelData.isBaggageWarning; }

  CarCops::CarCopsCarController& Car() const { return *levelCar; }

 private:
  Handle<CarCops::CarCopsCarController> levelCar;
};

}  // namespace kestrow
