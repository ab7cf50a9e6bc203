#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/node.h"
#include "progression/inventory/game_item.h"

namespace kestrow {

/// A pair of popups for granting a game item: the offer, and the moment of unlocking.
class ItemUnlocker final : public Component {
 public:
  static inline Handle<ItemUnlocker> Instance;

  std::vector<GameItem> items;  ///< By GameItemType.
  Handle<Node> rewardPopup, unlockPopup;
  GameItemType gameItem{};             ///< What the popups show.
  std::function<void(bool)> response;  ///< Told once whether the item was taken.

  void AddItem(GameItemType type);
  void UnlockItem();
  void OnUnlockItemAnimComplete();
  void OnCloseButtonClick();
  void InvokeResponse(bool value);

  /// Its name in analytics; empty for a value that is no item.
  static std::string_view GetItemName(GameItemType type);

 private:
  void OnCreate() override;
};

}  // namespace kestrow
