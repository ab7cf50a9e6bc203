#pragma once

#include "engine/base/event.h"

namespace kestrow {

/// The in-level interstitial before one decision of a level: a level of decisions whose description counts
/// its ad clicks asks for it before the second decision click of a play (the X-ray, the border check...), and
/// the street patrol by `Ask` at moments of its own. The level's UI keeps one and resets it with the level;
/// each click that counts goes through `Decide`, and a click that the level leaves out of the count through
/// `Skip`:
///
///     InLevelAdGate adGate_;  // before the second click of a play
///     const auto arrest = [self = Handle(this)] { if (self) self->OnArrestPressed(); };
///     adGate_.Decide(arrest, [this] { HideButtons(); });
///     if (resists) adGate_.Skip(resist);  // a resisting arrest is not counted
class InLevelAdGate {
 public:
  /// The ad comes before the counted click `adBefore`, from 0.
  explicit InLevelAdGate(int adBefore = 1) : adBefore_(adBefore) {}

  /// A new play: the count is back at 0.
  void Reset() { count_ = 0; }

  /// Counts this click and runs its decision: at once, or, at click `adBefore`, once the ad has been shown or
  /// declined. `whileWaiting` runs first in that case, to hide what a second tap would judge again with. The
  /// decision may come after its level is gone, so it captures handles. Returns whether the ad was asked for.
  bool Decide(Action decision, const Action& whileWaiting = {});
  /// Runs a click's decision at once, leaving it out of the count: it neither waits for an ad nor brings
  /// the ad nearer.
  void Skip(const Action& decision) const;

  /// Clicks counted in this play: the levels' `inLevelAdCounter`.
  int Count() const { return count_; }

  /// The one request for an in-level interstitial, for a level whose ads come other than before a decision
  /// (the street patrol's, between suspects). `then` runs exactly once, at once when no ad is shown.
  static void Ask(Action then = {});

 private:
  int adBefore_;
  int count_ = 0;
};

}  // namespace kestrow
