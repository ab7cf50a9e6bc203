/*
 * Init connects a widget's controls on its first call and stores the callback, and a press of the
 * button hands the widget's value to that callback. ApplyElement adds the armed and applied
 * states, and leaves reading and showing the value to its subclasses.
 */
#include "debug/cheat/cheat_elements.h"

#include "art/ui/motion.h"
#include "art/ui/plate.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/toggle.h"

namespace kestrow::cheat {

void CheatElement::Init(const CheatValue&, Callback callback) {
  // The exchange reads the old flag and sets it in one step, so only the first call adds
  // listeners. Adding them again would make one press act twice.
  if (!std::exchange(isEventSet_, true)) {
    button->clicked.Add(*this, &CheatElement::OnButtonClick);
    SetEvents();
  }
  onClickCallback_ = std::move(callback);
}

void ApplyElement::Init(const CheatValue& initValue, Callback callback) {
  SetButton(false);
  // Has to come before ShowValue: a dropdown gets its options in SetEvents, and the index shown
  // next refers to them.
  CheatElement::Init(initValue, std::move(callback));
  ShowValue(initValue);
}

void ApplyElement::SetButton(bool isApplied) {
  isApplied_ = isApplied;
  buttonImg->style.tone = isApplied ? passiveTone : activeTone;
  buttonTxt->SetText(Caption(isApplied));
}

bool ApplyElement::Apply() {
  const bool accepted = onClickCallback_(Value());
  if (!accepted) kit::Refuse(button->GetNode());
  return accepted;
}

void ApplyElement::OnButtonClick() {
  // A refused value leaves the button armed, so it can be pressed again.
  if (!isApplied_ && Apply()) SetButton(true);
}

void InputFieldElement::SetEvents() { inputField->changed.Add(*this, &InputFieldElement::OnValueChange); }

CheatValue InputFieldElement::Value() const { return inputField->Value(); }

void InputFieldElement::ShowValue(const CheatValue& value) {
  // std::get throws when the variant holds another kind, so Init must be given the kind that the
  // control edits.
  inputField->SetValueSilently(std::get<std::string>(value));
}

CheatValue ToggleElement::Value() const { return toggle->Value(); }

void ToggleElement::ShowValue(const CheatValue& value) { toggle->SetValueSilently(std::get<bool>(value)); }

void DropdownElement::SetEvents() { dropdown->SetOptions(options); }

CheatValue DropdownElement::Value() const { return dropdown->Value(); }

void DropdownElement::ShowValue(const CheatValue& value) { dropdown->SetValueSilently(std::get<int>(value)); }

}  // namespace kestrow::cheat
