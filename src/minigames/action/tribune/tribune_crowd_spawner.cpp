/*
 * Seats a crowd from a pool of fans and draws at random who among them is an intruder. `Build`
 * keeps a copy of its order, so that `ClearAndRebuild` can seat the same crowd size again with
 * fresh fans and a new draw. Both go through `Seat`, which hides the old fans, grows the pool if
 * need be, dresses one fan per seat and then fires `seated`.
 */
#include "minigames/action/tribune/tribune_crowd_spawner.h"

#include <deque>

#include "engine/base/log.h"
#include "engine/math/random.h"

namespace kestrow::tribune {
namespace {

// Exactly `count` seats are marked, within the number there are, and then shuffled. Unlike
// `std::vector<bool>`, a deque holds real `bool` objects that can be swapped by reference.
std::deque<bool> DrawIntruders(int seats, int count) {
  std::deque<bool> isIntruder(seats);
  std::fill_n(isIntruder.begin(), std::clamp(count, 0, seats), true);
  Random().Shuffle(isIntruder);
  return isIntruder;
}

}  // namespace

void TribuneCrowdSpawner::Build(const TribuneLevelData& levelData, const TribuneJerseyCombo* combo,
                                int intruderCount, TribuneFan::CaughtCallback onFanCaught) {
  if (!fanTemplate) return;
  // The combo is copied, since the caller's pointer need not outlive this call and a rebuild may
  // come much later.
  last_ = {std::max(levelData.rows, 0), std::max(levelData.cols, 0),
           combo ? std::optional(*combo) : std::nullopt, intruderCount, std::move(onFanCaught)};
  Seat(*last_);
}

void TribuneCrowdSpawner::Seat(const Order& order) {
  const int seats = order.rows * order.cols;
  // Has to precede `GrowPool`: it drops the handles of destroyed fans, which would otherwise count
  // towards the pool. Fans beyond `seats` stay hidden in the list.
  Clear();
  GrowPool(seats);
  const SeatingPlan plan(seating, order.rows, order.cols);
  const std::deque<bool> isIntruder = DrawIntruders(seats, order.intruderCount);
  for (int seat = 0; seat < seats; ++seat) {
    const int column = seat % order.cols;
    TribuneFan& fan = *spawnedFans_[seat];
    // Seats are numbered row by row: with 6 columns, seat 13 is row 2, column 1, both from zero.
    fan.GetNode().SetLocalPosition(plan.Seat(seat / order.cols, column));
    fan.ApplyJersey(order.combo ? &*order.combo : nullptr, isIntruder[seat], plan.ExitOf(column),
                    order.onFanCaught);
  }
  seated.Fire();
}

void TribuneCrowdSpawner::GrowPool(int size) {
  while (TotalFans() < size)
    spawnedFans_.emplace_back(GetNode().Spawn("Fan", fanTemplate).Require<TribuneFan>());
}

void TribuneCrowdSpawner::Clear() {
  std::erase_if(spawnedFans_, [](const Handle<TribuneFan>& fan) { return !fan; });
  for (const Handle<TribuneFan>& fan : spawnedFans_) fan->ResetForReuse();
}

void TribuneCrowdSpawner::DestroyAllFans() {
  // The list is emptied first, so nothing that runs during the destruction finds half of it dead.
  for (const Handle<TribuneFan>& fan : std::exchange(spawnedFans_, {})) {
    if (fan) fan->GetNode().DestroyNow();
  }
}

void TribuneCrowdSpawner::ClearAndRebuild() {
  if (!HasBuilt()) {
    // "Build has not been called yet, so there is nothing to respawn from."
    return Log::Warning(
        "[TribuneCrowdSpawner] Henüz Build çağrılmadı — respawn için cache'lenmiş veri yok. Play mode'da "
        "controller crowd'u spawn ettikten sonra ya da 'Setup Scene Preview' sonrası dene.");
  }
  // Without this `Seat` would reuse the pooled fans, and a changed template would not show.
  DestroyAllFans();
  Seat(*last_);
}

}  // namespace kestrow::tribune
