#pragma once

#include <vector>

#include "engine/physics/listeners.h"
#include "minigames/common/level_item.h"
#include "minigames/common/pool.h"
#include "minigames/common/road/road_tiles.h"

namespace kestrow::CarPlateCheck {

class CarPlatePoliceCarController;
class SelectableCar;

/// Lays the road ahead: each variant has its own set of stretches, shuffled as the level starts, five laid
/// at once and one more each time the police car passes a stretch's trigger.
class RoadPlacementSystemManager final : public Component, public ILevelItem {
 public:
  /// The road set of the play, its stretches the tiles: each variant has its own, and staging picks it by
  /// the counter and builds it alone, so that the others cost neither memory nor loading time.
  Handle<RoadTiles> roadHolder;
  static constexpr int kLaidAtStart = 5;

  void OnLevelInit() override;
  void OnLevelReset() override {}
  void OnPlacedRoads();

  RoadTiles* Road() const { return roadHolder.Get(); }
  int LoadedIndex() const { return roadHolder ? roadHolder->Laid() : 0; }
};

/// On a stretch's trigger: the police car's hull, tagged "Player", coming through lays the next stretch.
class RoadCollisionRePlacement final : public Component, public ContactListener {
 public:
  Handle<RoadPlacementSystemManager> manager;

 private:
  void OnTriggerEnter(Collider& other) override;
};

/// Releases the reserve of traffic cars at random times, each a random step further ahead than the last;
/// the step keeps growing for the whole play. During a talk, no car moves and none is released.
class CarPlacementSystemManager final : public Component, public ILevelItem {
 public:
  struct Settings {
    std::vector<Handle<SelectableCar>> selectableCars;   ///< More than a variant has drivers.
    float randomTimerMin = 2.5f, randomTimerMax = 4.5f;  ///< Seconds between two releases.
    float carStartForwardStep = 26;  ///< How far ahead of the police car the first car is released.
    float carStepAmountMin = 14, carStepAmountMax = 22;  ///< How much further ahead each next one is.
  };

  explicit CarPlacementSystemManager(Settings given) : settings(std::move(given)) {}
  Settings settings;

  void OnLevelInit() override;
  void OnLevelReset() override;
  /// Every car of the reserve, one after another.
  void SendCar();
  void SetMovementCars(bool on);
  /// A car that goes back to the reserve.
  void Reserve(SelectableCar& car) { reserve_.GiveBack(car); }

  bool IsActive() const { return isActive; }
  float CurrentForwardStepCount() const { return currentForwardStepCount; }
  int ReserveCount() const { return reserve_.Idle(); }

 private:
  void OnUpdate() override;

  float timeCounter = 0, selectedTime = 0, currentForwardStepCount = 0;
  bool isActive = false;
  Pool<SelectableCar> reserve_;
};

}  // namespace kestrow::CarPlateCheck
