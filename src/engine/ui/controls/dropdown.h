#pragma once

#include "engine/ui/controls/control.h"

namespace kestrow {

/// Picks one of some options; its value is the index. A click opens a list above all other UI, and a
/// click anywhere else closes it.
class Dropdown final : public ValueControl<int> {
 public:
  /// Builds the list's looks on a node that covers the dropdown. Each of its rows calls `Choose`.
  std::function<void(Dropdown&, Node& list)> buildList;
  /// Fires whenever `Caption` may have changed, silently or not.
  Event<> captionChanged;

  const std::vector<std::string>& Options() const { return options_; }
  /// Keeps the index as far as it can, without notifying.
  void SetOptions(std::vector<std::string> options);
  /// The chosen option; empty when there are none.
  std::string Caption() const { return options_.empty() ? "" : options_.at(Value()); }

  bool IsOpen() const { return static_cast<bool>(list_); }
  void Open();
  void Close();
  void Choose(int index);

 private:
  void OnClick() override;
  void OnDisable() override { Close(); }
  int Admit(int index) const override;
  void ShowValue() override { captionChanged.Fire(); }

  std::vector<std::string> options_;
  Handle<Node> list_;
};

}  // namespace kestrow
