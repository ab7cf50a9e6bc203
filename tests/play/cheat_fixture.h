/*
 * Drives the two cheat panels by taps and keys, on top of the shell fixture. The constructor hands
 * over the password before a test's body runs. Unlock chains Knock, Submit and Press, and Enter
 * chains Fill with a press of the row's Apply button, so a row can be written only once its panel
 * is open on the right tab.
 */
#pragma once

#include "core/persistence/data_model.h"
#include "debug/cheat/cheat_manager.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/label.h"
#include "play/shell_fixture.h"

namespace kestrow::playtest {

inline constexpr char kNewer[] = "Cheats", kOlder[] = "OldCheats";
inline constexpr char kPassword[] = "Doughnut7";

/// Knocks at the cheat panels and fills in their rows, by pointer and keyboard.
class CheatTest : public ShellFixture {
 protected:
  CheatTest() {
    // The inner quotes make the value a JSON string.
    driver.Remote("cheat_password", fmt::format(R"("{}")", kPassword));
    DataModel::IsCaptainShowedLevels = std::vector(kLevelTypeCount, true);
  }

  void Knock(const std::string& panel, int taps, float pause = 0.1f) {
    for (int i = 0; i < taps; ++i) {
      driver.Tap(panel + "Button");
      driver.Wait(pause);
    }
  }

  void Press(const std::string& name) {
    driver.Tap(name);
    driver.Wait(0.5f);
  }

  // Taps no field first, so the prompt must already hold the keyboard focus.
  void Submit(std::string_view password) {
    driver.Type(password);
    driver.Press(Key::Enter);
    driver.Wait(1);
  }

  void Unlock(const std::string& panel, const std::string& tab = "SaveTab") {
    Knock(panel, 8);
    Submit(kPassword);
    Press(tab);
  }

  void Reopen(const std::string& panel) {
    Knock(panel, 2);
    driver.Wait(1);
  }

  void Fill(const std::string& row, const std::string& text) {
    driver.Tap(row + "/Input");
    driver.Press(Key::End);
    // The length is read once, before the first Backspace shortens the text.
    for (auto left = PartOf<InputField>(row).Value().size(); left > 0; --left) driver.Press(Key::Backspace);
    driver.Type(text);
  }

  void Enter(const std::string& row, const std::string& text) {
    Fill(row, text);
    Press(row + "/Apply");
  }

  void Choose(const std::string& row, const std::string& option) {
    const std::vector<std::string>& options = PartOf<Dropdown>(row).Options();
    const std::string name = fmt::format("Option{}", std::ranges::find(options, option) - options.begin());
    Press(row + "/Dropdown");
    PartOf<ScrollView>(row).CenterOn(RectOf(*Scenes::FindNamed(name)));
    Press(name);
  }

  static std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const ScreenItem& item : ReadScreen()) texts.push_back(item.text);
    return texts;
  }

  static bool IsShown(const std::string& name) { return Scenes::FindNamed(name) != nullptr; }

  // Both panels name their rows alike, so only active nodes are searched. The row must be showing
  // and hold a T: the results are dereferenced unchecked.
  template <class T>
  static T& PartOf(const std::string& row) {
    return *Scenes::FindNamed("CheatCanvas")->FindNamed(row, Among::Active)->Find<T>();
  }

  static std::string ButtonOf(const std::string& row) {
    return PartOf<cheat::ApplyElement>(row).buttonTxt->Text();
  }
};

}  // namespace kestrow::playtest
