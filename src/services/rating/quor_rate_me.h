#pragma once

#include "engine/scene/component.h"

namespace kestrow {

/// Asks for a store review, once per install.
class QuorRateMe final : public Component {
 public:
  /// Empty before the main scene.
  static Handle<QuorRateMe> Instance();

  /// The player has reached the level for it, and has never been asked.
  static bool IsDue();

  /// Asks if it is due. Calls within six seconds of the last one, and in the
  /// first five of the run, are ignored.
  void ShowRateBox();
  /// Without any check, and without counting as asked.
  void ForceShowRateBox();

 private:
  void OnCreate() override;

  float lastMethodCallTime_ = -1;
  bool isShowed_ = false;
};

}  // namespace kestrow
