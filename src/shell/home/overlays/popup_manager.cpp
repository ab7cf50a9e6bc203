/*
 * Finds the registered popup for a type, waits for the home tab unless told not to, and shows it.
 * `RunPopup` then sleeps until the popup calls `OnActivePopupEnded`, which also passes control
 * back to the organizer's queue. A request that finds no popup releases the organizer as well, so
 * that its queue goes on.
 */
#include "shell/home/overlays/popup_manager.h"

#include "engine/base/log.h"
#include "shell/home/layout/home_layout_manager.h"
#include "shell/home/overlays/main_page_organizator.h"

namespace kestrow {
namespace {

bool IsOnHomeTab() {
  const auto layout = HomeLayoutManager::Instance();
  return layout && layout->SelectedButtonIndex() == HomeLayoutManager::HomeTabIndex;
}

}  // namespace

std::string_view NameOf(PopupType type) {
  switch (type) {
    case PopupType::UnlockNewCharacter: return "UnlockNewCharacter";
    case PopupType::NotificationInfo: return "NotificationInfo";
    case PopupType::Discord: return "Discord";
    case PopupType::Instagram: return "Instagram";
    case PopupType::Tiktok: return "Tiktok";
    case PopupType::BoostCoin: return "BoostCoin";
    case PopupType::BoostExp: return "BoostExp";
    case PopupType::LuckySpinner: return "LuckySpinner";
    case PopupType::None: break;
  }
  return "None";
}

void PopupManager::OnStart() {
  for (PopupData& row : popups) {
    // A row without a popup stays in the list with a null `iPopup`; a later request for its type
    // ends in `ReleaseOrganizer`.
    row.iPopup = row.popupObject ? row.popupObject->Get<IPopup>() : nullptr;
    if (!row.iPopup) Log::Error("There is a wrong referencing");
  }
}

void PopupManager::SendPopupRequest(PopupType popupType, bool overrideIsHomePage) {
  Handle<IPopup> wanted;
  for (const PopupData& row : popups) {
    if (row.popupType == popupType) wanted = row.iPopup;
  }
  if (!wanted) {
    Log::Error("[PopupManager] No popup registered for {}", NameOf(popupType));
    return ReleaseOrganizer();
  }
  currentPopup_ = wanted;
  if (!isPopupRunning_) StartRoutine(RunPopup(wanted, overrideIsHomePage));
}

Routine PopupManager::RunPopup(Handle<IPopup> popup, bool overrideIsHomePage) {
  if (!overrideIsHomePage) co_await Until([] { return IsOnHomeTab(); });
  // Tested again although `SendPopupRequest` did so, because the wait for the home tab has no
  // limit.
  if (!popup) {
    ReleaseOrganizer();
    co_return;
  }
  currentPopup_ = popup;
  // Raised before `ShowPopup`, since a popup that decides not to open may report its end inside
  // that call. Raised afterwards, the flag would undo that report and the wait below would not
  // end.
  isPopupRunning_ = true;
  HomeLayoutManager::PopupIsOpen = true;
  popup->ShowPopup();
  co_await While([this] { return isPopupRunning_; });
  co_await NextFrame();
  // By now the queue may have opened another popup, or this one again.
  if (currentPopup_ != popup || isPopupRunning_) co_return;
  currentPopup_ = nullptr;
  HomeLayoutManager::PopupIsOpen = false;
}

void PopupManager::OnActivePopupEnded() {
  // Lowered before the organizer hears of it: the organizer may send the next popup at once, and
  // `SendPopupRequest` starts none while this flag is up.
  isPopupRunning_ = false;
  MainPageOrganizator::Instance()->OnActivePopupEnded();
}

bool PopupManager::TryCloseCurrent() {
  if (!IsPopupShowing()) return false;
  currentPopup_->OnCloseButtonEvent();
  return true;
}

void PopupManager::ReleaseOrganizer() {
  const auto organizer = MainPageOrganizator::Instance();
  // With the organizer idle there is nothing to release, and the call would ask for the main menu
  // for no reason.
  if (organizer && organizer->mainpageInUse) organizer->OnActivePopupEnded();
}

void BasicPopup::ShowPopup() { panel->SetActive(true); }

void BasicPopup::OnCloseButtonEvent() {
  PopupManager::Instance()->OnActivePopupEnded();
  HomeLayoutManager::Instance()->ForceOpen();
  panel->SetActive(false);
}

}  // namespace kestrow
