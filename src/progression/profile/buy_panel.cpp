/*
 * Sells the item that SetBuyPanel remembers, at the price it looked up then. With enough gold,
 * Unlock records the purchase and selects the item through AvatarManager; with too little, the
 * player gets a toast and may open the offer of gold for an ad. UpdateMoney keeps the balance
 * labels here and on the main page alike.
 */
#include "progression/profile/buy_panel.h"

#include "core/persistence/save_transaction.h"
#include "engine/ui/label.h"
#include "progression/inventory/inventory_tab_manager.h"
#include "progression/profile/avatar_manager.h"
#include "progression/profile/profile_choice.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/ad_context.h"
#include "shell/flow/game_manager.h"
#include "shell/home/main_page_manager.h"
#include "shell/toasts/in_game_noti_manager.h"

namespace kestrow {

void BuyPanel::SetBuyPanel(int index, bool isAvatar) {
  index_ = index;
  isAvatar_ = isAvatar;
  cost_ = ProfileChoice::Of(isAvatar).costs[index];
  SetCostText();
  DecidePanel();
}

void BuyPanel::SetCostText() {
  costText->SetText(std::to_string(cost_));
  UpdateMoney();
}

void BuyPanel::UpdateMoney() {
  mainpageGold->SetText(std::to_string(DataModel::GoldCount.Value()));
  for (const Handle<Label>& label : currentMoney) label->SetText(mainpageGold->Text());
}

// Gold equal to the price is enough: at a cost of 250, a balance of 249 shows the part and 250
// hides it.
void BuyPanel::DecidePanel() { buyPanel->SetActive(DataModel::GoldCount < cost_); }

void BuyPanel::OpenOne(bool isAd) { adPanel->SetActive(isAd); }

void BuyPanel::OnUnlockButtonEVENT() {
  DataModel::GoldCount < cost_ ? ShowToast(kTextNoGold) : Unlock();
  GameManager::instance->CheckUnlocksAndAvailables();
}

void BuyPanel::Unlock() {
  // Lives until the function returns, so the unlock, the choice and the payment all fall within
  // it.
  const SaveTransaction purchase;
  const ProfileChoice choice = ProfileChoice::Of(isAvatar_);
  // Must come before the item click below, or AvatarManager::Choose would find it locked and offer
  // it for sale again.
  choice.unlocked.Set(index_, true);
  choice.chosen = index_;
  tabManager->OnForceButtonClick(choice.tab);
  isAvatar_ ? avatarManager->OnAvatarButtonItemClick(index_) : avatarManager->OnFrameButtonItemClick(index_);

  // Unlike other purchases, this one reports the balance from before it.
  report::ResourceChange(report::Resource::Coin, -cost_, DataModel::GoldCount, choice.purchase);
  mainPageManager->RefreshMoney();
  avatarManager->RefreshAvatar();
  DataModel::GoldCount -= cost_;
  // Needed after the payment, because RefreshMoney ran while the old balance still stood.
  UpdateMoney();
  buyPanel->SetActive(false);
  unlocked.Fire();
}

void BuyPanel::OnWatchAdButtonEVENT() {
  report::AdContext(report::AdReason::AvatarCoins);
  // The answer may come after the panel is gone, so the callback holds a handle and checks it
  // first.
  AdManager::ShowRewarded([self = Handle(this)](const RewardedResponse& response) {
    if (self) self->OnAdAnswered(response);
  });
  GameManager::instance->CheckUnlocksAndAvailables();
}

void BuyPanel::OnAdAnswered(const RewardedResponse& response) {
  if (!response.isRewardedCompleted) return ShowToast(kTextAdFailed);
  // Added before the report, which gives the new balance.
  DataModel::GoldCount += kAdGold;
  report::ResourceChange(report::Resource::Coin, kAdGold, DataModel::GoldCount, report::Source::AvatarUi);
  UpdateMoney();
}

void BuyPanel::OnBuyButtonEVENT() { avatarPanel->SetActive(false); }

}  // namespace kestrow
