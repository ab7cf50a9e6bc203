#pragma once

#include <functional>
#include <vector>

#include "core/events/singleton.h"
#include "engine/render/texture.h"
#include "engine/tween/tween.h"
#include "progression/inventory/inventory_enums.h"
#include "shell/needs/inventory.h"

namespace kestrow {

class InventoryDataManager;
class InventoryItem;
class InventoryTabManager;
class Label;
class ParticleEmitter;
class ScrollView;

/// The inventory screen: its pages of cards, the selection on each, and the camera over the showcase. Prizes
/// are equipped through it too, so it runs, and its node stays active, while the screen is hidden.
class InventoryManager final : public Singleton<InventoryManager>, public IInventory {
 public:
  /// Told whether the item is now owned, and what amount is left.
  using CheckComplete = std::function<void(bool owned, int amount)>;

  struct InventoryItemContent {
    Handle<InventoryItem> item;
    InventoryEnums::InventoryType inventoryType{};
    Sprite iconSprite;
    Sprite iconDarkSprite, iconAsianSprite;  ///< Only for those who take the player's skin colour.
    Handle<Node> obj3D;                      ///< Optional.
  };

  /// One tab.
  struct Inventory2D {
    Handle<Node> parentObj;
    bool healthFeature = false, gunFeature = false;
    std::vector<InventoryItemContent> items;
    Handle<Node> selectedBorder;
    Vec3 camPos;
    int selectedIndex = 0;
    int fakeIndex = -1;  ///< The item that is being previewed, if any.
    Handle<ParticleEmitter> effect;
  };

  /// Where `policeStation` stands within its parent once it has risen.
  static inline const Vec3 kStationPos{0, 1.442f, 7.07f};

  std::vector<Inventory2D> inventoryTabs;
  Handle<InventoryDataManager> data;
  Handle<InventoryTabManager> tabManager;
  Handle<ScrollView> tabScrollRect;
  Handle<Node> page;  ///< The camera is the inventory's only while this is active.
  Vec3 camDefaultPos;
  Handle<Node> camTra;
  Handle<Node> policeStation;
  Handle<Label> goldStoreText, diaStoreText;

  // The button that unlocks a previewed item, and its three faces.
  Handle<Node> purchaseBtnObj, purchaseGold, purchaseDia, purchaseVideo;
  Handle<Label> purGoldTxt, purDiaTxt, purVideoTxt;

  void OnShow();
  void OnUnShow();
  void OnTabSelectEvent(int index);
  void SetSkinPrices() override;

  /// Equips the item, or with `isFakeSelect` only previews it.
  void OnSelectEvent(int tabIndex, int itemIndex, bool isFakeSelect) override;
  void OnSelectEvent_NotShowEffect(int tabIndex, int itemIndex, bool isFakeSelect);
  /// `isDecreased` counts one ad; otherwise the item has been bought or reached.
  void OnUnlockEvent(int tabIndex, int itemIndex, bool isDecreased, const CheckComplete& onCheckComplete,
                     bool willSelect);

  void OnPurchaseBtnClick();
  void SetPurchaseButton(int tabIndex);
  void RefreshMoney();
  /// A card's picture, in the player's skin colour where it has one.
  Sprite SelectSkinByData(int tabIndex, int itemIndex) const;

 private:
  void OnInventoryManagerShow();
  Routine Rebuild();
  void BindCards(int tabIndex);
  Routine ShowSavedSelection(int tabIndex);
  void MarkCard(Inventory2D& tab, int itemIndex);
  void ResetScrollPosition();
  void SetCamPos(int index);
  void GotoPos(Vec3 position, float seconds = 0.25f);

  RoutineHandle rebuild_;
  Tween camTwn_;
  bool initialized_ = false;
  int lastSelectedIndex_ = 0;  ///< The open tab.
};

}  // namespace kestrow
