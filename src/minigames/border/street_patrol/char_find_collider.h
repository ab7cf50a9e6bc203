#pragma once

#include "engine/base/event.h"
#include "engine/physics/listeners.h"
#include "engine/scene/component.h"

namespace kestrow::CopPatrol {

class CharController;
class ContrabandItemController;
class NpcControllerBase;
class PatrolRules;
class StreetCop_UIManager;

/// The finder: a trigger that reaches out from the camera, and fills a bar while it rests on its quarry.
/// A full bar on a suspect goes to the rules; one on an item, to whoever listens.
class CharFindCollider final : public Component, public ContactListener {
 public:
  /// What the scene gives it once, as it makes it; it owns none of it, and all is required.
  struct Settings {
    Handle<PatrolRules> rules;       ///< Hears of a suspect found.
    Handle<CharController> cop;      ///< Whose aim it follows.
    Handle<StreetCop_UIManager> ui;  ///< Fills the bar.
    Handle<Collider> myCollider;     ///< The trigger on this node.
  };

  explicit CharFindCollider(Settings given) : settings(std::move(given)) {}
  Settings settings;

  // Which quarry it looks for, as the camera stages a check or a search: suspects once
  // `OnCharArrestNLetgo` has cleared it, the contraband of the one in hand during a search.

  void LookForContraband() {
    isOnNPC_ = false;
    isOnSearch_ = true;
  }
  /// Until it looks again, for suspects or for contraband.
  void StopLooking() { isOnSearch_ = false; }

  Event<ContrabandItemController&> contrabandFound;

  /// The item that it rests on during a search.
  Handle<ContrabandItemController> SelectedContraband() const { return selectedContraband_; }

  /// Looks for suspects afresh: whatever it overlaps enters again.
  void OnCharArrestNLetgo();
  void OnNPCExit();
  void OnContrabandExit();

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  void Touch(NpcControllerBase& npc);
  void StayOnNpc();
  void Touch(ContrabandItemController& item);

  Handle<NpcControllerBase> selectedNpc_;
  Handle<ContrabandItemController> selectedContraband_;
  bool isOnNPC_ = true;  ///< False while it looks for contraband.
  bool isOnSearch_ = false;
};

}  // namespace kestrow::CopPatrol
