#pragma once

#include <vector>

#include "core/events/singleton.h"
#include "shell/home/overlays/popup.h"

namespace kestrow {

struct PopupData {
  Handle<Node> popupObject;
  PopupType popupType = PopupType::None;
  Handle<IPopup> iPopup;  ///< Found on `popupObject` when the manager starts.
};

/// Runs one registered popup at a time. Features ask MainPageOrganizator, which asks this.
class PopupManager final : public Singleton<PopupManager> {
 public:
  std::vector<PopupData> popups;  ///< Of two rows for one type, the later holds.

  /// The popup waits for the home tab unless `overrideIsHomePage`.
  void SendPopupRequest(PopupType popupType, bool overrideIsHomePage);
  void OnActivePopupEnded();
  bool IsPopupShowing() const { return isPopupRunning_ && currentPopup_; }
  /// False when none is showing.
  bool TryCloseCurrent();

 private:
  void OnStart() override;
  Routine RunPopup(Handle<IPopup> popup, bool overrideIsHomePage);
  static void ReleaseOrganizer();

  bool isPopupRunning_ = false;
  Handle<IPopup> currentPopup_;
};

/// A popup that is only a panel.
class BasicPopup final : public Component, public IPopup {
 public:
  Handle<Node> panel;

  void ShowPopup() override;
  void OnCloseButtonEvent() override;
};

}  // namespace kestrow
