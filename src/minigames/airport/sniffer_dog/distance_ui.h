#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace kestrow::SnifferDog {

/// One bar of the distance indicator: it grows in when it is shown.
class DistanceUI final : public Component {
  void OnEnable() override { growing_ = tween::Scale(GetNode(), 1, 0.4f); }
  void OnDisable() override {
    growing_.Kill();
    GetNode().SetLocalScale(0);
  }

  Tween growing_;
};

}  // namespace kestrow::SnifferDog
