#pragma once

#include "core/util/scene/resetable.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "minigames/action/car_rush/rush_table.h"
#include "minigames/common/chase_run.h"
#include "minigames/common/level/level_skeleton.h"
#include "shell/flow/level.h"

/// The car rush: the player's police car chases the car that ran from a pull-over down an endless road,
/// through traffic, and ropes it once it has stayed in front long enough. The road runs along +z.
namespace kestrow::RushLevel2 {

class Crash;

/// Before the first tap, the chase, then won or lost. The result's routine puts it back to Play.
enum class RushLevelEnum { Wait = 0, Play = 1, Finished = 2, Failed = 3 };

namespace tags {
inline constexpr char kCar[] = "Car";  ///< The traffic.
inline constexpr char kFinish[] = "Finish";
}  // namespace tags

/// The root. Every part that a new run puts back is an IResetable under it, reset in hierarchy order.
class RushGameManager final : public Component, public ILevel {
 public:
  /// What the scene gives the root once, before it wakes it: the HUD's two prompts and the police car's
  /// crash, which it owns, and the records' speeds, which the cars read from here.
  struct Settings {
    Handle<Node> tutorial;  ///< Required: the steering hint, from the first tap until 3 s after the next.
    Handle<Node> waitPlay;  ///< Required: the tap-to-play prompt.
    Handle<Crash> crash;    ///< The police car's, which counts the traffic hit; none counts nothing.
    float maxSpeed = 0;     ///< The police car's top speed, units a second.
    float aiSpeed = 0;      ///< Of the fleeing car and the traffic, units a second.
  };

  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  Node& levelObj() override { return GetNode(); }
  void OnLevelInit() override;
  void OnLevelClose() override;

  void ResetAll();
  /// The first result of a run stands: a captured car that coasts over the finish loses nothing.
  void GameFinished(bool isWin);
  bool IsThatState(RushLevelEnum state) const { return state_ == state; }
  RushLevelEnum State() const { return state_; }
  /// Whether this run has its result. The result's routine puts the state back to Play a second before a
  /// win's panel comes, and in that second the traffic must not come back to life nor count as hit.
  bool HasResult() const { return chase_.HasResult(); }
  bool HasWon() const { return chase_.HasWon(); }
  /// In the chase: after the tap, and before the result.
  bool IsChasing() const { return state_ == RushLevelEnum::Play && !chase_.HasResult(); }
  /// The physics step as it was before any slow motion, and slow motion against it.
  const ChaseRun& Chase() const { return chase_; }

  /// As the chase starts, with the first tap.
  Event<> started;
  /// With true for a capture, false for a getaway, as the first result of a run is given.
  Event<bool> finished;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  Routine CloseTutorial();
  Routine ShowResult(bool isWin);

  LevelSkeleton level_{kCarRushTable};
  ChaseRun chase_{level_, {.beforePanel = 1, .leavesAtClose = true}};
  RushLevelEnum state_ = RushLevelEnum::Wait;
  bool tutorialCorStarted_ = false;
};

}  // namespace kestrow::RushLevel2
