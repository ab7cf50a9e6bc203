#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace kestrow {
class Animator;
}

namespace kestrow::CopPatrol {

/// The colleagues who deal with an arrested suspect: a partner who floors them, or a porter with a cart.
class TakeDownCrew final : public Component {
 public:
  struct TakeDown {
    std::string animationName;  ///< A state of both the partner and the suspect.
    Vec3 animationOffset;       ///< Where the partner stands, in the suspect's space.
  };

  Handle<Animator> fightherCop;  ///< "Fighter": the partner.
  std::vector<TakeDown> takeDowns;
  Handle<Node> cartMoverPolice;

  Event<> partnerCameOrWent;
  Event<> loaded;  ///< The cart has scooped somebody up.

  void TakeAway(Node& suspect, Animator& suspectAnimator);

 private:
  /// Brings the partner and starts the next take-down of the cycle, whose name it gives.
  const std::string& GetFightCop(const Node& suspect);
  void SendCart(Node& suspect, Animator& suspectAnimator);
  void WheelOff(Node& suspect, Vec3 to);

  RoutineHandle partnerLeaves_;
};

}  // namespace kestrow::CopPatrol
