/*
 * Pays a reached rank's gifts into the balances and the inventory, starts the reward's flight and
 * calls for the popup. RankManager's check fires for every reached rank at every checking pass, so
 * the flag stored for each rank is what keeps a gift from being paid twice.
 */
#include "progression/ranks/rank_data_manager.h"

#include "core/persistence/data_model.h"
#include "core/persistence/save_transaction.h"
#include "progression/inventory/inventory_data_manager.h"
#include "services/analytics/event_catalogue.h"
#include "shell/flow/game_manager.h"
#include "shell/flow/level_manager.h"
#include "shell/home/main_page_manager.h"
#include "shell/home/ufo_item.h"

namespace kestrow {
namespace {

using enum RankRoadEnums::GiftType;

void Credit(QuorInt& balance, report::Resource resource, int amount) {
  // Added first, so that the report carries the new balance.
  balance += amount;
  report::ResourceChange(resource, amount, balance, report::Source::UserRankUi);
}

void Pay(const RankGift& gift) {
  if (gift.giftType == Gold) return Credit(DataModel::GoldCount, report::Resource::Coin, gift.amount);
  if (gift.giftType == Diamond)
    return Credit(DataModel::DiamondCount, report::Resource::Diamond, gift.amount);
  // The tab is the distance from the first skin type: SkinDog is 3 and SkinChar 2, so dogs are in
  // tab 1. This holds only while the enum keeps the tabs' order.
  const int tab = static_cast<int>(gift.giftType) - static_cast<int>(SkinChar);
  InventoryDataManager::SetSkinItemState(tab, gift.amount, true);
}

int TotalOf(const std::vector<RankGift>& gifts, RankRoadEnums::GiftType type) {
  int total = 0;
  for (const RankGift& gift : gifts) total += gift.giftType == type ? gift.amount : 0;
  return total;
}

}  // namespace

void RankDataManager::OnOpenEvent(const std::vector<RankGift>& gifts, int index) {
  // Opened before the first payment and held to the end, so the credits and the paid flag fall
  // within one transaction.
  const SaveTransaction gift;
  if (DataModel::RankGiftVerilenler[index]) return;
  for (const RankGift& gift : gifts) Pay(gift);
  FlyTotals(TotalOf(gifts, Gold), TotalOf(gifts, Diamond));
  LevelManager::CallRankupPopup();
  DataModel::RankGiftVerilenler.Set(index, true);
  GameManager::instance->CheckUnlocksAndAvailables();
}

// The last flyer to land brings the buttons back.
void RankDataManager::FlyTotals(int gold, int diamonds) {
  mainPage->goldBarUFO->rewardAmount = gold;
  mainPage->diamondBarUFO->rewardAmount = diamonds;
  mainPage->singleBar = gold == 0 || diamonds == 0;
  // A rank that gives only skins sends no flyer, so the buttons must not be switched off: nothing
  // would land to bring them back.
  if (gold == 0 && diamonds == 0) return;
  mainPage->EnableSceneButtons(false);
  (gold != 0 ? mainPage->goldBarUFO : mainPage->diamondBarUFO)->GetNode().SetActive(true);
}

}  // namespace kestrow
