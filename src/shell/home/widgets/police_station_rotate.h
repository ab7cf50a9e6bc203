#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace kestrow {

/// Lets a drag that begins on no control turn its node about the upright.
class PoliceStationRotate final : public Component {
 public:
  float swipeWidth = 500;  ///< The drag that turns it by 40 degrees.

 private:
  void OnUpdate() override;
  void OnDisable() override { isDown_ = false; }

  bool isDown_ = false;
  float startYaw_ = 0;
  float startX_ = 0;
};

}  // namespace kestrow
