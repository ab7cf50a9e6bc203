/*
 * Picks take-downs from a rotation and names the animator state for each. The counter is held by
 * pointer, so moving it on writes straight to the saved value or to the level's own int.
 */
#include "minigames/common/take_down_moves.h"

#include <stdexcept>

#include "engine/math/random.h"
#include "minigames/common/variants.h"

namespace kestrow {

std::string_view StateOf(TakeDownMove move) {
  switch (move) {
    case TakeDownMove::FlyingKick: return "PoliceFlyingKick";
    case TakeDownMove::FlyingKnee: return "FlyingKnee";
    case TakeDownMove::TripleJump: return "JumpRight";
    case TakeDownMove::Brutal: return "Brutal";
    case TakeDownMove::Hell: return "Hell";
    case TakeDownMove::Shackle: return "Shackle";
    case TakeDownMove::Uppercut: return "Uppercut";
    case TakeDownMove::Boot: return "Boot";
    case TakeDownMove::Bonk: return "Bonk";
    case TakeDownMove::Sweep: return "Sweep";
  }
  throw std::invalid_argument("not a take-down");
}

// Rests on the order of the enum: a move for one officer must be declared before `Brutal`.
bool IsForTwo(TakeDownMove move) { return move >= TakeDownMove::Brutal; }

int TakeDownCounter::Value() const {
  return std::visit([](auto* counter) -> int { return *counter; }, counter_);
}

void TakeDownCounter::Set(int value) const {
  std::visit([value](auto* counter) { *counter = value; }, counter_);
}

TakeDownMove RandomTakeDown(const TakeDownRotation& rotation) {
  if (rotation.moves.empty()) throw std::invalid_argument("a rotation of no take-downs");
  // The upper bound has to be exclusive: for three moves the index may be 0, 1 or 2.
  return rotation.moves[Random().Range(0, static_cast<int>(rotation.moves.size()))];
}

TakeDownMove NextTakeDown(const TakeDownRotation& rotation, const TakeDownCounter& counter) {
  // Leaves before the counter is read, so a random rotation never touches it.
  if (rotation.step == CounterStep::AtRandom) return RandomTakeDown(rotation);
  if (rotation.moves.empty()) throw std::invalid_argument("a rotation of no take-downs");
  const int turn = counter.Value();
  const TakeDownMove move = VariantAt(rotation.moves, turn);
  const int count = static_cast<int>(rotation.moves.size());
  // The steps part once a counter is past the end. With three moves and a counter of 7, `Rise`
  // stores 8, `BackToZeroAfterLast` stores 0 and `Modulo` stores 2; from 2, the last two both
  // store 0.
  switch (rotation.step) {
    case CounterStep::Rise: counter.Set(turn + 1); break;
    case CounterStep::BackToZeroAfterLast: counter.Set(turn + 1 < count ? turn + 1 : 0); break;
    case CounterStep::Modulo: counter.Set((turn + 1) % count); break;
    case CounterStep::AtRandom: break;
  }
  return move;
}

}  // namespace kestrow
