#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace kestrow {

/// The Back key closes what is on top: the queue's popup, a close button, a tab other than home, and at last
/// the game itself, which it sends to the background.
class AndroidBackButtonHandler final : public Component {
 public:
  /// Makes the one handler, which outlives every scene.
  static void Install();
  static void HandleBackPress();
  /// One of the names that mark a close button, alone or as a copy such as "CloseBtn (1)".
  static bool IsCloseName(std::string_view name);

 private:
  void OnCreate() override;
  void OnUpdate() override;
};

}  // namespace kestrow
