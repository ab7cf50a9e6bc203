#pragma once

#include "engine/scene/component.h"
#include "minigames/border/street_patrol/patrol_rules.h"
#include "minigames/border/street_patrol/staging/cars/car_cast.h"
#include "minigames/border/street_patrol/staging/cars/car_hud.h"

namespace kestrow::CarTicket {
class CarChecks;
}

namespace kestrow::CopPatrol {

/// The car ticket's showmanship: sounds, hints, the banknotes and the tow truck's lamp. The rules would run
/// without it.
class CarActing final : public Component, public IPatrolListener {
 public:
  CarActing(StreetCop_GameManager& game, CarCast cast, CarHud hud, CarTicket::CarChecks& checks);

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void OnFound(NpcControllerBase& npc) override;
  void OnOffered(Offer offer) override;
  void OnLettingGo(bool pressed) override;
  void OnDecided(int slot, bool right) override;

  void HandOverMoney();

  Handle<StreetCop_GameManager> game_;
  CarCast cast_;
  CarHud hud_;
  Handle<CarTicket::CarChecks> checks_;
  bool hasFoundOne_ = false;
};

}  // namespace kestrow::CopPatrol
