#pragma once

#include <functional>

#include "engine/ui/image.h"

namespace kestrow {

/// One avatar or frame to choose from.
class AvatarListItem final : public Component {
 public:
  Handle<Image> iconImg;
  Handle<Node> locked;

  void Init(Sprite sprite, std::function<void(int)> callback, int index, bool isAvatar);
  void OnButtonClick() const;

 private:
  std::function<void(int)> onButtonClick_;
  int index_ = 0;
};

}  // namespace kestrow
