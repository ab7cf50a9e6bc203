#pragma once

#include "engine/ui/controls/control.h"

namespace kestrow {

class Button final : public Control {
 public:
  /// To run its action from code whatever its state, fire this.
  Event<> clicked;

 private:
  void OnClick() override {
    if (IsInteractable()) clicked.Fire();
  }
};

}  // namespace kestrow
