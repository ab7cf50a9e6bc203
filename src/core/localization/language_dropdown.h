#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace kestrow {

class Dropdown;

/// The options of the language dropdown: every language in its own script, by language number.
std::vector<std::string> LanguageCaptions();

/// Makes a dropdown show and change the language. Staging binds one of the two handlers to the control.
class LanguageDropdown : public Component {
 public:
  Handle<Dropdown> settingLanguageDropDown;
  /// For the shell: rebuild the play button's level text, if there is a home page.
  Event<> playButtonOutdated;
  /// For the shell: start the transition that loads the current level again.
  Event<> levelOutdated;

  /// Shows the stored language. Until then the handlers do nothing.
  void Setup();
  void OnDropdownValueChanged() { ChangeLanguage(false); }
  /// For settings that are opened inside a level, whose texts were set when it loaded.
  void OnDropdownValueChangedForceLevel() { ChangeLanguage(true); }

 private:
  void OnCreate() override;
  void ChangeLanguage(bool reloadLevel);

  bool isLoaded_ = false;
};

}  // namespace kestrow
