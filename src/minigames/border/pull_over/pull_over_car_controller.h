#pragma once

#include <array>
#include <deque>
#include <utility>
#include <vector>

#include "minigames/border/pull_over/pull_over_car.h"

namespace kestrow::PullOver {

/// The road: a shuffled queue of the pool's cars, sent two at a time into two lanes, each with a role drawn
/// for it, until a car is stopped.
class PullOverCarController final : public Component {
 public:
  /// What the scene gives the road once it has made the pool and the drivers, which it owns; all required,
  /// none of it changes as the level runs.
  struct Settings {
    std::vector<Handle<PullOverCar>> carArray;               ///< The pool; its cars are this node's children.
    Handle<RoleDistributor> driverManager;                   ///< Who drives each car sent.
    std::array<Vec3, 2> carStartPositions, carEndPositions;  ///< In the world, by lane.
  };

  /// Once, before the first frame; the pool is shuffled from the order given here.
  void Configure(Settings given) {
    settings = std::move(given);
    pool_ = settings.carArray;
  }
  Settings settings;

  /// A stop begins: every car put away, the pool shuffled and queued, and two sent.
  void ResetController();
  void SetQueue();
  void DeQueueCarFromQueue();
  /// Puts the car at the back of the queue, and sends the next unless the road has stopped.
  void EnQueueCarFromQueue(PullOverCar& car);
  /// The road stops: every car on a pass is put away, and no more are sent.
  void StopAllCars();
  /// Every car on a pass stands still where it is, as an ad plays; `ActivateCars` lets them go on.
  void StopActiveCars();
  void ActivateCars();

  /// The pool in its order of this stop.
  const std::vector<Handle<PullOverCar>>& Pool() const { return pool_; }
  /// Cars on a pass now. Two may share a lane, after one overtakes another.
  std::vector<PullOverCar*> ActiveCars() const;

 private:
  /// The draws after the first that may be spent looking for a role not yet pulled over.
  static constexpr int kRedraws = 40;

  Driver& DrawRole();

  std::vector<Handle<PullOverCar>> pool_;  ///< Shuffled anew at each stop.
  std::deque<Handle<PullOverCar>> carQueue_;
  bool isPulledOver = false;
  int currentPositionNo = 0;  ///< Cars sent in this stop.
};

}  // namespace kestrow::PullOver
