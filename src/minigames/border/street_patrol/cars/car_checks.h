#pragma once

#include <utility>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace kestrow {
class PullOverSlipController;
}

namespace kestrow::CopPatrol {
class PatrolRules;
}

namespace kestrow::CarTicket {

class CarDefinition;

/// The street camera's part in a car's ticket: a driver's bribe, the printer and the hand-over. The tow is
/// the truck's.
class CarChecks final : public Component {
 public:
  struct Settings {
    Handle<CopPatrol::PatrolRules> rules;                   ///< Hears the ticket and the bribe.
    Handle<Node> camera;                                    ///< The street camera.
    Handle<PullOverSlipController> pullOverSlipController;  ///< Before the camera.
  };

  explicit CarChecks(Settings given) : settings(std::move(given)) {}

  Settings settings;

  Event<> bribeOffered;  ///< The screen opens the bribe panel.
  Event<> moneyTaken;    ///< The banknotes change hands.

  /// The ticket button. A car with a driver offers a bribe first.
  void Button_OnActiveSlip();
  void Button_OnAcceptMoney();
  void Button_OnDeclineMoney();

 private:
  CarDefinition& SelectedCar() const;
  void MoveToCarChar();
  void OpenTicketSlip();
};

}  // namespace kestrow::CarTicket
