#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "minigames/border/pull_over/pull_over_records.h"

namespace kestrow::PullOver {

class PullOverCharacter;

/// One role of a day: what the records say of it, whether it has been pulled over in this level, and the
/// person who plays it, if the scene has made one (only the days that this level can draw from have people).
class Driver {
 public:
  explicit Driver(DriverData data) : data_(std::move(data)) {}

  const DriverData& Data() const { return data_; }
  bool GetIsSelectedPreviously() const { return isSelectedPreviously_; }
  void SetIsSelectedPreviously(bool selected) { isSelectedPreviously_ = selected; }
  const std::array<int, 2>& GetSpeeds() const { return data_.speeds; }
  int GetWeight() const { return data_.weight; }
  bool GetisRunner() const { return data_.isRuner; }
  int GetDialogID() const { return data_.dialogId; }
  PullOverCharacter* GetCharacter() const { return character.Get(); }

  Handle<PullOverCharacter> character;

 private:
  DriverData data_;
  bool isSelectedPreviously_ = false;
};

struct DayDrivers {
  std::string name;
  std::vector<Driver> drivers;
};

/// Draws the roles of the cars on the road, by weight, from one day's pool.
class RoleDistributor final : public Component {
 public:
  std::vector<DayDrivers> dayDrivers;

  /// A stop begins: the pool is that of `day` (taken round the days). Forced, as the second stop is, the
  /// roles pulled over already keep their mark and their weights are left out of the total.
  void ResetController(int day, bool isForced);
  void SetTotalWeight();
  void SetTotalWeightForced();
  /// A role by weight. The walk counts every role's weight, marked ones too, so a draw may land on a marked
  /// one, and the caller draws again. With no weight at all it gives the first role.
  Driver& GetRandomDriverRole();

  int CurrentDay() const { return currentDay_; }
  int TotalWeight() const { return totalWeight_; }
  std::vector<Driver>& Pool();

 private:
  int currentDay_ = 0;
  int totalWeight_ = 0;
};

}  // namespace kestrow::PullOver
