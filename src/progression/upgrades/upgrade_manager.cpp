/*
 * Runs the upgrade shop: it shows each item at its saved level, keeps the item's two buttons over
 * its stand and sells the next level for gold. A tap on the small button swaps it for the buy
 * button, whose tap ends in Buy. Buy changes the save, then redraws all items through
 * SetUpgradePos. At most one buy button is open at a time, and activeUpgrade_ holds its index, or
 * -1.
 */
#include "progression/upgrades/upgrade_manager.h"

#include "core/persistence/data_model.h"
#include "core/persistence/save_transaction.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "services/analytics/event_catalogue.h"
#include "shell/flow/game_manager.h"
#include "shell/toasts/in_game_noti_manager.h"

namespace kestrow {
namespace {

// Returns a reference, so the += in Buy writes straight to the saved selection.
QuorInt& LevelOf(const UpgradeManager::UpgradeItem& item) {
  using enum UpgradeManager::UpgradeItemType;
  if (item.itemType == Car) return DataModel::SelectedCar;
  return item.itemType == Policeman ? DataModel::SelectedCharacter : DataModel::SelectedDog;
}

}  // namespace

void UpgradeManager::OnCreate() {
  if (!instance) instance = this;
}

void UpgradeManager::OnUpdate() {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  for (const UpgradeItem& item : upgradeItems) {
    const Vec3 onScreen(Vec2(camera->WorldToScreen(item.objToStick->Position())), 0);
    item.button->SetPosition(onScreen);
    item.artiButton->SetPosition(onScreen);
  }
}

void UpgradeManager::SetUpgradePos() {
  // Closing first keeps a later close from bringing back the plus of an item that has reached its top.
  CloseUpgradeButton();
  for (UpgradeItem& item : upgradeItems) Refresh(item);
  goldTxt->SetText(std::to_string(DataModel::GoldCount));
}

void UpgradeManager::Refresh(UpgradeItem& item) const {
  const int level = LevelOf(item), count = std::ssize(item.upgradeLevels);
  for (int i = 0; i < count; ++i) item.upgradeLevels[i].obj->SetActive(i == level);
  // With three levels, level 1 still has a next one and level 2 has none. At the top both buttons
  // stay hidden and currentPrice is left as it was.
  const bool hasNext = level < count - 1;
  item.effect->GetNode().SetActive(false);
  item.button->SetActive(false);
  item.artiButton->SetActive(hasNext);
  if (!hasNext) return;

  item.currentPrice = item.upgradeLevels.at(level + 1).price;
  // Affects the colours only. An item that costs too much keeps its buttons, so that a tap can
  // answer with the toast.
  const bool affordable = DataModel::GoldCount >= item.currentPrice;
  item.buttonImg->style.tone = affordable ? buttonActiveColor : buttonPassiveColor;
  item.artiButtonImg->style.tone = affordable ? buttonArtiActiveColor : buttonPassiveColor;
  item.buttonTxt->SetText(std::to_string(item.currentPrice));
}

void UpgradeManager::OnArtiButtonClick(int index) {
  CloseUpgradeButton();
  upgradeItems.at(index).artiButton->SetActive(false);
  upgradeItems[index].button->SetActive(true);
  artiCancelBackground->SetActive(true);
  activeUpgrade_ = index;
}

void UpgradeManager::CloseUpgradeButton() {
  // The exchange clears the index, so a second call only hides the background again.
  if (const int open = std::exchange(activeUpgrade_, -1); open >= 0) {
    upgradeItems[open].artiButton->SetActive(true);
    upgradeItems[open].button->SetActive(false);
  }
  artiCancelBackground->SetActive(false);
}

void UpgradeManager::OnUpgradeButtonClick(int index) {
  UpgradeItem& item = upgradeItems.at(index);
  if (DataModel::GoldCount < item.currentPrice) {
    ShowToast(kTextNoGold);
  } else {
    Buy(item);
  }
  GameManager::instance->CheckUnlocksAndAvailables();
}

void UpgradeManager::Buy(UpgradeItem& item) {
  const SaveTransaction purchase;
  // Read before the level rises; afterwards LevelOf + 1 would give the price of the level after.
  const int price = item.upgradeLevels.at(LevelOf(item) + 1).price;
  DataModel::GoldCount -= price;
  report::ResourceChange(report::Resource::Coin, -price, DataModel::GoldCount, report::Source::UpgradeShop);
  LevelOf(item) += 1;
  SetUpgradePos();
  // Must follow SetUpgradePos, because Refresh switches the effect's node off.
  item.effect->GetNode().SetActive(true);
  item.effect->Play();
}

}  // namespace kestrow
