/*
 * Puts a kit text on a label: an id is bound with its arguments, while a literal first removes the
 * label's binding, which could otherwise write over it later.
 */
#include "art/ui/text.h"

#include "core/localization/localized_text.h"

namespace kestrow::kit {

void Text::ShowOn(Label& label) const {
  if (id_) {
    BindText(label, *id_).SetArgs(arguments_);
    return;
  }
  if (LocalizedText* binding = label.GetNode().Get<LocalizedText>()) binding->RemoveNow();
  label.SetText(literal_.value_or(""));
}

Label& AddText(Node& parent, std::string name, const Placement& placement, const Text& text,
               const TextStyle& style) {
  Label& label = AddLabel(parent, std::move(name), placement, "", style);
  text.ShowOn(label);
  return label;
}

}  // namespace kestrow::kit
