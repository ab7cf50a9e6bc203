#pragma once

#include "engine/text/editable_line.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/label.h"

namespace kestrow {

class Shape;

/// One line that the player types; its value is the text. A press gives it the keyboard, and Enter or a press
/// elsewhere takes that away. It makes its own text, placeholder and caret; staging adds the box behind them.
class InputField final : public ValueControl<std::string> {
 public:
  /// Of the style's format, only the size counts. The text keeps `padding` from the rect's sides.
  explicit InputField(const TextStyle& style = {}, float padding = 24) : style_(style), padding_(padding) {}

  int characterLimit = 0;  ///< Holds for typing, not for `SetValue`. 0 for none.
  bool masked = false;     ///< Shows dots, for a password.
  /// Each time the field takes the keyboard, its whole text is marked: the first letter typed replaces it
  /// and Backspace clears it, while a caret key or a second press keeps it and places the caret.
  bool selectAllOnFocus = false;
  Event<std::string> submitted;  ///< On Enter.

  /// Shows, faintly, while the field is empty.
  Label& Placeholder() const { return *placeholder_; }
  Label& TextLabel() const { return *label_; }

  bool IsFocused() const;
  bool IsAllSelected() const { return allSelected_; }
  /// With the caret at the end.
  void Focus();
  /// While one is, keys are text and must not work as shortcuts.
  static bool IsAnyFocused();

 private:
  void OnAttach() override;
  void OnUpdate() override;
  void OnDisable() override { Blur(); }
  void OnPress() override;
  void ShowValue() override;

  void Blur();
  void TakeKeys();
  /// Removes the marked text; false when none was marked.
  bool ClearSelection();
  void Show();
  /// From the text's left end.
  float OffsetOf(int place) const;
  void ScrollToCaret();
  void MoveCaret(int place);

  TextStyle style_;
  float padding_;
  EditableLine line_;
  Handle<Label> label_;
  Handle<Label> placeholder_;
  Handle<Shape> caret_;
  Handle<Shape> selection_;
  float blinkSeconds_ = 0;
  bool wasFocused_ = false;
  bool allSelected_ = false;
};

}  // namespace kestrow
