#pragma once

#include <string>
#include <string_view>

#include "debug/cheat/cheat_elements.h"
#include "debug/cheat/cheat_gate.h"
#include "services/notifications/notification_trigger.h"

namespace kestrow::cheat {

/// The newer panel. Its widgets show the values that the game had when the password was given.
class CheatManager final : public CheatGate {
 public:
  Handle<CheatElement> levelIndex, crimeLevelIndex, rankUI;
  Handle<CheatElement> characterIndex, dogIndex, carIndex, gunIndex;
  Handle<CheatElement> diamond, gold, ticket;
  Handle<CheatElement> loopLevel;  ///< Its options are the level types.
  Handle<CheatElement> firebaseToken, enableLogger;
  Handle<CheatElement> showSuccess, showFail, resetData, close;
  Handle<ButtonElement> showMaxDebugger;  ///< Optional.
  Handle<Button> appsflyerSandBoxBtn;
  Handle<Label> sandboxTxt;
  Handle<CheatElement> notiDropDown;  ///< Its options are the notification triggers.
  Handle<CheatElement> checkNotiBtn, byPassNotiBtn, byPassToggle, canLogNotiToggle;

 private:
  void OnCreate() override;
  void OnShow() override;
  void InitSavedValues();
  void InitToken();
  void InitSwitches();
  void InitButtons();
  void InitDebuggerButton();

  void OnGetToken(const std::string& token);
  void OnFirebaseChange() const;
  bool OnLoopLevelChange(int levelType);
  void TestNotification(std::string_view eventKey) const;
  static void OnShowMaxDebugger();
  void OnSandboxBtnClick();
  void ShowSandbox();

  NotificationTrigger byPassNotiIndex_{};
  std::string token_ = "NOT FETCHED YET!";
};

}  // namespace kestrow::cheat
