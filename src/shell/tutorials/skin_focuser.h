#pragma once

#include "engine/scene/component.h"

namespace kestrow {

class HomeLayoutManager;

/// A prompt that sends the player to the inventory.
class SkinFocuser final : public Component {
 public:
  static inline Handle<SkinFocuser> instance;

  Handle<HomeLayoutManager> homeLayout;
  Handle<Node> panel;

  /// Marks the home screen as covered, and no more: the panel stays as it is.
  void ShowSkinFocuser();
  void OnGoButtonClick();

 private:
  void OnCreate() override { instance = this; }
};

}  // namespace kestrow
