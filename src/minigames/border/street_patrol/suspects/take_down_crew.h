#pragma once

#include <utility>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "minigames/common/take_downs.h"

namespace kestrow {
class Animator;
}

namespace kestrow::CopPatrol {

/// The colleagues who deal with an arrested suspect: a partner who floors them, or a porter with a cart.
class TakeDownCrew final : public Component {
 public:
  /// What the scene gives the crew once it has made them under its node, which it owns; all required.
  struct Settings {
    /// With the street's rotation. Its partner is the one below, who comes and goes with each take-down.
    Handle<ArrestAnimationController> takeDowns;
    Handle<Animator> fightherCop;  ///< "Fighter": the partner.
    Handle<Node> cartMoverPolice;  ///< The porter with his cart, hidden but while he wheels someone off.
  };

  /// Once, before the first frame.
  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  Event<> loaded;  ///< The cart has scooped somebody up.

  /// Two chances in three of the partner's next take-down, else the cart, which uses no move up.
  void TakeAway(Node& suspect, Animator& suspectAnimator);

 private:
  void SendCart(Node& suspect, Animator& suspectAnimator);
  void WheelOff(Node& suspect, Vec3 to);
};

}  // namespace kestrow::CopPatrol
