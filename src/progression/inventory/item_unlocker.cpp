/*
 * Gives rewarded items and leads from the reward popup to the unlock popup, reporting through
 * `response` whether the unlocking was completed (true) or the popup closed (false).
 */
#include "progression/inventory/item_unlocker.h"

#include "core/persistence/data_model.h"
#include "engine/scene/scenes.h"

namespace kestrow {

void ItemUnlocker::OnCreate() {
  if (!Instance) Instance = this;
  Scenes::KeepAcrossScenes(GetNode());
}

void ItemUnlocker::AddItem(GameItemType type) {
  const int index = static_cast<int>(type);
  DataModel::OwnedGameItems.AddTo(index, items.at(index).rewardCount);
}

void ItemUnlocker::UnlockItem() {
  rewardPopup->SetActive(false);
  unlockPopup->SetActive(true);
}

void ItemUnlocker::OnUnlockItemAnimComplete() {
  InvokeResponse(true);
  unlockPopup->SetActive(false);
}

void ItemUnlocker::OnCloseButtonClick() {
  InvokeResponse(false);
  rewardPopup->SetActive(false);
}

void ItemUnlocker::InvokeResponse(bool value) {
  // The callback is emptied before it runs, so it answers once and may set a new `response`
  // itself.
  if (const auto respond = std::exchange(response, nullptr)) respond(value);
}

std::string_view ItemUnlocker::GetItemName(GameItemType type) {
  // In the order of `GameItemType`'s values: 8 gives "car_plate", while 9 gives an empty string,
  // as does a negative value, which wraps to a huge index.
  constexpr std::array kNames = {"motorcycle", "helicopter", "tazer",   "dog",      "pepper_spray",
                                 "detector",   "spike",      "car_tow", "car_plate"};
  const auto index = static_cast<std::size_t>(type);
  return index < kNames.size() ? kNames[index] : "";
}

}  // namespace kestrow
