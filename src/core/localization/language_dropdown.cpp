/*
 * Lists the languages by number, so that a dropdown value is itself the language number. A change
 * first stores that number in DataModel::Language, then has the texts reloaded and fires the play
 * button's event; where the level must reload too, its event comes before the texts.
 */
#include "core/localization/language_dropdown.h"

#include "core/localization/localizator.h"
#include "core/localization/localizator_data_manager.h"
#include "core/localization/right_to_left.h"
#include "core/persistence/data_model.h"
#include "engine/ui/controls/dropdown.h"

namespace kestrow {

std::vector<std::string> LanguageCaptions() {
  std::vector<std::string> captions;
  for (int number = 0; number < kLanguageCount; ++number) {
    captions.push_back(ToVisualOrder(LanguageMap[number].ownName, static_cast<QuorLanguages>(number)));
  }
  return captions;
}

void LanguageDropdown::OnCreate() {
  isLoaded_ = false;
  Setup();
  // -1 is no option of the dropdown, so the phone's language is shown in its place.
  const int stored = DataModel::Language;
  settingLanguageDropDown->SetValue(stored == kFollowPhoneLanguage ? Localizator::GetSystemLanguageIndex()
                                                                   : stored);
}

void LanguageDropdown::Setup() {
  settingLanguageDropDown->SetValue(DataModel::Language);
  isLoaded_ = true;
}

void LanguageDropdown::ChangeLanguage(bool reloadLevel) {
  if (!isLoaded_) return;
  const int chosen = settingLanguageDropDown->Value();
  if (IsLanguageNumber(chosen)) DataModel::Language = chosen;
  if (reloadLevel) levelOutdated.Fire();
  LocalizatorDataManager::Instance->ForceChangeLocalization();
  playButtonOutdated.Fire();
}

}  // namespace kestrow
