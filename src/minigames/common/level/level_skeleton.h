#pragma once

#include <vector>

#include "engine/base/event.h"
#include "minigames/common/level/level_table.h"
#include "minigames/common/variants.h"

namespace kestrow {

enum class WantedPersonEnum;

/// The variant that the table's saved counter stands at, by its loop: for staging that builds the place
/// before the rules start. The one pick of a level's variant; `LevelSkeleton::Variant` is the same.
template <class List>
const auto& VariantOf(const LevelTable& table, const List& variants) {
  return VariantAt(variants, table.counter.counter ? int(*table.counter.counter) : 0, table.counter.loopFrom);
}

/// The success percentage that `rule` makes of a tally, by decision.
float ShareOf(const ShareRule& rule, const std::vector<bool>& answers);

/// What every level shares, done once: it picks the variant, tallies the decisions, makes the share of the
/// rewards, moves the saved counter on by the table's policy and ends the level through the shell's door
/// (`ILevelDoor::current`; without one, as in a test of rules alone, the shell's part is left out).
///
/// Who owns what: the level's root keeps one as a member, and it keeps a copy of the table. The saved counter
/// belongs to the level, and only the skeleton moves it on. Shares run from 0 to 1, but for a fixed one,
/// which may be above 1; delays are scaled seconds. The root calls `Begin` as a play starts, `Tally` for each
/// decision, `End` once, and `Close` as the shell unloads the level:
///
///     LevelSkeleton level_{kLuggageTable};
///     currentLevel_ = level_.Variant(levels);
///     level_.Begin(std::ssize(currentLevel_.luggages));
///     ...
///     level_.Tally(right);
///     if (lastBag) level_.End(level_.Passed());
class LevelSkeleton {
 public:
  explicit LevelSkeleton(const LevelTable& table) : table_(table) {}

  /// The variant that the saved counter stands at, by the table's loop.
  template <class List>
  const auto& Variant(const List& variants) const {
    return VariantOf(table_, variants);
  }
  int VariantIndex(int variantCount) const;
  /// The saved counter as it stands; 0 for a level without one.
  int CounterValue() const;

  /// A new play of `decisions` decisions (0 for a level without a tally). A side game reports its start.
  void Begin(int decisions = 0);

  /// Records the next decision, or the one at `index`.
  void Tally(bool right);
  void Tally(int index, bool right);
  /// One past the last decision tallied.
  int Decided() const { return decided_; }
  int Right() const;
  /// By decision, in their order; a decision not yet taken is not right.
  const std::vector<bool>& Answers() const { return answers_; }
  /// At least the table's `rightToWin` are right.
  bool Passed() const { return Right() >= table_.rightToWin; }
  /// The success percentage by the table's rule.
  float Share() const;

  /// Ends the level: the table's ending for a win or a loss, with the share of the tally. Only the first call
  /// counts; it returns whether this was it. `ended` fires with the result before the shell hears of it.
  bool End(bool won);
  /// The same with a share that the level has worked out itself, and perhaps a delay of its own.
  bool End(bool won, float share);
  bool End(bool won, float share, float showDelay);
  bool HasEnded() const { return ended_; }

  /// As the shell unloads the level: a counter that moves on at the close does so now.
  void Close();

  /// With true for a win, as the level ends.
  Event<bool> ended;

  // ---- The rest of the shell's door, for the level's parts while it runs; each goes without a door.

  static void Radio(RadioFeedback feedback);
  /// Positive for a right decision, negative for a wrong one.
  static void Radio(bool right) { Radio(right ? RadioFeedback::Positive : RadioFeedback::Negative); }
  static void OfferChase(bool isRunning);
  static void ButtonClick();
  static void Captured(WantedPersonEnum person);
  static bool IsCaptainSpeaking();
  static void EnterChase();
  static void LeaveChase();

 private:
  void Announce(const Ending& ending, float share, float showDelay) const;
  report::SideGame SideGameNow() const;
  void ReportSideGame(bool won) const;
  void CountPlayTime() const;
  void MoveCounterOn() const;

  LevelTable table_;
  std::vector<bool> answers_;
  int decided_ = 0;
  bool ended_ = false;
};

}  // namespace kestrow
