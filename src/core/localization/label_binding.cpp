/*
 * Writes the current language's text for an id into its label.
 */
#include "core/localization/label_binding.h"

#include "core/localization/localizator.h"
#include "engine/ui/label.h"

namespace kestrow {

void LabelBinding::Apply() const {
  if (textHolder) textHolder->SetText(Localizator::Localize(id));
}

}  // namespace kestrow
