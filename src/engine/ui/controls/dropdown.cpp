/*
 * Opens and closes a dropdown's list and keeps its index within the options. Open makes a canvas
 * on the dropdown's own node, adds a button that closes it from outside, and leaves the rows to
 * `buildList`; a row's Choose closes the list before it sets the value.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/frame/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"

namespace kestrow {
namespace {

constexpr int kListOrder = 30000;

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
  Close();
  options_ = std::move(options);
  // Sends the old index through Admit again: index 4 becomes 2 when only three options are left.
  SetValueSilently(Value());
}

void Dropdown::Open() {
  if (IsOpen() || options_.empty() || !buildList) return;
  list_ = AddCanvas(GetNode(), "DropdownList", kListOrder);
  // Large enough to cover the screen wherever the dropdown is.
  AddElement<Button>(*list_, "Outside", {.size = Screen::Size() * 4.0f}).clicked.Add(*this, &Dropdown::Close);
  buildList(*this, *list_);
}

void Dropdown::Close() {
  // The handle is emptied first, so the dropdown already counts as closed while the list goes, and
  // closing twice does nothing.
  if (Node* list = std::exchange(list_, nullptr).Get()) list->SetActive(false).Destroy();
}

void Dropdown::Choose(int index) {
  Close();
  SetValue(index);
}

void Dropdown::OnClick() {
  if (IsInteractable()) Open();
}

int Dropdown::Admit(int index) const {
  // The lower limit is applied last, so that having no options gives 0 and not -1.
  return std::max(std::min(index, static_cast<int>(options_.size()) - 1), 0);
}

}  // namespace kestrow
