#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "art/ui/theme.h"
#include "engine/scene/component.h"

namespace kestrow {
class Button;
class Dropdown;
class InputField;
class Toggle;
namespace kit {
class Plate;
}
}  // namespace kestrow

namespace kestrow::cheat {

/// What a widget edits: nothing, a text, a dropdown's index or a switch.
using CheatValue = std::variant<std::monostate, std::string, int, bool>;

/// A widget of `CheatManager`: it edits one value, and hands that over when its button is pressed.
class CheatElement : public Component {
 public:
  /// False refuses the value.
  using Callback = std::function<bool(const CheatValue&)>;

  Handle<Button> button;

  /// May be called again and again; the latest callback is the one that is told.
  virtual void Init(const CheatValue& initValue, Callback callback);

 protected:
  Callback onClickCallback_;

 private:
  /// Once in the widget's life, for what it listens to beside its button.
  virtual void SetEvents() {}
  virtual void OnButtonClick() = 0;

  bool isEventSet_ = false;
};

class ButtonElement final : public CheatElement {
 private:
  void OnButtonClick() override { onClickCallback_({}); }
};

/// Base of the widgets whose button goes from "Apply" to "Applied", and then ignores presses.
class ApplyElement : public CheatElement {
 public:
  Handle<kit::Plate> buttonImg;
  Handle<Label> buttonTxt;
  kit::Tone activeTone = kit::kGreen;
  kit::Tone passiveTone = kit::kSlate;

  void Init(const CheatValue& initValue, Callback callback) override;

 protected:
  void SetButton(bool isApplied);
  /// Hands the value over, and shakes the button if it is refused.
  bool Apply();

 private:
  virtual CheatValue Value() const = 0;
  /// Without the control's change event.
  virtual void ShowValue(const CheatValue& value) = 0;
  virtual const char* Caption(bool isApplied) const { return isApplied ? "Applied" : "Apply"; }
  void OnButtonClick() override;

  bool isApplied_ = false;
};

/// Editing the text arms the button again, unless that leaves it empty.
class InputFieldElement : public ApplyElement {
 public:
  Handle<InputField> inputField;

 private:
  void SetEvents() override;
  CheatValue Value() const override;
  void ShowValue(const CheatValue& value) override;
  void OnValueChange(const std::string& text) { SetButton(text.empty()); }
};

class CopyElement final : public InputFieldElement {
 private:
  const char* Caption(bool isCopied) const override { return isCopied ? "Copied" : "Copy"; }
};

/// Applies once for each `Init`: flipping the switch does not arm the button again.
class ToggleElement final : public ApplyElement {
 public:
  Handle<Toggle> toggle;

 private:
  CheatValue Value() const override;
  void ShowValue(const CheatValue& value) override;
};

/// Its button is always armed.
class DropdownElement final : public ApplyElement {
 public:
  Handle<Dropdown> dropdown;
  std::vector<std::string> options;

 private:
  void SetEvents() override;
  CheatValue Value() const override;
  void ShowValue(const CheatValue& value) override;
  void OnButtonClick() override { Apply(); }
};

}  // namespace kestrow::cheat
