#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace kestrow {

class Animator;
class Label;

/// An on/off switch whose animators follow the bool "state".
class CheckboxButtonItem final : public Component {
 public:
  Handle<Animator> animator, maskAnimator;
  Event<bool> onCheck;  ///< At `Init` too.

  void Init(bool state);
  void OnCheckButtonClick() { Init(!checkState_); }

 private:
  bool checkState_ = false;
};

/// The settings popup, which opens when its node is activated. Every choice is saved at once.
class SettingManager final : public Component {
 public:
  Handle<CheckboxButtonItem> vibrationButton, soundButton;
  Handle<Node> RemoveAdsPreferencesBtn;
  Handle<Label> versionTxt;

  void OnVibrationButtonClick(bool state);
  void OnSoundButtonClick(bool state);
  void OnEMailButtonClick();
  void Button_OpenPrivacyPolicy();
  void Button_OpenTermsOfUse();
  /// Withdraws the consent to personalised ads, for good.
  void Button_RemoveAdPreferances();
  void OnCloseButtonClick();

 private:
  void OnEnable() override;
};

}  // namespace kestrow
