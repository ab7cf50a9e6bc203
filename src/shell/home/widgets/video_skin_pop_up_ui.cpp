/*
 * Offers a random skin the player does not own and grants it after a completed rewarded ad.
 * ShowPopup stores the choice in currentSkinType_ and whichSkinShown_, which the ad report and
 * Grant read back through Row and OfferedItem. Closing, granting and having nothing to offer all
 * end in OnCloseButtonEvent, which tells the popup manager that this popup is over.
 */
#include "shell/home/widgets/video_skin_pop_up_ui.h"

#include "core/persistence/data_model.h"
#include "core/persistence/save_transaction.h"
#include "engine/math/random.h"
#include "engine/ui/image.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/ad_context.h"
#include "shell/home/layout/home_layout_manager.h"
#include "shell/home/overlays/popup_manager.h"
#include "shell/needs/inventory.h"

namespace kestrow {
namespace {

// Level 11 gives 11 % 8 = 3, a dog; 12 gives a car, 13 an officer and 14 nothing.
std::optional<VideoSkinType> KindDueAt(int level) {
  switch (level % 8) {
    case 3: return VideoSkinType::Dog;
    case 4: return VideoSkinType::Car;
    case 5: return VideoSkinType::Char;
    default: return std::nullopt;
  }
}

}  // namespace

void VideoSkinPopUpUI::ShowPopup() {
  if (!ChooseOffer()) return OnCloseButtonEvent();
  mainPopup->SetActive(true);
  popupSpriteRenderer->sprite = data.at(Row()).sprites.at(whichSkinShown_);
}

bool VideoSkinPopUpUI::ChooseOffer() {
  whichSkinShown_ = -1;
  const std::optional<VideoSkinType> kind = KindDueAt(DataModel::CurrentLevel);
  if (!kind) return false;
  currentSkinType_ = *kind;
  const std::vector<int>& items = data.at(Row()).whichIndex;
  std::vector<int> candidates;
  // Candidates are positions in the list, not item numbers, because the sprites share those
  // positions. With items {4, 7, 9} and 7 owned, they are {0, 2}, and picking 2 offers item 9.
  for (int i = 0; i < std::ssize(items); ++i) {
    if (!DataModel::InventoryStates[Row()][items[i]]) candidates.push_back(i);
  }
  if (candidates.empty()) return false;
  whichSkinShown_ = candidates.at(Random().Range(0, static_cast<int>(candidates.size())));
  return true;
}

void VideoSkinPopUpUI::OnCloseButtonEvent() {
  mainPopup->SetActive(false);
  PopupManager::Instance()->OnActivePopupEnded();
}

void VideoSkinPopUpUI::OnWatchEvent() {
  report::AdContextSkinOffer(OfferedItem());
  AdManager::ShowRewarded([self = Handle(this)](const RewardedResponse& response) {
    // The popup may be gone by the time the ad responds, so the handle is tested first.
    if (self && response.isRewardedCompleted) self->Grant();
  });
}

void VideoSkinPopUpUI::Grant() {
  const SaveTransaction grant;  // The skin, owned and selected.
  // Closing may open the next offer.
  const int row = Row(), item = OfferedItem();
  DataModel::InventoryStates.Set(row, item, true);
  DataModel::InventoryAmounts.Set(row, item, 0);
  // Ownership is written before closing, so an offer opened by the close already counts this item
  // as owned.
  OnCloseButtonEvent();
  if (IInventory::current) IInventory::current->SetSkinPrices();
  HomeLayoutManager& layout = *HomeLayoutManager::Instance();
  layout.FireShowCallback(HomeLayoutManager::HomeTabIndex);
  layout.OnButtonClick(HomeLayoutManager::HomeTabIndex);
  if (IInventoryTabs::current) IInventoryTabs::current->OnButtonClick(row);
  if (IInventory::current) IInventory::current->OnSelectEvent(row, item, false);
}

}  // namespace kestrow
