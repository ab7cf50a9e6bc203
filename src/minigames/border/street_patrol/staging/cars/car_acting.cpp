/*
 * Stages a car check's sounds, hints and props purely by listening: to the rules for who is found,
 * offered, let go or decided, and to the camera, the checks and the truck through their events. It
 * reads the suspect and the counter from the rules but gives the rules no orders. The cast's lists
 * run in parallel, so a car's index also finds its bribe line and its banknotes.
 */
#include "minigames/border/street_patrol/staging/cars/car_acting.h"

#include "art/effects/effects.h"
#include "art/ui/progress.h"
#include "art/vehicles/vehicle.h"
#include "core/localization/localized_text.h"
#include "core/util/sound/sound_manager.h"
#include "minigames/border/street_patrol/cam_controller.h"
#include "minigames/border/street_patrol/cars/car_checks.h"
#include "minigames/border/street_patrol/cars/car_definition.h"
#include "minigames/border/street_patrol/cars/tow_truck_controller.h"
#include "minigames/border/street_patrol/char_controller.h"
#include "minigames/border/street_patrol/staging/measures.h"
#include "minigames/border/street_patrol/street_cop_game_manager.h"

namespace kestrow::CopPatrol {

CarActing::CarActing(StreetCop_GameManager& game, CarCast cast, CarHud hud, CarTicket::CarChecks& checks)
    : game_(game), cast_(std::move(cast)), hud_(std::move(hud)), checks_(checks) {}

void CarActing::OnCreate() {
  game_->settings.rules->Listen(*this);
  game_->CurrentVariant().camController->arrived.Add([] { SoundManager::Play(WhichSound::Camera); });
  checks_->bribeOffered.Add(*this, [this] {
    SoundManager::Play(WhichSound::Talk);
    // Each driver offers in his own words.
    for (int i = 0; i < std::ssize(cast_.cars); ++i) {
      // A line of 0 is skipped, which leaves the label's words as they are.
      if (cast_.cars[i].Get() == game_->settings.rules->Suspect().Get() && cast_.bribeLines[i] != 0)
        BindText(*hud_.bribeLine, cast_.bribeLines[i]);
    }
  });
  checks_->moneyTaken.Add(*this, &CarActing::HandOverMoney);
  cast_.truck->called.Add(*this, [this] {
    cast_.truck->GetNode().Require<Vehicle>().SetFlashing(true);
    SoundManager::Play(WhichSound::Siren);
  });
  cast_.truck->loaded.Add(*this, [this] {
    SoundManager::Play(WhichSound::CarStop);
    PlayEffect(GetNode(), Effect::Dust, cast_.truck->GetNode().Position(), kTownScale);
  });
}

void CarActing::OnUpdate() {
  hud_.aimHint->SetActive(!hasFoundOne_ && game_->CurrentVariant().charControllerRef->IsActive());
  // The hint is not a child of the choices, so it must be hidden separately when they close by
  // some way other than a let-go.
  if (!hud_.selectionsHolder->IsActiveSelf()) hud_.firstCarHint->SetActive(false);
}

void CarActing::OnFound(NpcControllerBase& /*npc*/) { hasFoundOne_ = true; }

// The first time, the player learns what a car may have done while its card is open.
void CarActing::OnOffered(Offer offer) {
  hud_.firstCarHint->SetActive(offer == Offer::Verdict && game_->settings.rules->Counter() == 0);
}

void CarActing::OnLettingGo(bool /*pressed*/) { hud_.firstCarHint->SetActive(false); }

void CarActing::OnDecided(int slot, bool right) {
  if (!right) hud_.markers->MarkFailed(slot);
  // With three cars, deciding slot 0 makes marker 1 current; deciding slot 2 passes 3, one beyond
  // the last marker.
  hud_.markers->SetCurrent(slot + 1);
  if (right) SoundManager::Play(WhichSound::Success2);
}

void CarActing::HandOverMoney() {
  const Handle<NpcControllerBase> car = game_->settings.rules->Suspect();
  for (std::size_t i = 0; i < cast_.cars.size(); ++i) {
    // A car without a driver keeps an empty entry, so that the indices still match; there is
    // nothing to show for it.
    if (cast_.cars[i].Get() != car.Get() || !cast_.banknotes[i]) continue;
    cast_.banknotes[i]->SetActive(true);
    SoundManager::Play(WhichSound::CollectMal);
  }
}

}  // namespace kestrow::CopPatrol
