#pragma once

namespace kestrow {

/// A part that a road level drives, in the order of its variant's list.
class ILevelItem {
 public:
  /// Each time that the variant starts.
  virtual void OnLevelInit() = 0;
  /// When the level closes or restarts.
  virtual void OnLevelReset() {}

 protected:
  ~ILevelItem() = default;
};

}  // namespace kestrow
