/*
 * Shows the saved settings in a popup and stores each choice in DataModel as it is made. A switch
 * reports its state through onCheck after a tap and after Init alike, so opening the popup also
 * runs the sound and vibration handlers, with the values just read. While the popup is open,
 * HomeLayoutManager's PopupIsOpen is set.
 */
#include "shell/settings/setting_manager.h"

#include "core/events/quor_bus.h"
#include "core/persistence/data_model.h"
#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "platform/platform.h"
#include "services/service_events.h"
#include "services/startup/quor_config.h"
#include "shell/flow/game_manager.h"
#include "shell/home/layout/home_layout_manager.h"

namespace kestrow {
namespace {

Device& Phone() { return Platform::Current().device; }

}  // namespace

void CheckboxButtonItem::Init(bool state) {
  checkState_ = state;
  animator->SetBool("state", state);
  maskAnimator->SetBool("state", state);
  onCheck.Fire(state);
}

void SettingManager::OnEnable() {
  versionTxt->SetText(Phone().AppVersion());
  HomeLayoutManager::PopupIsOpen = true;
  vibrationButton->Init(DataModel::IsVibrationOpen);
  soundButton->Init(DataModel::IsSoundOpen);
  // The flag is true once consent has been withdrawn, and then there is nothing left to offer.
  RemoveAdsPreferencesBtn->SetActive(!DataModel::IsUserRemoveAdConsent);
}

void SettingManager::OnVibrationButtonClick(bool state) {
  DataModel::IsVibrationOpen = state;
  GameManager::PlayButtonClick();
}

void SettingManager::OnSoundButtonClick(bool state) {
  DataModel::IsSoundOpen = state;
  GameManager::PlayButtonClick();
}

void SettingManager::OnEMailButtonClick() {
  GameManager::PlayButtonClick();
  const std::string& form = QuorConfig::GetInstance().supportFormUrl;
  Phone().OpenLink(fmt::format("{}{} _ version:{}", form, Phone().Id(), Phone().AppVersion()));
}

void SettingManager::Button_OpenPrivacyPolicy() { Phone().OpenLink(DataModel::RemotePrivacyPolicy); }

void SettingManager::Button_OpenTermsOfUse() { Phone().OpenLink(DataModel::RemoteTermOfUse); }

void SettingManager::Button_RemoveAdPreferances() {
  // Set before the event goes out, so that a subscriber that reads the flag finds the new value.
  DataModel::IsUserRemoveAdConsent = true;
  RemoveAdsPreferencesBtn->SetActive(false);
  QuorBus::Publish(AdBusEvents::REVOKE_AD_CONSENT);
}

void SettingManager::OnCloseButtonClick() {
  GameManager::PlayButtonClick();
  // The flag set in OnEnable is lowered here and not when the node goes inactive, so a new way to
  // close the popup should pass through this method.
  HomeLayoutManager::PopupIsOpen = false;
  GetNode().SetActive(false);
}

}  // namespace kestrow
