#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace kestrow {

class Animator;
class Image;
class Label;

/// One button of the home screen's bottom bar. Its index is its place among its siblings.
class LayoutButtonItem final : public Component {
 public:
  Handle<Animator> animator;  ///< Grows the button, its icon and its name under the bool "is_big".
  Handle<Label> nameText;
  Handle<Image> iconImg;
  Sprite lockSprite;
  Handle<Node> lockedPanel;
  Handle<Node> selectedBack;
  Event<int> onButtonClick;

  /// A backslash and an "n" in the name break its line.
  void Init(bool isLock, const Sprite& logoSprite, const std::string& name, bool isSelected);
  void SelectButton(bool isSelected);
  void OnButtonClick();

 private:
  /// Hiding resets an animator.
  void OnEnable() override { SelectButton(isSelected_); }

  bool isSelected_ = false;
};

}  // namespace kestrow
