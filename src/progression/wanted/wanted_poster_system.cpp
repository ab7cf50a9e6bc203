/*
 * Shows each person's saved state on their poster and pays out bounties. A state goes from
 * kAtLarge through kCaptured to kClaimed, and the code here makes only the last step, in
 * OnClaimObject. The posters keep no state of their own: UpdateUIElems redraws them from the save
 * after a claim and whenever the panel opens. Init needs the posters to be built already.
 */
#include "progression/wanted/wanted_poster_system.h"

#include "core/persistence/data_model.h"
#include "core/persistence/save_transaction.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/analytics/event_catalogue.h"
#include "shell/flow/game_manager.h"
#include "shell/home/main_page_manager.h"
#include "shell/home/ufo_item.h"

namespace kestrow {
namespace {

/// As saved.
enum State { kAtLarge, kCaptured, kClaimed };

}  // namespace

void WantedUIElems::SetCaptured(bool captured) const {
  capturedObjectTextHolder->SetActive(captured);
  holderCapturedBG->SetActive(captured);
  holderWantedBG->SetActive(!captured);
}

void WantedUIElems::SetClaimed(bool claimed) const { claimReferance->SetActive(!claimed); }

void WantedUIElems::CacheDATA(const WantedPerson& person) const {
  charNameTextMP->SetText(person.personName);
  cashRewardTextMP->SetText(std::to_string(person.personCapturedMoney));
  charImageHolder->sprite = person.personSprite;
}

void WantedPosterSystem::Init() {
  for (std::size_t i = 0; i < wantedPeoples.size(); ++i) wantedUIElems.at(i).CacheDATA(wantedPeoples[i]);
  UpdateUIElems();
}

void WantedPosterSystem::UpdateUIElems() {
  bool isBountyWaiting = false;
  for (std::size_t i = 0; i < wantedPeoples.size(); ++i) {
    const int state = DataModel::WantedPersonCaptured[wantedPeoples[i].dataID];
    // At large shows neither marks nor claim button, captured shows both, and claimed keeps the
    // marks but loses the button. SetClaimed(true) therefore also covers a person still at large,
    // who has nothing to claim.
    wantedUIElems.at(i).SetCaptured(state > kAtLarge);
    wantedUIElems.at(i).SetClaimed(state != kCaptured);
    isBountyWaiting |= state == kCaptured;
  }
  exclamationMark->SetActive(isBountyWaiting);
}

void WantedPosterSystem::Button_OpenPanel() {
  UpdateUIElems();
  holderPanel->SetActive(true);
}

void WantedPosterSystem::Button_ClosePanel() {
  GameManager::PlayButtonClick();
  holderPanel->SetActive(false);
}

void WantedPosterSystem::OnClaimObject(int objectID) {
  const SaveTransaction claim;
  // A second tap finds kClaimed and leaves here, so a bounty is paid only once.
  if (DataModel::WantedPersonCaptured[objectID] != kCaptured) return;
  DataModel::WantedPersonCaptured.Set(objectID, kClaimed);
  const int bounty = wantedPeoples.at(objectID).personCapturedMoney;
  DataModel::GoldCount += bounty;
  // Set before the node is switched on, so that the flyer has its amount when it appears.
  goldUfo->rewardAmount = bounty;
  goldUfo->GetNode().SetActive(true);
  report::ResourceChange(report::Resource::Coin, bounty, DataModel::GoldCount, report::Source::WantedPoster);
  MainPageManager::Instance()->RefreshGold();
  UpdateUIElems();
}

WantedPerson WantedPosterSystem::GetFromDataID(int id) const {
  // Searches rather than indexes, so an unknown or negative id is allowed. The empty person's
  // dataID is 0, like the first person's, so callers can't tell them apart by it.
  const auto found = std::ranges::find(wantedPeoples, id, &WantedPerson::dataID);
  return found == wantedPeoples.end() ? WantedPerson{} : *found;
}

}  // namespace kestrow
