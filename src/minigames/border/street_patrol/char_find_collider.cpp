/*
 * Contact callbacks drive the finder: the first touch selects a quarry, and each later stay on it
 * adds to the bar in the UI. One flag tells whether suspects or contraband count, the other
 * whether contacts count at all. A suspect's full bar ends the search and goes to the rules, after
 * which contacts are ignored until the search is opened again for contraband or cleared for fresh
 * suspects.
 */
#include "minigames/border/street_patrol/char_find_collider.h"

#include "engine/physics/collider.h"
#include "minigames/border/street_patrol/char_controller.h"
#include "minigames/border/street_patrol/patrol_rules.h"
#include "minigames/border/street_patrol/street_cop_ui_manager.h"
#include "minigames/border/street_patrol/suspects/contraband_item_controller.h"
#include "minigames/border/street_patrol/suspects/npc_controller_base.h"

namespace kestrow::CopPatrol {

void CharFindCollider::OnCharArrestNLetgo() {
  selectedNpc_ = nullptr;
  selectedContraband_ = nullptr;
  isOnNPC_ = isOnSearch_ = true;
  // Switched off and on only after the handles and flags are set, so whatever enters anew is
  // judged as a fresh suspect.
  settings.myCollider->SetEnabled(false);
  settings.myCollider->SetEnabled(true);
}

// A suspect is selected on first contact; an item waits for the first stay.
void CharFindCollider::OnTriggerEnter(Collider& other) {
  if (isOnNPC_) OnTriggerStay(other);
}

void CharFindCollider::OnTriggerStay(Collider& other) {
  if (!isOnSearch_) return;
  if (isOnNPC_) {
    if (auto* npc = other.GetNode().Get<NpcControllerBase>()) Touch(*npc);
  } else if (auto* item = other.GetNode().Get<ContrabandItemController>()) {
    Touch(*item);
  }
}

// Any suspect or item that leaves empties the bar, not only the selected one.
void CharFindCollider::OnTriggerExit(Collider& other) {
  const Node& node = other.GetNode();
  // With the search closed an exit changes nothing, so a suspect already found keeps the outline
  // and the officer does not speed up.
  if (!isOnSearch_ || !(node.Get<NpcControllerBase>() || node.Get<ContrabandItemController>())) return;
  isOnNPC_ ? OnNPCExit() : OnContrabandExit();
}

void CharFindCollider::Touch(NpcControllerBase& npc) {
  if (selectedNpc_.Get() == &npc) return StayOnNpc();
  // While one suspect is held a second that overlaps is ignored, until an exit clears the first.
  if (selectedNpc_) return;
  settings.ui->OpenHitFillBar();
  selectedNpc_ = npc;
  npc.SetOutline(true);  // "This one", while the bar fills.
  settings.cop->SetSpeedStatus(SpeedStatus::Slow);
}

void CharFindCollider::StayOnNpc() {
  // Slow is asked for again on each stay, since every call eases his pace a little further.
  if (!settings.ui->UpFillBarAmount()) return settings.cop->SetSpeedStatus(SpeedStatus::Slow);
  // Closed before the rules hear, so a further stay cannot report the same suspect twice.
  isOnSearch_ = false;
  settings.rules->OnFillBarFilled(*selectedNpc_);
}

void CharFindCollider::OnNPCExit() {
  if (selectedNpc_) selectedNpc_->SetOutline(false);
  selectedNpc_ = nullptr;
  settings.cop->SetSpeedStatus(SpeedStatus::Full);
  settings.ui->SetHitRadar(true);
}

void CharFindCollider::Touch(ContrabandItemController& item) {
  // Unlike a suspect, a new item takes over at once from the one held.
  if (selectedContraband_.Get() != &item) {
    settings.ui->ShowContrabandBar(item.GetName());
    selectedContraband_ = item;
    item.SetOutline(true);
  } else if (settings.ui->UpContrabandFillBar()) {
    contrabandFound.Fire(item);
  }
}

void CharFindCollider::OnContrabandExit() {
  if (selectedContraband_) selectedContraband_->SetOutline(false);
  selectedContraband_ = nullptr;
  settings.ui->HideContrabandBar();
}

}  // namespace kestrow::CopPatrol
