#pragma once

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
  CarCops::CarCopsDataSO levelData;
  bool isCriminal = false;
  /// The card's photo, of `levelData.characterFace`.
  Sprite characterFace;
  /// Where the driver's right hand rests, for a prop that a case puts in it.
  Handle<Node> rightHandRef;

  void OnLevelInit() override;
  void OnLevelReset() override;
  void SendCar();

  bool GetProfileMatch() const { return levelData.isFaceMatching; }
  bool GetPlateMatch() const { return levelData.isPlateMatching; }
  bool GetBaggageWarning() const { return levelData.isBaggageWarning; }

  CarCops::CarCopsCarController& Car() const { return *levelCar; }

 private:
  Handle<CarCops::CarCopsCarController> levelCar;
};

}  // namespace kestrow
