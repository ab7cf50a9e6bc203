/*
 * Runs a one-line text field. Typed keys edit `line_`, whose text goes to SetValue; ShowValue then
 * copies the value back into `line_` and redraws. Focus is not stored but worked out from the UI's
 * selection, and OnUpdate compares it with `wasFocused_` to notice a change. Caret and selection
 * are children of the text label, so scrolling moves only the label. OnAttach makes all these
 * parts and has to run before anything is shown.
 */
#include "engine/ui/controls/input_field.h"

#include "engine/frame/time.h"
#include "engine/text/unicode.h"
#include "engine/ui/group.h"
#include "engine/ui/shape.h"
#include "engine/ui/ui.h"

namespace kestrow {
namespace {

constexpr float kBlinkSeconds = 1;
constexpr float kPlaceholderAlpha = 0.45f;
const Color kSelectionColor{0.35f, 0.62f, 1, 0.4f};
/// Ems between the clipped area's sides and the text, so that caret and outline are not cut off.
constexpr float kInset = kWidestOutline;

/// Without a width, the label sets no limit to its line.
const Placement kLine{.anchors = anchor::kLeftEdge};

}  // namespace

void InputField::OnAttach() {
  Element::OnAttach();
  const float size = style_.format.size;
  style_.format = {.size = size, .align = TextAlign::Left, .wrap = false};
  // The window reaches out by the inset and the area takes the same amount back, so the text still
  // starts exactly `padding_` from the rect's side.
  const float side = padding_ - kInset * size;
  Node& window =
      AddElement<RectClip>(GetNode(), "Window", Stretched({.left = side, .right = side})).GetNode();
  Node& area = AddRect(window, "Area", Stretched({.left = kInset * size, .right = kInset * size}));

  placeholder_ = AddLabel(area, "Placeholder", Stretched(), "", style_);
  placeholder_->color.a *= kPlaceholderAlpha;
  label_ = AddLabel(area, "Text", kLine, "", style_);
  // What the player types is shown as it is, not read as markup.
  label_->markup = false;
  selection_ =
      AddShape(label_->GetNode(), "Selection", {.size = Vec2(0, 1.2f * size)}, {.fill = kSelectionColor});
  selection_->SetEnabled(false);
  caret_ = AddShape(label_->GetNode(), "Caret", {.size = Vec2(0.09f, 1.15f) * size},
                    {.fill = style_.color, .radius = kFullyRound});
  caret_->SetEnabled(false);
}

// Being selected is not enough: a field that does not run, or that a group has switched off, gets
// no keys.
bool InputField::IsFocused() const { return Ui::Selected() == &GetNode() && IsRunning() && IsInteractable(); }

bool InputField::IsAnyFocused() {
  const InputField* field = Ui::Selected() ? Ui::Selected()->Get<InputField>() : nullptr;
  return field && field->IsFocused();
}

void InputField::Focus() {
  Ui::Select(&GetNode());
  MoveCaret(line_.Length());
}

void InputField::Blur() {
  if (Ui::Selected() == &GetNode()) Ui::Select(nullptr);
}

void InputField::OnPress() {
  Control::OnPress();
  // Only a press on a field that already has the keyboard ends the marking. For a new focus,
  // OnUpdate sets the mark later, when it sees the change.
  if (IsFocused()) allSelected_ = false;
  const std::optional<Vec2> point = label_->GetRect().FromScreen(Pointer::Position());
  const auto isLeftOfPoint = [&](const CharacterPlace& place) {
    // Counts the characters whose middle lies left of the press. With three of width 10 the
    // middles are 5, 15 and 25, so a press at 24 puts the caret at place 2.
    return place.pen.x + place.width / 2 < point->x;
  };
  if (point) MoveCaret(std::ranges::count_if(label_->Layout().places, isLeftOfPoint));
}

void InputField::MoveCaret(int place) {
  line_.MoveCaret(place);
  blinkSeconds_ = 0;
}

void InputField::OnUpdate() {
  // Unscaled time keeps the caret blinking while game time is slowed or stopped.
  blinkSeconds_ = Repeat(blinkSeconds_ + Time::UnscaledDelta(), kBlinkSeconds);
  const bool focused = IsFocused();
  // Changes only when focus does, so that a mark ended by a key or a press does not come back in
  // the next frame.
  if (focused != wasFocused_) allSelected_ = focused && selectAllOnFocus && line_.Length() > 0;
  wasFocused_ = focused;
  Show();
  // Comes last, as the handlers of `changed` and `submitted` run in here and may do away with the
  // field.
  if (focused) TakeKeys();
}

bool InputField::ClearSelection() {
  if (!allSelected_) return false;
  allSelected_ = false;
  line_.SetText("");
  line_.MoveCaret(0);
  return true;
}

void InputField::TakeKeys() {
  bool edited = !Keyboard::Typed().empty();
  if (edited) {
    ClearSelection();
    line_.Insert(Keyboard::Typed(), characterLimit);
  }
  for (const Key key : {Key::Backspace, Key::Delete, Key::Left, Key::Right, Key::Home, Key::End}) {
    if (!Keyboard::WentDown(key)) continue;
    // Caret keys count too: the blink starts over and SetValue redraws, but `changed` stays quiet
    // because the text is the same.
    edited = true;
    const bool deleting = key == Key::Backspace || key == Key::Delete;
    // Clearing the marked text uses up the key.
    if (deleting && ClearSelection()) continue;
    allSelected_ = false;
    line_.Press(key);
  }
  if (edited) {
    blinkSeconds_ = 0;
    SetValue(line_.Text());
  }
  // A handler of `changed` may just have destroyed the field.
  if (Keyboard::WentDown(Key::Enter) && IsAlive()) {
    // The keyboard is given up first, so that a handler of `submitted` can focus this field again,
    // or another, and have it last.
    Blur();
    submitted.Fire(Value());
  }
}

void InputField::ShowValue() {
  line_.SetText(Value());
  Show();
}

void InputField::Show() {
  // One dot for each character, so that caret places mean the same in masked text.
  label_->SetText(masked ? EncodeUtf8(std::u32string(line_.Length(), U'•')) : line_.Text());
  placeholder_->SetEnabled(line_.Text().empty());
  // Visible for the first 0.6 of each blink. Setting `blinkSeconds_` to 0 therefore shows the
  // caret at once after a key or a press.
  caret_->SetEnabled(IsFocused() && blinkSeconds_ < kBlinkSeconds * 0.6f);
  caret_->GetRect().SetAnchoredPosition({OffsetOf(line_.Caret()), 0});
  const float width = OffsetOf(label_->CharacterCount());
  selection_->SetEnabled(allSelected_ && IsFocused());
  // The position is that of the shape's middle; half the width puts its left side at the start of
  // the text.
  selection_->GetRect().SetAnchoredPosition({width / 2, 0});
  selection_->GetRect().SetWidth(width);
  ScrollToCaret();
}

float InputField::OffsetOf(int place) const {
  if (place == 0) return 0;
  // Place n is the right side of character n - 1. The label must already hold the current text, or
  // `at` can throw.
  const CharacterPlace& before = label_->Layout().places.at(place - 1);
  return before.pen.x + before.width;
}

/// Scrolls no further than it must, and back to the start once the keyboard has gone.
void InputField::ScrollToCaret() {
  // The placeholder fills the area, so its width is what can be seen of the text.
  const float room = placeholder_->GetRect().Size().x;
  const float caret = IsFocused() ? OffsetOf(line_.Caret()) : 0;
  // With room 100 and the caret at 130, an unscrolled text moves by 30, just enough. When the
  // caret then goes back to 10, the limit of 10 brings the scroll down to that.
  const float scrolled = Clamp(-label_->GetRect().AnchoredPosition().x, caret - room, caret);
  // After a deletion this pulls a shortened text back, so that no empty room stays at its right.
  const float furthest = std::max(OffsetOf(label_->CharacterCount()) - room, 0.0f);
  label_->GetRect().SetAnchoredPosition({-Clamp(scrolled, 0, furthest), 0});
}

}  // namespace kestrow
