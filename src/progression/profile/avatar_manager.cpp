/*
 * Runs the profile panel over the saved data that ProfileChoice selects for avatars or frames.
 * Opening it shows the current choices and name, then waits a frame before the tabs are set up and
 * clicks count. A click goes from the item to Choose, which either saves an unlocked choice or
 * hands a locked one to the buy panel.
 */
#include "progression/profile/avatar_manager.h"

#include "core/util/text/text_helpers.h"
#include "engine/text/font_set.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "progression/inventory/inventory_tab_manager.h"
#include "progression/profile/avatar_list_item.h"
#include "progression/profile/buy_panel.h"
#include "progression/profile/nickname.h"
#include "progression/profile/profile_choice.h"
#include "services/analytics/amplitude_manager.h"
#include "shell/flow/game_manager.h"
#include "shell/home/layout/home_layout_manager.h"
#include "shell/toasts/in_game_noti_manager.h"

namespace kestrow {
namespace {

constexpr int kTextUnknownCharacter = 879;

}  // namespace

void AvatarManager::OnEnable() {
  // Choose ignores clicks until LayOutNextFrame sets this, after the list has been centred.
  canClick_ = false;
  HomeLayoutManager::PopupIsOpen = true;
  for (const bool isAvatar : {true, false}) ShowChosen(isAvatar);
  inputField->SetValueSilently(EnsureNickname());
  RefreshAvatar();
  StartRoutine(LayOutNextFrame());
}

Routine AvatarManager::LayOutNextFrame() {
  co_await NextFrame();
  tabManager->Init(ProfileChoice::kAvatarTab);
  // Centring goes by the border, which OnTabClickEvent places on the chosen item, so the tabs are
  // set up first.
  avatarPage.list->CenterOn(RectOf(*avatarPage.selectedBorder));
  canClick_ = true;
}

void AvatarManager::RefreshAvatar() {
  for (const bool isAvatar : {true, false}) {
    const Page& page = PageOf(isAvatar);
    const auto choose = std::bind_front(&AvatarManager::Choose, this, isAvatar);
    for (int i = 0; i < std::ssize(page.items); ++i)
      page.items[i]->Init(page.sprites.at(i), choose, i, isAvatar);
  }
}

void AvatarManager::OnTabClickEvent(int tabIndex) {
  const bool isAvatar = tabIndex == ProfileChoice::kAvatarTab;
  avatarPage.list->GetNode().SetActive(isAvatar);
  framePage.list->GetNode().SetActive(!isAvatar);
  MoveBorder(isAvatar, ProfileChoice::Of(isAvatar).chosen);
  // An offer left open would be for an item on the page just hidden.
  buyPanel->GetNode().SetActive(false);
}

// BuyPanel::Unlock also comes through here, after setting the unlock, so that a purchase is chosen
// and reported like any other click.
void AvatarManager::Choose(bool isAvatar, int index) {
  if (!canClick_) return;
  GameManager::PlayButtonClick();
  // The border moves to a locked item too, though the saved choice stays. OnTabClickEvent puts it
  // back on the chosen one.
  MoveBorder(isAvatar, index);

  const ProfileChoice choice = ProfileChoice::Of(isAvatar);
  buyPanel->GetNode().SetActive(!choice.unlocked[index]);
  if (!choice.unlocked[index]) return buyPanel->SetBuyPanel(index, isAvatar);

  // Writes the saved value, since `chosen` is a reference.
  choice.chosen = index;
  report::Update(choice.property);
  AmplitudeManager::AvatarChangeEvents(DataModel::AvatarIndex, DataModel::FrameIndex);
  ShowChosen(isAvatar);
}

void AvatarManager::ShowChosen(bool isAvatar) {
  const Page& page = PageOf(isAvatar);
  page.img->sprite = page.mainPageImg->sprite = page.sprites.at(ProfileChoice::Of(isAvatar).chosen);
}

// As the item's first child, the border lies behind its picture and needs no layout of its own.
void AvatarManager::MoveBorder(bool isAvatar, int index) {
  const Page& page = PageOf(isAvatar);
  // Keeping the local pose makes the border fit its new item as it did the last.
  page.selectedBorder->SetParent(page.items.at(index)->GetNode(), Keep::LocalPose);
  page.selectedBorder->SetSiblingIndex(0);
}

void AvatarManager::OnInputFieldChange(const std::string& text) {
  const std::string cleaned = OnValidateInput(text);
  // Set silently so that writing the cleaned text does not bring the field's change event back
  // here.
  inputField->SetValueSilently(cleaned);
  DataModel::Nickname = cleaned;
  report::Update(report::Property::PlayerName);
}

std::string AvatarManager::OnValidateInput(std::string text) {
  const std::vector<std::string> lacking = MissingCharacters(text);
  // One toast, however many characters are dropped.
  if (!lacking.empty()) ShowToast(kTextUnknownCharacter);
  for (const std::string& character : lacking) text = Helper::Replace(std::move(text), character, "");
  return text;
}

void AvatarManager::OnCloseButtonClick() {
  GameManager::PlayButtonClick();
  HomeLayoutManager::PopupIsOpen = false;
  // Deactivating the node runs OnDisable, which fires `closed`.
  GetNode().SetActive(false);
}

}  // namespace kestrow
