#pragma once

#include <string>
#include <vector>

#include "engine/base/handle.h"

namespace kestrow {

class Label;

/// A label and the id of its text, for components that fill many labels at once.
struct LabelBinding {
  Handle<Label> textHolder;
  int id = 0;
  std::string data;  ///< The wording that the label was designed with, for the translators' export.

  /// Does nothing once the label is gone.
  void Apply() const;
};

using LabelBindings = std::vector<LabelBinding>;

}  // namespace kestrow
