/*
 * Keeps the cards, the selection and the camera in step while tabs are opened and items are
 * previewed or unlocked. `data` and `inventoryTabs` share the same tab and item indexes. Showing
 * the screen runs `Rebuild`, which reopens the last tab through `tabManager` and binds the cards;
 * the tab's click event comes back here as `OnTabSelectEvent`. Restored, previewed and newly
 * unlocked items all pass through `OnSelectEvent_NotShowEffect`, and the purchase button is
 * derived from the `fakeIndex` it sets.
 */
#include "progression/inventory/inventory_manager.h"

#include "core/persistence/data_model.h"
#include "core/util/debug_utils.h"
#include "engine/render/particle_emitter.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/layout_rule.h"
#include "progression/inventory/inventory_data_manager.h"
#include "progression/inventory/inventory_item.h"
#include "progression/inventory/inventory_tab_manager.h"
#include "services/analytics/amplitude_manager.h"

namespace kestrow {
namespace {

using enum InventoryEnums::Tab;
using InventoryEnums::InventoryType;

constexpr int kDarkSkin = 1, kAsianSkin = 2;

void HideEffect(const InventoryManager::Inventory2D& tab) {
  if (tab.effect) tab.effect->GetNode().SetActive(false);
}

}  // namespace

// ---- Showing the screen

void InventoryManager::OnShow() {
  DebugUtils::MonitorAction("InventoryManager_", "OnInventoryManagerShow",
                            &InventoryManager::OnInventoryManagerShow, this);
}

void InventoryManager::OnInventoryManagerShow() {
  // Two shows within a frame leave one rebuild, since the pending one is stopped before another
  // starts.
  rebuild_.Stop();
  if (GetNode().IsActive()) rebuild_ = StartRoutine(Rebuild());
}

Routine InventoryManager::Rebuild() {
  co_await NextFrame();
  // This fires the tab's click event, whose saved selection is applied a frame later, so the cards
  // below are bound before one of them is marked.
  tabManager->Init(lastSelectedIndex_);
  if (initialized_) data->OnShow();
  for (int t = 0; t < std::ssize(inventoryTabs); ++t) {
    BindCards(t);
    HideEffect(inventoryTabs[t]);
  }
  initialized_ = true;
}

void InventoryManager::OnUnShow() {
  // The camera goes back directly here, since `GotoPos` does nothing once the page is inactive.
  camTwn_.Kill();
  camTwn_ = tween::Move(*camTra, camDefaultPos, 0.5f);
  for (const Inventory2D& tab : inventoryTabs) HideEffect(tab);
}

void InventoryManager::SetSkinPrices() {
  for (int t = 0; t < std::ssize(inventoryTabs); ++t) BindCards(t);
}

void InventoryManager::BindCards(int tabIndex) {
  Inventory2D& tab = inventoryTabs[tabIndex];
  tab.selectedIndex = data->GetSelectedSkin(tabIndex);
  for (int i = 0; i < std::ssize(tab.items); ++i) {
    const Rescue::WeaponData* weapon = data->GetWeaponData(i);
    tab.items[i].item->Init({.inventoryType = tab.items[i].inventoryType,
                             .tabIndex = tabIndex,
                             .itemIndex = i,
                             .state = data->GetSkinItemState(tabIndex, i),
                             .amount = data->GetSkinItemAmount(tabIndex, i),
                             .selectedIndex = tab.selectedIndex,
                             .iconSprite = SelectSkinByData(tabIndex, i),
                             .healthAmount = tabIndex == kCharacters ? data->GetPoliceHealth(i) : 0,
                             .weapon = weapon ? *weapon : Rescue::WeaponData{.reloadSeconds = 0},
                             .healthBar = tab.healthFeature,
                             .gunBar = tab.gunFeature});
  }
}

// A colour counts only where the slot has a sprite for it: with colour 1 and no dark sprite, the
// plain icon is returned. Indexes out of range throw.
Sprite InventoryManager::SelectSkinByData(int tabIndex, int itemIndex) const {
  const InventoryItemContent& slot = inventoryTabs.at(tabIndex).items.at(itemIndex);
  const int skin = DataModel::SelectedCharacterColor;
  if (skin == kDarkSkin && slot.iconDarkSprite) return slot.iconDarkSprite;
  if (skin == kAsianSkin && slot.iconAsianSprite) return slot.iconAsianSprite;
  return slot.iconSprite;
}

void InventoryManager::RefreshMoney() {
  if (goldStoreText) goldStoreText->SetText(std::to_string(DataModel::GoldCount));
  if (diaStoreText) diaStoreText->SetText(std::to_string(DataModel::DiamondCount));
}

// ---- Tabs and the camera

void InventoryManager::OnTabSelectEvent(int index) {
  for (int t = 0; t < std::ssize(inventoryTabs); ++t) inventoryTabs[t].parentObj->SetActive(t == index);
  // The new page must already be active, because the layout forced here measures the list's
  // content before the scroll position is set.
  ResetScrollPosition();
  lastSelectedIndex_ = index;
  SetCamPos(index);
  SetPurchaseButton(index);
  StartRoutine(ShowSavedSelection(index));
}

Routine InventoryManager::ShowSavedSelection(int tabIndex) {
  co_await NextFrame();
  OnSelectEvent_NotShowEffect(tabIndex, data->SelectionOf(tabIndex), false);
}

void InventoryManager::ResetScrollPosition() {
  LayoutNow(tabScrollRect->content->GetNode());
  tabScrollRect->SetNormalizedPosition({0, 1});
}

// Raises the station to its place and moves the camera to the tab's view. The first `Rebuild`
// opens its tab before `initialized_` is set, so that opening moves neither.
void InventoryManager::SetCamPos(int index) {
  if (!initialized_) return;
  tween::MoveLocal(*policeStation, kStationPos, 0.2f);
  GotoPos(inventoryTabs.at(index).camPos, 0.5f);
}

void InventoryManager::GotoPos(Vec3 position, float seconds) {
  // Prizes choose tabs and items from the home page, where nothing would bring the camera back.
  if (!page->IsActive()) return;
  camTwn_.Kill();
  camTwn_ = tween::Move(*camTra, position, seconds);
}

// ---- Selecting and unlocking

void InventoryManager::OnSelectEvent(int tabIndex, int itemIndex, bool isFakeSelect) {
  OnSelectEvent_NotShowEffect(tabIndex, itemIndex, isFakeSelect);
  if (const Handle<ParticleEmitter>& effect = inventoryTabs[tabIndex].effect) {
    effect->GetNode().SetActive(true);
    effect->Play();
  }
}

// `MarkCard` runs first, so a bad item index throws before any selection changes. Previewing item
// 3 while 1 is equipped gives `fakeIndex` 3 and leaves `selectedIndex` at 1; equipping 3 gives -1
// and 3.
void InventoryManager::OnSelectEvent_NotShowEffect(int tabIndex, int itemIndex, bool isFakeSelect) {
  Inventory2D& tab = inventoryTabs.at(tabIndex);
  MarkCard(tab, itemIndex);
  tab.fakeIndex = isFakeSelect ? itemIndex : -1;
  if (!isFakeSelect) tab.selectedIndex = itemIndex;
  data->SetSelectedSkin(tabIndex, itemIndex, isFakeSelect);
  RefreshMoney();
  // A gun equipped while another tab is open must not pull the camera to the rack. On the gun tab
  // this replaces the move that `SetCamPos` began, as `GotoPos` stops the tween in progress.
  if (tabIndex == kGuns && lastSelectedIndex_ == kGuns) {
    GotoPos(data->gunCamPositions.at(itemIndex));
    data->SetGunOutline(itemIndex);
    data->SetGunMat(tab.fakeIndex);
  }
  SetPurchaseButton(tabIndex);
}

void InventoryManager::MarkCard(Inventory2D& tab, int itemIndex) {
  // As the card's child, the border follows it through every change of the layout.
  tab.selectedBorder->SetParent(tab.items.at(itemIndex).item->GetNode(), Keep::LocalPose);
  RectOf(*tab.selectedBorder).Place(Stretched());
  tab.selectedBorder->SetActive(true);
  for (int j = 0; j < std::ssize(tab.items); ++j) {
    if (tab.items[j].obj3D) tab.items[j].obj3D->SetActive(j == itemIndex);
    tab.items[j].item->SetSelected(j == itemIndex);
  }
}

// An ad takes one off the amount, and the item unlocks at zero: from 3 it stores 2 and unlocks
// nothing, from 1 it stores 0, unlocks the item and equips it. Without an ad the amount is kept
// and the item unlocks at once, equipped only with `willSelect`.
void InventoryManager::OnUnlockEvent(int tabIndex, int itemIndex, bool isDecreased,
                                     const CheckComplete& onCheckComplete, bool willSelect) {
  const int left = data->GetSkinItemAmount(tabIndex, itemIndex) - (isDecreased ? 1 : 0);
  if (isDecreased) data->SetSkinItemAmount(tabIndex, itemIndex, left);
  if (!isDecreased || left <= 0) {
    data->SetSkinItemState(tabIndex, itemIndex, true);
    if (isDecreased || willSelect) OnSelectEvent(tabIndex, itemIndex, false);
  }
  // A purchase, meaning no ad but `willSelect`, gets no callback; ads and items unlocked without
  // being selected do.
  const bool wasBought = !isDecreased && willSelect;
  if (!wasBought && onCheckComplete) onCheckComplete(data->GetSkinItemState(tabIndex, itemIndex), left);
  AmplitudeManager::UpdateInventoryDatas();
}

// ---- The button for a previewed item

void InventoryManager::OnPurchaseBtnClick() {
  const Inventory2D& tab = inventoryTabs.at(tabManager->SelectedTabIndex());
  if (tab.fakeIndex != -1) tab.items.at(tab.fakeIndex).item->OnPurchaseBtnClick();
}

// Shows the button only if this tab is open and has a previewed item. The amount goes into all
// three labels, as one face is active at most: 3 reads "3" for gold and "3 x" for video.
void InventoryManager::SetPurchaseButton(int tabIndex) {
  const Inventory2D& tab = inventoryTabs.at(tabIndex);
  const bool offered = tab.fakeIndex != -1 && tabIndex == tabManager->SelectedTabIndex();
  purchaseBtnObj->SetActive(offered);
  if (!offered) return;
  const InventoryType type = tab.items.at(tab.fakeIndex).inventoryType;
  purchaseGold->SetActive(type == InventoryType::Gold);
  purchaseDia->SetActive(type == InventoryType::Diamond);
  purchaseVideo->SetActive(type == InventoryType::Video);
  const std::string amount = std::to_string(data->GetSkinItemAmount(tabIndex, tab.fakeIndex));
  purGoldTxt->SetText(amount);
  purDiaTxt->SetText(amount);
  purVideoTxt->SetText(amount + " x");
}

}  // namespace kestrow
