#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/event.h"
#include "minigames/common/level/level_table.h"
#include "minigames/common/variants.h"
#include "services/analytics/daily_reward.h"

namespace kestrow {

enum class WantedPersonEnum;

/// The variant that the table's saved counter stands at, by its loop: the one way a level picks its variant,
/// in the rules or in staging that builds the place before the rules start. Throws for an empty list.
template <class List>
const auto& VariantOf(const LevelTable& table, const List& variants) {
  return VariantAt(variants, table.counter.counter ? int(*table.counter.counter) : 0, table.counter.loopFrom,
                   table.counter.loop);
}
/// The index of that variant among `variantCount`, for a level that keeps its variants elsewhere.
int VariantIndexOf(const LevelTable& table, int variantCount);

/// The decisions of one play, as `LevelSkeleton::Tally` records them.
struct LevelTally {
  std::vector<bool> answers;  ///< By decision, in their order; a decision not yet taken is not right.
  std::vector<bool> taken;    ///< Beside `answers`: which have been tallied.
  int decided = 0;            ///< One past the last decision tallied.

  int Right() const;
  /// Tallied and not right; a decision not yet taken is neither.
  int Wrong() const;
};

/// The success percentage that `rule` makes of a tally.
float ShareOf(const ShareRule& rule, const LevelTally& tally);
/// The same of answers that have all been given, by decision.
float ShareOf(const ShareRule& rule, const std::vector<bool>& answers);

/// A look at a skeleton's tally that the level's other parts may keep, a UI manager's counts of right and
/// wrong decisions, say. It reads the tally as it is now, and still reads the last one after the skeleton is
/// gone; a view made with no skeleton reads an empty tally.
class TallyView {
 public:
  TallyView() = default;

  int Decided() const { return tally_ ? tally_->decided : 0; }
  int Right() const { return tally_ ? tally_->Right() : 0; }
  int Wrong() const { return tally_ ? tally_->Wrong() : 0; }

 private:
  friend class LevelSkeleton;
  explicit TallyView(std::shared_ptr<const LevelTally> tally) : tally_(std::move(tally)) {}

  std::shared_ptr<const LevelTally> tally_;
};

/// What one end does otherwise than its ending in the table; a field left out keeps the table's.
struct EndOptions {
  std::optional<float> share;      ///< In place of the tally's share by the table's rule.
  std::optional<float> showDelay;  ///< Scaled seconds to the panel, in place of the ending's `delay`.
  /// The fail panel's headline for this end, when the kind depends on how it was lost (an innocent arrested
  /// against a culprit let go, say); it is set where the table's `headline` would be.
  std::optional<FailNewsTitle> headline;
  /// A win that leaves the saved counter where it stands, so that the same variant comes again: the border
  /// check's day whose cars were all let go.
  bool keepsCounter = false;
  /// How this end moves the counter on, in place of the table's `counter.advance`: the plane hijack's lost
  /// fight waits for the fail panel's Continue, where its crash moves on at once.
  std::optional<Advance> advance;
};

/// What every level shares, done once: it tallies the decisions, makes the share of the rewards, moves the
/// saved counter on by the table's policy and ends the level through the shell's door (`ILevelDoor::current`;
/// without one, as in a test of rules alone, the shell's part is left out). The variant is `VariantOf` the
/// same table.
///
/// Who owns what: the level's root keeps one as a member, and it keeps a copy of the table. The saved counter
/// belongs to the level, and only the skeleton moves it on. Shares run from 0 to 1, but for a fixed one,
/// which may be above 1; delays are scaled seconds. The root starts a play with `Begin` in the hook that its
/// level's description starts it in (`OnLevelInit`, the shell's start of every play, for most; luggage's
/// `OnStart`, in the first frame), calls `Tally` for each decision, `End` once, and `Close` from its
/// `OnLevelClose`:
///
///     LevelSkeleton level_{kLuggageTable};
///     currentLevel_ = VariantOf(kLuggageTable, levels);
///     level_.Begin(std::ssize(currentLevel_.luggages));
///     ...
///     level_.Tally(right);
///     if (lastBag) level_.End(level_.Passed());
///
/// The level's other parts read the tally through a `TallyView` (`level_.View()`), and reach the shell
/// through the statics below.
class LevelSkeleton {
 public:
  explicit LevelSkeleton(const LevelTable& table) : table_(table) {}
  LevelSkeleton(const LevelSkeleton&) = delete;
  LevelSkeleton& operator=(const LevelSkeleton&) = delete;

  /// The saved counter as it stands; 0 for a level without one.
  int CounterValue() const;
  /// The variant of this play among `variants`, by the counter as the last `Begin` found it (as it stands,
  /// before the first): picked once, so that every part of the level reads the same one, and a counter that
  /// moves on at the end leaves the play's own in place. Throws for an empty list.
  template <class List>
  decltype(auto) Variant(const List& variants) const {
    return variants.at(VariantIndexAmong(static_cast<int>(variants.size())));
  }
  /// Its index among `count` variants, for lists of another length that the same counter picks from.
  int VariantIndexAmong(int count) const;

  /// A new play of `decisions` decisions (0 for a level without a tally). A side game reports its start.
  void Begin(int decisions = 0);

  /// Records the next decision, or the one at `index` (from 0; the tally grows to hold it). Tallying one
  /// decision again replaces its answer.
  void Tally(bool right);
  void Tally(int index, bool right);
  /// One past the last decision tallied.
  int Decided() const { return tally_->decided; }
  int Right() const { return tally_->Right(); }
  /// Tallied and not right; a decision not yet taken is neither right nor wrong.
  int Wrong() const { return tally_->Wrong(); }
  /// By decision, in their order; a decision not yet taken is not right.
  const std::vector<bool>& Answers() const { return tally_->answers; }
  /// `Right()` against the table's `rightToWin`: at least that many are right, whatever the rest.
  bool Passed() const { return Right() >= table_.rightToWin; }
  /// The success percentage by the table's rule.
  float Share() const;
  /// The tally for the level's other parts to read, which follows this skeleton's from play to play.
  TallyView View() const { return TallyView(tally_); }

  /// Ends the level: the table's ending for a win or a loss, with the share of the tally. Only the first call
  /// counts; it returns whether this was it. `ended` fires with the result before the shell hears of it.
  bool End(bool won);
  /// The same with what this end does otherwise than the table:
  ///     level_.End(false, {.headline = armed ? FailNewsTitle::Weapon : FailNewsTitle::Injury});
  bool End(bool won, const EndOptions& options);
  /// The same with a share that the level has worked out itself, and perhaps a delay of its own.
  bool End(bool won, float share);
  bool End(bool won, float share, float showDelay);
  bool HasEnded() const { return ended_; }

  /// As the shell unloads the level: a counter that moves on at the close does so now.
  void Close();
  /// Moves the saved counter on at once, wrapping and holding as the table says, for a level whose counter
  /// also rises within a play: the pull-over's, at a first stop that goes right and at a runner's chase.
  void MoveOn() const;

  /// With true for a win, as the level ends.
  Event<bool> ended;

  // ---- The rest of the shell's door, for the level's parts while it runs; each goes without a door.

  static void Radio(RadioFeedback feedback);
  /// Positive for a right decision, negative for a wrong one.
  static void Radio(bool right) { Radio(right ? RadioFeedback::Positive : RadioFeedback::Negative); }
  /// The radio with the text of `textId` in place of a random line of the kind.
  static void RadioLine(int textId, RadioFeedback feedback);
  static void OfferChase(bool isRunning);
  static void ButtonClick();
  static void Captured(WantedPersonEnum person);
  static bool IsCaptainSpeaking();
  /// Whether the tool's daily free use is there to be spent; never without a door.
  static bool GetButtonState(DailyReward::RewardType tool);
  /// With false as a level spends the free use.
  static void SetButtonState(DailyReward::RewardType tool, bool isFree);
  /// The text of `textId` as a toast over the level.
  static void Toast(int textId);
  static void EnterChase();
  static void LeaveChase();

 private:
  void Announce(const Ending& ending, float share, const CounterPolicy& counter) const;
  report::SideGame SideGameNow() const;
  void ReportSideGame(bool won) const;
  void CountPlayTime() const;
  static DialogResult ContinueAnswer(const CounterPolicy& counter);

  LevelTable table_;
  std::shared_ptr<LevelTally> tally_ = std::make_shared<LevelTally>();
  std::optional<int> begunAt_;  ///< The counter as `Begin` found it.
  bool ended_ = false;
};

}  // namespace kestrow
