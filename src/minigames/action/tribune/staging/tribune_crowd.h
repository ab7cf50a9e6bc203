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

  /// Plays a state for a while, or for good. A fan who is on the run has other worries.
  void Act(std::string state, float delay, std::optional<float> seconds = {});

 private:
  void OnLateUpdate() override;
  Routine Perform(std::string state, float delay, std::optional<float> seconds);

  RoutineHandle act_;
};

/// The stand as a whole, and the officer before it: the wave, the roar, and what they make of each catch and
/// of the result. The rules would run without it.
class TribuneCrowd final : public Component {
 public:
  Handle<Figure> officer;

  void OnSeated();
  void OnFanCaught(TribuneFan& caught);
  void OnCompleted(bool isSuccess);

 private:
  void OnDisable() override;
  Routine Waves();

  std::vector<Handle<FanActing>> fans_;
  RoutineHandle waves_;
  RandomSource random_;
};

}  // namespace kestrow::tribune
