/*
 * Builds a canvas with the two popups that an ItemUnlocker works through, and wires them to it.
 * BuildItemUnlocker fills `items` first, then makes the offer and the celebration, both from
 * AddItemPopup. What they show is not fixed here: at every opening ItemDisplay reads `gameItem`
 * from the unlocker, so that has to be set before a popup is switched on. The offer's button adds
 * the item and starts the unlocking, and the celebration reports back to the unlocker after a set
 * time.
 */
#include "progression/inventory/item_unlocker_view.h"

#include "art/effects/ui_effects.h"
#include "art/ui/kit.h"
#include "engine/ui/canvas.h"
#include "shell/layers.h"

namespace kestrow {
namespace {

constexpr int kTextUnlock = 12504, kTextNewGear = 12507, kTextUnlocked = 12508;
constexpr float kUnlockSeconds = 1.6f;

/// Shows the unlocker's present item whenever its popup opens.
class ItemDisplay final : public Component {
 public:
  Handle<ItemUnlocker> itemUnlocker;
  Handle<Image> icon;
  Handle<Label> itemName, reward;

 private:
  void OnEnable() override {
    // The enum's value is the index into `items`, and `at` throws if the list has no such entry.
    const GameItem& item = itemUnlocker->items.at(static_cast<int>(itemUnlocker->gameItem));
    icon->sprite = item.itemIcon;
    kit::Text(item.localizationID).ShowOn(*itemName);
    reward->SetText("x" + std::to_string(item.rewardCount));
  }
};

/// Reports the end of the unlock popup's show.
class UnlockPanelEvent final : public Component {
 public:
  Handle<ItemUnlocker> itemUnlocker;

 private:
  void OnEnable() override {
    // A fixed time from the popup's opening, not tied to the length of the confetti or any other
    // effect.
    After(kUnlockSeconds, [this] { OnEventComplete(); });
  }
  void OnEventComplete() { itemUnlocker->OnUnlockItemAnimComplete(); }
};

kit::PopupParts AddItemPopup(ItemUnlocker& unlocker, std::string name, const kit::PopupOptions& options) {
  const kit::PopupParts popup = kit::AddPopup(unlocker.GetNode(), std::move(name), options);
  Node& page = *popup.page;
  // The node is switched off before the component goes on, because OnEnable follows handles that
  // are filled only further down.
  auto& display = popup.node->SetActive(false).Add<ItemDisplay>();
  display.itemUnlocker = unlocker;
  kit::AddSunburst(page, {anchor::kTop, {0, -240}, {480, 480}});
  display.icon = kit::AddIcon(page, "Icon", {anchor::kTop, {0, -240}, {260, 260}});
  display.reward =
      kit::AddText(page, "Count", {anchor::kTop, {150, -350}, {180, 100}}, "", kit::Outlined(80));
  display.itemName = kit::AddText(page, "Name", {anchor::kTop, {0, -500}, {640, 90}}, "", kit::Plain(64));
  return popup;
}

void BuildOffer(ItemUnlocker& unlocker) {
  const auto popup = AddItemPopup(unlocker, "ItemOffer", {.title = kTextNewGear, .size = {820, 960}});
  unlocker.rewardPopup = popup.node;
  popup.close->clicked.Add(unlocker, &ItemUnlocker::OnCloseButtonClick);
  kit::AddButton(*popup.page, "UnlockItemButton", {anchor::kBottom, {0, 120}, {500, 150}},
                 {.tone = kit::kGreen, .text = kTextUnlock, .pulse = true})
      .button->clicked.Add(unlocker, [&unlocker] {
        // `gameItem` is read at the click, not when the button is built, so one button serves
        // whatever item is on offer.
        unlocker.AddItem(unlocker.gameItem);
        unlocker.UnlockItem();
      });
}

void BuildCelebration(ItemUnlocker& unlocker) {
  const auto popup =
      AddItemPopup(unlocker, "ItemUnlocked", {.title = kTextUnlocked, .size = {820, 760}, .closeName = ""});
  unlocker.unlockPopup = popup.node;
  popup.node->Add<UnlockPanelEvent>().itemUnlocker = unlocker;
  AddUiEffect(*popup.node, UiEffect::Confetti, {}, EffectStart::OnEnable);
}

}  // namespace

ItemUnlocker& BuildItemUnlocker(Scene& scene) {
  auto& unlocker = AddCanvas(scene, "ItemUnlocker", layers::kPopups + 5).Add<ItemUnlocker>();
  unlocker.items = ReadGameItems();
  BuildOffer(unlocker);
  BuildCelebration(unlocker);
  return unlocker;
}

}  // namespace kestrow
