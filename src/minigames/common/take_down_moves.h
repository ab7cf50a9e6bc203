#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "core/persistence/quor_data.h"

namespace kestrow {

/// Every take-down that the officers know.
enum class TakeDownMove {
  // An officer who is seen only for the move flies in; the suspect has a reaction of its own.
  FlyingKick,
  FlyingKnee,
  TripleJump,  ///< Three officers. No level has it in its rotation.
  // Clips for two, in which officer and suspect play states of the same name; every move from here on is one.
  // Written for the X-ray's line.
  Brutal,
  Hell,
  Shackle,
  Uppercut,
  // Clips for two of the street.
  Boot,
  Bonk,
  Sweep,
};

/// The animator state that the officer of `move` plays: "PoliceFlyingKick", "Brutal"...
std::string_view StateOf(TakeDownMove move);
/// Whether officer and suspect play the same state, rather than each a part timed by the service.
bool IsForTwo(TakeDownMove move);

/// The counter that picks a level's take-downs: a saved one, or an int that the level keeps for itself
/// and that must outlive the take-downs that read it.
class TakeDownCounter {
 public:
  TakeDownCounter(QuorInt& saved) : counter_(&saved) {}
  TakeDownCounter(int& levelsOwn) : counter_(&levelsOwn) {}

  int Value() const;
  void Set(int value) const;

 private:
  std::variant<QuorInt*, int*> counter_;
};

/// How a counter moves on once it has picked a move. Each is a level's own and is kept as it is, even where
/// two would agree on every counter that a level can reach by itself.
enum class CounterStep {
  Rise,                 ///< + 1, unbounded; the move is the counter modulo the rotation.
  BackToZeroAfterLast,  ///< + 1, and 0 once past the last move.
  Modulo,               ///< (counter + 1) modulo the number of moves.
  /// No counter: each move is drawn at random from the rotation.
  AtRandom,
};

/// The moves that a level's counter goes round, in the order that it meets them.
struct TakeDownRotation {
  std::vector<TakeDownMove> moves;
  CounterStep step = CounterStep::Rise;
};

/// What differs between the levels' take-downs: which moves their counters go round, and how.
namespace take_down_rotations {

/// Even is the kick, odd the knee. The counter is the level's, authored per variant, and not saved.
inline const TakeDownRotation kSnifferDog{{TakeDownMove::FlyingKick, TakeDownMove::FlyingKnee}};
/// As the sniffer dog's, on a counter that every play starts at 0.
inline const TakeDownRotation kBreathTest{{TakeDownMove::FlyingKick, TakeDownMove::FlyingKnee}};
/// Odd is the kick: `PassportAnimationCounter`, saved, so they alternate across levels too.
inline const TakeDownRotation kPassport{{TakeDownMove::FlyingKnee, TakeDownMove::FlyingKick}};
/// `BaggageAnimationCounter`, saved; letting a passenger go uses a move up too.
inline const TakeDownRotation kXrayBaggage{
    {TakeDownMove::Brutal, TakeDownMove::Hell, TakeDownMove::Shackle, TakeDownMove::Uppercut},
    CounterStep::BackToZeroAfterLast};
/// `streetCopAnimationCounter`, saved; a suspect who is wheeled off in the cart uses none.
inline const TakeDownRotation kStreetPatrol{{TakeDownMove::Boot, TakeDownMove::Bonk, TakeDownMove::Sweep},
                                            CounterStep::Modulo};
/// The street's moves, one at random for each driver arrested at the roadside.
inline const TakeDownRotation kReadPlate{{TakeDownMove::Bonk, TakeDownMove::Sweep, TakeDownMove::Boot},
                                         CounterStep::AtRandom};

}  // namespace take_down_rotations

/// The move that `counter` stands at, which it then moves past; of a rotation `AtRandom`, a move at random,
/// the counter left alone. Throws for an empty rotation.
TakeDownMove NextTakeDown(const TakeDownRotation& rotation, const TakeDownCounter& counter);
/// A move of the rotation at random, whatever its step. Throws for an empty rotation.
TakeDownMove RandomTakeDown(const TakeDownRotation& rotation);

}  // namespace kestrow
