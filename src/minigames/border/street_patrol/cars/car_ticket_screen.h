#pragma once

#include <utility>

#include "engine/scene/component.h"
#include "minigames/border/street_patrol/patrol_rules.h"

namespace kestrow {
class CarUIIDCard;
class TowTruckController;
}  // namespace kestrow

namespace kestrow::CarTicket {

class CarChecks;

/// What the car ticket puts on the screen besides the street's bars: the registration card, the panel of let
/// go, ticket and tow, and a driver's bribe. Each button hides its panel as it is pressed.
class CarTicketScreen final : public Component, public CopPatrol::IPatrolListener {
 public:
  struct Settings {
    Handle<CopPatrol::PatrolRules> rules;  ///< Says when the verdicts are offered and a car let go.
    Handle<CarUIIDCard> carUIID;           ///< Shown with the verdicts; hidden at a let-go or a bribe.
    Handle<Node> selectionsHolder;         ///< Let go, ticket, tow.
    Handle<Node> towBadge;                 ///< What the tow costs: hidden while today's tow is free.
    Handle<Node> moneyPanel;               ///< Take the bribe, or write the ticket all the same.
    Handle<CarChecks> checks;              ///< Plays the ticket and the bribe,
    Handle<TowTruckController> truck;      ///< and the tow.
  };

  explicit CarTicketScreen(Settings given) : settings(std::move(given)) {}

  Settings settings;

  /// A driver offers a bribe.
  void OpenCarMoneyPanel();
  void Button_OnTicket();
  void Button_OnTow();
  void Button_OnAcceptMoney();
  void Button_OnDeclineMoney();

 private:
  void OnCreate() override;

  void OnOffered(CopPatrol::Offer offer) override;
  void OnLettingGo(bool pressed) override;

  void CloseCheck();
};

}  // namespace kestrow::CarTicket
