#pragma once

#include "engine/ui/controls/control.h"

namespace kestrow {

/// Off at first; a click flips it.
class Toggle final : public ValueControl<bool> {
 private:
  void OnClick() override {
    if (IsInteractable()) SetValue(!Value());
  }
};

}  // namespace kestrow
