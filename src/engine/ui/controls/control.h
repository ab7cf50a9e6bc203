#pragma once

#include "engine/ui/pointer/pointer_handler.h"

namespace kestrow {

/// Base of what the player operates. A control has behaviour only; its looks are other components'.
class Control : public PointerHandler {
 public:
  /// When false it still stops the pointer, but does not respond.
  bool interactable = true;

  /// Its own flag and that of every group above it.
  bool IsInteractable() const;
  /// Pressed and not yet released.
  bool IsHeld() const { return held_; }

 protected:
  // An override must call these first.
  void OnPress() override { held_ = IsInteractable(); }
  void OnRelease() override { held_ = false; }

 private:
  bool held_ = false;
};

/// A control with a value. Setting it notifies at once, and only on a real change.
template <class T>
class ValueControl : public Control {
 public:
  Event<T> changed;

  T Value() const { return value_; }
  void SetValue(T value) {
    const T before = value_;
    SetValueSilently(value);
    if (value_ != before) changed.Fire(value_);
  }
  void SetValueSilently(T value) {
    value_ = Admit(value);
    ShowValue();
  }

 private:
  /// The nearest value that it can have.
  virtual T Admit(T value) const { return value; }
  virtual void ShowValue() {}

  T value_{};
};

}  // namespace kestrow
