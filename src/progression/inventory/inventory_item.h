#pragma once

#include <string>
#include <vector>

#include "art/ui/theme.h"
#include "engine/render/texture.h"
#include "progression/inventory/inventory_enums.h"
#include "progression/inventory/weapon_data.h"
#include "shell/needs/inventory.h"

namespace kestrow {

class Image;
class InventoryManager;
class Slider;
namespace kit {
class Plate;
}

/// One card of the inventory. A tap equips its item, or tries to unlock it.
class InventoryItem final : public Component, public IInventoryItem {
 public:
  using InventoryType = InventoryEnums::InventoryType;

  /// The badge that says how a locked item is unlocked.
  struct InventoryBottomLayout {
    InventoryType inventoryType = InventoryType::Gold;
    kit::Tone backTone;  ///< Of the whole card. That of Gold is also an owned card's.
    Handle<Node> obj;
    Handle<Label> amountTxt;
    std::string prefix, suffix;
  };

  /// All that a card shows.
  struct Binding {
    InventoryType inventoryType = InventoryType::Gold;
    int tabIndex = 0, itemIndex = 0;
    bool state = false;  ///< Owned.
    int amount = 10;
    int selectedIndex = 0;
    Sprite iconSprite;
    float healthAmount = 0;
    Rescue::WeaponData weapon;
    bool healthBar = false, gunBar = false;
  };

  Handle<InventoryManager> screen;
  std::vector<InventoryBottomLayout> inventoryBottomLayouts;  ///< There must be one for Gold.
  Handle<kit::Plate> backImg;
  Handle<Image> iconImg;
  Handle<Node> isUnlocked;  ///< The mark of an item that the player can afford now.
  // A card may be without either group, and then without its bars.
  Handle<Node> healthObj, gunObj;
  Handle<Slider> healthSlider, damageSlider, firerateSlider, reloadSlider, magazineSlider;

  Event<> unlocked;
  Event<> refused;

  void Init(const Binding& binding);
  void SetSelected(bool selected) { isSelected_ = selected; }
  void OnButtonClick();
  void OnPurchaseBtnClick();
  void CheckIsUnlocked() override;

 private:
  /// What has become of a locked item.
  enum class Progress { None, Bought, LevelReached, AdWatched };

  void ShowStats();
  void SetButtonLayout();
  void CloseBottomBadges();
  const InventoryBottomLayout& GetLayout(InventoryType type) const;
  void CheckLevel();

  void TryToUnlock();
  bool Pay();
  void WatchAd();
  void Refuse(const std::string& why);
  void AfterClickButtonCheck(Progress progress);
  void OnCheckComplete(bool owned, int amount);
  void OnSelectionChanged() const;

  Binding item_;
  bool isSelected_ = false;
};

}  // namespace kestrow
