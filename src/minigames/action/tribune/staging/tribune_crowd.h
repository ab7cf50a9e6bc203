#pragma once

#include "art/people/figure.h"
#include "engine/math/random.h"
#include "minigames/action/tribune/tribune_fan.h"

namespace kestrow::tribune {

/// How a fan behaves when the rules are not moving them, and what keeps their feet on the steps when they
/// are.
class FanActing final : public Component {
 public:
  Handle<TribuneFan> fan;
  Handle<Figure> figure;
  std::string usualState;
  std::function<float(float)> floorAt;  ///< The aisles' height, by z.
  /// The fan in the seat ahead, who hides the shins and feet of this one while both sit. None in the front
  /// row.
  Handle<FanActing> ahead;

  /// Plays a state for a while, or for good. A fan who is on the run has other worries.
  void Act(std::string state, float delay, std::optional<float> seconds = {});

 private:
  void OnLateUpdate() override;
  bool IsSittingBehindSomeone() const;
  Routine Perform(std::string state, float delay, std::optional<float> seconds);

  RoutineHandle act_;
  bool standing_ = false;  ///< Up from the seat for as long as a state other than the usual one plays.
};

/// The stand as a whole, and the officer before it: the wave, the roar, and what they make of each catch and
/// of the result. The rules would run without it.
class TribuneCrowd final : public Component {
 public:
  Handle<Figure> officer;

  /// Takes in the fans who now sit in the stand, new ones after a rebuild.
  void OnSeated();
  /// The roar and the wave, from the start of the hunt.
  void OnStarted();
  void OnFanCaught(TribuneFan& caught);
  void OnCompleted(bool isSuccess);

 private:
  void OnDisable() override;
  /// In the same column, the nearest row nearer the pitch.
  void FindWhoSitsAhead();
  Routine Waves();

  std::vector<Handle<FanActing>> fans_;
  RoutineHandle waves_;
  RandomSource random_;
};

}  // namespace kestrow::tribune
