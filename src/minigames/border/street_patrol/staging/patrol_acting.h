/*
 * Declares the component that listens to the patrol's rules and dresses their events up for the
 * player. The listener methods are called by the rules, while the Follow methods subscribe the
 * rest to events of the cast, the camera and the screen.
 */
#pragma once

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "minigames/border/street_patrol/patrol_rules.h"
#include "minigames/border/street_patrol/staging/patrol_cast.h"
#include "minigames/border/street_patrol/staging/patrol_hud.h"

namespace kestrow {
class Figure;
}

namespace kestrow::CopPatrol {

class DodgeItemController;

/// The patrol's showmanship: blows, dust, hints and the disguise. The rules would run without it.
class PatrolActing final : public Component, public IPatrolListener {
 public:
  PatrolActing(StreetCop_GameManager& game, PatrolCast cast, const PatrolHud& hud);

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void OnDecided(int slot, bool right) override;
  void OnChaseContinued() override;
  void OnStumbled(int failed) override;
  void OnLeapt(bool catches) override;
  void OnEnded() override;

  void FollowChecks();
  void FollowTakeDowns();
  void FollowChase();
  Routine ShowChaseHint();

  void OnChosen(DialogSelectionType choice);
  void Disguise();
  void ZoomOnTakeDown();
  void Blow(Figure& victim);
  void Land(Figure& fallen);
  void Crash(DodgeItemController& obstacle);
  void Puff(const Node& where);

  Handle<StreetCop_GameManager> game_;
  // Kept for the whole patrol, since callbacks reach the crew through it long after OnCreate.
  PatrolCast cast_;
  PatrolHud hud_;
  Handle<Figure> officer_;
  // Kept so that a new take-down can finish the zoom before it.
  Tween zoom_;
  bool hasFoundSomeone_ = false;
};

}  // namespace kestrow::CopPatrol
