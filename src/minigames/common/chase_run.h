#pragma once

#include <optional>

#include "engine/base/object.h"
#include "engine/routine/routine.h"
#include "minigames/common/level/level_skeleton.h"

namespace kestrow {

/// What one road chase's dealings with the shell do otherwise than another's.
struct ChaseSettings {
  /// Scaled seconds from the result to the level's end, which brings the panel; above 0.
  float beforePanel = 1;
  /// Scaled seconds from the end until the chase runs on behind the panel, after a win and after a loss.
  float afterWin = 0, afterLoss = 0;
  /// Whether the chase closes the home page behind it as it starts: the motorbike's leaves it.
  bool hidesHome = true;
  /// Whether the home page may announce itself again once the chase closes: the car rush's and the tank's.
  bool leavesAtClose = false;
};

/// The shell's part of a road chase, which the car rush, the tank, the helicopter and the motorbike share:
/// the home page closed behind it, the physics step that it starts with and slow motion against it, the
/// first result of a run, which stands until the next, and the end, which waits for the panel and puts time
/// back. The root keeps one beside its skeleton, and goes on after `ShowPanel` with its own:
///
///     LevelSkeleton level_{kTankTable};
///     ChaseRun chase_{level_, {.beforePanel = 0.2f, .afterWin = kTankTable.win.delay, .leavesAtClose =
///     true}};
///     ...
///     co_await chase_.ShowPanel(won);
///     state_ = TankState::None;
///
/// An object, so that its routine may run as a part of the root's.
class ChaseRun final : public Object {
 public:
  ChaseRun(LevelSkeleton& level, const ChaseSettings& settings) : level_(level), settings_(settings) {}
  ChaseRun(const ChaseRun&) = delete;
  ChaseRun& operator=(const ChaseRun&) = delete;

  /// As the chase starts: the home page closes, if the settings say so.
  void Enter() const;
  /// As the shell unloads the chase: the siren, which loops for the whole process and would sound on at home
  /// after a chase cut short, stops, and the level closes.
  void Close() const;

  /// Takes the physics step as it stands as the chase's own, which slow motion scales.
  void RecordStep();
  float StartStep() const { return startStep_; }
  /// Time runs at `scale`, and the physics step shrinks with it.
  void SlowTo(float scale) const;
  void NormalTime() const { SlowTo(1); }

  /// A new run, with no result yet.
  void Restart() { result_.reset(); }
  /// Takes the run's result, if it has none yet: the first stands until `Restart`. Whether this was it.
  bool Decide(bool won);
  bool HasResult() const { return result_.has_value(); }
  bool HasWon() const { return result_.value_or(false); }

  /// The siren stops; after `beforePanel` the level ends, and after the ending's own wait time runs normally
  /// again. The chase cannot end a second time: the skeleton takes only the first end.
  Routine ShowPanel(bool won, EndOptions options = {});

 private:
  LevelSkeleton& level_;
  ChaseSettings settings_;
  float startStep_ = 0;
  std::optional<bool> result_;
};

}  // namespace kestrow
