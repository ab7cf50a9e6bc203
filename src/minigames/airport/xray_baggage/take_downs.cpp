/*
 * Finds how the line stages a take-down by its state name, and makes the officer's stances from
 * that table. A move in the rotation without a row in `kTakeDowns` stops `LineStances`, and so the
 * building of the scene, with an exception.
 */
#include "minigames/airport/xray_baggage/take_downs.h"

#include <algorithm>
#include <stdexcept>

#include "minigames/common/take_down_stage.h"

namespace kestrow::XrayBaggage {

const TakeDown& TakeDownOf(TakeDownMove move) {
  const auto found = std::ranges::find(kTakeDowns, StateOf(move), &TakeDown::state);
  if (found == kTakeDowns.end()) throw std::out_of_range("a take-down that the line does not stage");
  return *found;
}

std::map<TakeDownMove, TakeDownStance> LineStances() {
  std::map<TakeDownMove, TakeDownStance> stances;
  for (const TakeDownMove move : take_down_rotations::kXrayBaggage.moves) {
    const TakeDown& takeDown = TakeDownOf(move);
    stances[move] = {.pose = {takeDown.position, {0, takeDown.yaw, 0}},
                     .seconds = takeDown.seconds,
                     .blowsAt = BlowsOf(Clips("take_downs"), move, "ShakeCam")};
  }
  return stances;
}

}  // namespace kestrow::XrayBaggage
