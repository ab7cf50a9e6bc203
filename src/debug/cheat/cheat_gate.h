#pragma once

#include "engine/scene/component.h"

namespace kestrow {
class InputField;
}

namespace kestrow::cheat {

class CheatActions;

/// What the two panels have in common: eight quick taps of a hidden button ask for the password, and once
/// that has been given two are enough.
class CheatGate : public Component {
 public:
  Handle<CheatActions> actions;
  Handle<Node> panel;
  Handle<Node> ingamedebug;  ///< The log console.
  Handle<Node> passwordPanel;
  Handle<InputField> passwordInput;

  /// A tap of the hidden button.
  void OpenCheatPanel();
  void OnSubmitPasswordButtonClicked();
  void ClosePasswordPanel();

 protected:
  /// Each ends the level, and gets out of the end panel's way.
  void Succeed();
  void Fail();

 private:
  /// After each correct password, but not when two taps reopen the panel.
  virtual void OnShow() {}
  void OnPhysicsStep() override;
  void HideWithConsole();

  bool cheatPanelActivated_ = false;
  int clickCounter_ = 0;
  float timer_ = 0;  ///< Since the last tap.
};

}  // namespace kestrow::cheat
