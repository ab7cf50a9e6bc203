/*
 * Fills a card from its Binding and carries out a tap on it. A tap on an owned item equips it;
 * otherwise TryToUnlock pays, starts an ad or refuses. A purchase, a watched ad and a level
 * reached without a tap meet in AfterClickButtonCheck, which passes the unlock to the screen. The
 * screen answers through OnCheckComplete with the ownership and amount that the card then shows.
 * Init must come first, since the other methods work on the item it stores.
 */
#include "progression/inventory/inventory_item.h"

#include "art/ui/plate.h"
#include "core/localization/localizator.h"
#include "core/persistence/data_model.h"
#include "core/persistence/save_transaction.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "progression/inventory/inventory_data_manager.h"
#include "progression/inventory/inventory_manager.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/ad_context.h"
#include "services/analytics/amplitude_manager.h"
#include "services/analytics/event_catalogue.h"
#include "shell/flow/game_manager.h"
#include "shell/toasts/in_game_noti_manager.h"

namespace kestrow {
namespace {

using InventoryType = InventoryEnums::InventoryType;
using enum InventoryEnums::Tab;

constexpr int kTextBeforeLevel = 766, kTextAfterLevel = 767;
constexpr float kMaxHealthAmount = 340;

// The counts are references into DataModel, so Pay changes the saved values themselves, even
// through a const Purse.
struct Purse {
  QuorInt& balance;
  QuorInt& purchases;
  report::Resource resource;
  int shortText;
};

std::optional<Purse> PurseFor(InventoryType type) {
  if (type == InventoryType::Gold) {
    return Purse{DataModel::GoldCount, DataModel::UsedGoldCount, report::Resource::Coin, kTextNoGold};
  }
  if (type != InventoryType::Diamond) return std::nullopt;
  return Purse{DataModel::DiamondCount, DataModel::UsedDiamondCount, report::Resource::Diamond,
               kTextNoDiamonds};
}

std::string AmountText(const InventoryItem::InventoryBottomLayout& layout, int amount) {
  // Even an item with no ads left to watch takes one.
  if (layout.inventoryType == InventoryType::Video) amount = std::max(amount, 1);
  return layout.prefix + std::to_string(amount) + layout.suffix;
}

}  // namespace

// ---- Showing

void InventoryItem::Init(const Binding& binding) {
  item_ = binding;
  // Needed before SetButtonLayout, which can reach AfterClickButtonCheck through CheckLevel, and
  // that branches on this flag.
  isSelected_ = item_.itemIndex == item_.selectedIndex;
  iconImg->sprite = item_.iconSprite;
  ShowStats();
  if (isSelected_) screen->OnSelectEvent(item_.tabIndex, item_.itemIndex, false);
  SetButtonLayout();
  CheckIsUnlocked();
}

void InventoryItem::ShowStats() {
  using Rescue::WeaponData;
  if (healthObj) {
    healthObj->SetActive(item_.healthBar);
    healthSlider->SetValue(item_.healthAmount / kMaxHealthAmount);
  }
  if (!gunObj) return;
  gunObj->SetActive(item_.gunBar);
  damageSlider->SetValue(item_.weapon.damage / WeaponData::kMaxDamage);
  // A shorter time is better, so the share is turned round: a quarter of the longest duration
  // fills the bar to 0.75. Reloading works likewise.
  firerateSlider->SetValue(1 - item_.weapon.reFireDuration / WeaponData::kMaxReFireDuration);
  reloadSlider->SetValue(1 - item_.weapon.reloadSeconds / WeaponData::kMaxReload);
  magazineSlider->SetValue(item_.weapon.maxAmmo / WeaponData::kMaxMagazine);
}

void InventoryItem::SetButtonLayout() {
  CloseBottomBadges();
  if (item_.state) return;
  const InventoryBottomLayout& layout = GetLayout(item_.inventoryType);
  layout.obj->SetActive(true);
  layout.amountTxt->SetText(AmountText(layout, item_.amount));
  backImg->style.tone = layout.backTone;
  if (layout.inventoryType == InventoryType::Video) screen->SetPurchaseButton(item_.tabIndex);
  // Comes last, since a level already reached closes the badge that was just opened.
  CheckLevel();
}

void InventoryItem::CloseBottomBadges() {
  for (const InventoryBottomLayout& layout : inventoryBottomLayouts) layout.obj->SetActive(false);
  backImg->style.tone = GetLayout(InventoryType::Gold).backTone;
}

const InventoryItem::InventoryBottomLayout& InventoryItem::GetLayout(InventoryType type) const {
  for (const InventoryType wanted : {type, InventoryType::Gold}) {
    const auto found =
        std::ranges::find(inventoryBottomLayouts, wanted, &InventoryBottomLayout::inventoryType);
    if (found != inventoryBottomLayouts.end()) return *found;
  }
  throw std::logic_error(Describe() + " has no badge for gold");
}

void InventoryItem::CheckLevel() {
  const bool byLevel = GetLayout(item_.inventoryType).inventoryType == InventoryType::Level;
  // Reaching the level exactly is enough: level 10 opens an amount of 10. Once the screen reports
  // the item as owned, SetButtonLayout returns early and does not come here again.
  if (byLevel && DataModel::CurrentLevel >= item_.amount) AfterClickButtonCheck(Progress::LevelReached);
}

void InventoryItem::CheckIsUnlocked() {
  const std::optional<Purse> purse = PurseFor(item_.inventoryType);
  isUnlocked->SetActive(purse &&
                        GameManager::CheckAvailable(purse->balance, item_.tabIndex, item_.itemIndex));
}

// ---- A tap

void InventoryItem::OnButtonClick() {
  if (!isSelected_) OnPurchaseBtnClick();
}

void InventoryItem::OnPurchaseBtnClick() {
  const SaveTransaction purchase;
  GameManager::PlayButtonClick();
  // A previewed card may carry the selected flag. Left set, it would send AfterClickButtonCheck
  // down the equipping branch even after a payment, and the unlock would not reach the screen.
  if (screen->inventoryTabs.at(item_.tabIndex).fakeIndex == item_.itemIndex) isSelected_ = false;
  // A prize may have brought the item since the card was filled in, and it must not be paid for again.
  if (InventoryDataManager::GetSkinItemState(item_.tabIndex, item_.itemIndex)) {
    // Setting isSelected_ is what makes AfterClickButtonCheck equip the item, as Progress::None
    // does nothing for an unselected card.
    item_.state = isSelected_ = true;
    CloseBottomBadges();
    AfterClickButtonCheck(Progress::None);
  } else {
    TryToUnlock();
  }
  GameManager::instance->CheckUnlocksAndAvailables();
  GameManager::instance->ResetPoliceAnimators();
}

void InventoryItem::TryToUnlock() {
  if (item_.inventoryType == InventoryType::Video) return WatchAd();
  if (item_.inventoryType == InventoryType::Level) {
    Refuse(Localizator::Sentence({Localizator::Localize(kTextBeforeLevel), " ",
                                  AmountText(GetLayout(item_.inventoryType), item_.amount), " ",
                                  Localizator::Localize(kTextAfterLevel)}));
    return AfterClickButtonCheck(Progress::None);
  }
  AfterClickButtonCheck(Pay() ? Progress::Bought : Progress::None);
}

bool InventoryItem::Pay() {
  // TryToUnlock has dealt with Video and Level by now; for those value() would throw.
  const Purse purse = PurseFor(item_.inventoryType).value();
  if (purse.balance < item_.amount) {
    Refuse(Localizator::Localize(purse.shortText));
    return false;
  }
  purse.purchases += 1;
  // The balance has to change before the report, which is given what is left: 700 less a price of
  // 500 is reported as -500 and 200.
  purse.balance -= item_.amount;
  report::ResourceChange(purse.resource, -item_.amount, purse.balance, report::Source::SkinUi);
  return true;
}

void InventoryItem::WatchAd() {
  report::AdContext(report::AdReason::UnlockSkin);
  // The answer can come after the card is gone, hence the Handle instead of a bare this. It also
  // opens its own transaction, because the tap's may be over.
  AdManager::ShowRewarded([self = Handle(this)](const RewardedResponse& response) {
    if (!self) return;
    const SaveTransaction unlock;
    if (!response.isRewardedCompleted) return self->Refuse(Localizator::Localize(kTextAdFailed));
    self->AfterClickButtonCheck(Progress::AdWatched);
  });
}

void InventoryItem::Refuse(const std::string& why) {
  InGameNotiManager::instance->ShowMessage(why);
  refused.Fire();
}

void InventoryItem::AfterClickButtonCheck(Progress progress) {
  if (isSelected_) {
    screen->OnSelectEvent(item_.tabIndex, item_.itemIndex, false);
    return OnSelectionChanged();
  }
  if (progress == Progress::None) return;
  // One ad may not be the last, so the card claims nothing yet and leaves the ownership to
  // OnCheckComplete. A purchase or a reached level makes the item owned at once.
  const bool isDecreased = progress == Progress::AdWatched;
  if (!isDecreased) {
    CloseBottomBadges();
    item_.state = true;
    OnSelectionChanged();
  }
  // The callback holds a bare this, so the card must still exist when the screen calls it.
  screen->OnUnlockEvent(item_.tabIndex, item_.itemIndex, isDecreased,
                        std::bind_front(&InventoryItem::OnCheckComplete, this),
                        progress != Progress::LevelReached);
  if (item_.state) unlocked.Fire();
}

// For an item with 3 ads left, the screen may answer not owned and 2, and the badge is drawn again
// with the new number.
void InventoryItem::OnCheckComplete(bool owned, int amount) {
  item_.state = owned;
  item_.amount = amount;
  if (owned) OnSelectionChanged();
  SetButtonLayout();
}

void InventoryItem::OnSelectionChanged() const {
  // The saved selection may not hold this item yet, so its own tab reports this card's index and
  // the other tabs the saved one.
  const auto choice = [this](int tab) {
    return tab == item_.tabIndex ? item_.itemIndex : InventoryDataManager::SelectionOf(tab);
  };
  AmplitudeManager::InventoryChangeEvents(choice(kCharacters), choice(kDogs), choice(kCars), choice(kGuns));
}

}  // namespace kestrow
