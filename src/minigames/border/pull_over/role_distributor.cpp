#include "minigames/border/pull_over/role_distributor.h"

#include "engine/math/random.h"
#include "minigames/common/variants.h"

namespace kestrow::PullOver {

std::vector<Driver>& RoleDistributor::Pool() {
  return dayDrivers.at(VariantIndex(std::ssize(dayDrivers), currentDay_)).drivers;
}

void RoleDistributor::ResetController(int day, bool isForced) {
  currentDay_ = day;
  totalWeight_ = 0;
  if (isForced) {
    SetTotalWeightForced();
  } else {
    SetTotalWeight();
  }
}

void RoleDistributor::SetTotalWeight() {
  for (Driver& driver : Pool()) {
    totalWeight_ += driver.GetWeight();
    driver.SetIsSelectedPreviously(false);
  }
}

void RoleDistributor::SetTotalWeightForced() {
  for (const Driver& driver : Pool()) {
    if (!driver.GetIsSelectedPreviously()) totalWeight_ += driver.GetWeight();
  }
}

// A total below 1 (every role pulled over already, or all weightless) would leave no number to draw: the draw
// is then 1, which the first role with any weight reaches, or failing that the last.
Driver& RoleDistributor::GetRandomDriverRole() {
  std::vector<Driver>& pool = Pool();
  const int r = totalWeight_ < 1 ? 1 : Random().Range(1, totalWeight_ + 1);
  int sum = 0;
  for (Driver& driver : pool) {
    sum += driver.GetWeight();
    if (sum >= r) return driver;
  }
  return pool.back();
}

}  // namespace kestrow::PullOver
