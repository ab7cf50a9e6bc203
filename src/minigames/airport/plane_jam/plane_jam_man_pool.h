#pragma once

#include "minigames/airport/plane_jam/stick_man.h"
#include "minigames/common/pool.h"

namespace kestrow::PlaneJam {

/// Makes every man before play starts, and keeps those who are not needed hidden under its node.
class PlaneJamManPool final : public Component {
 public:
  NodeTemplate Man;
  int maxColorCount = 40;  ///< The number of men.

  void CreatePool();
  /// He is still hidden. Throws when none is left.
  StickMan& GetObjectFromPool(ColorType color);
  void ResendObjectToPool(StickMan& man);

 private:
  Pool<StickMan> stickManQueue_;
  int menCounter_ = 0;
};

}  // namespace kestrow::PlaneJam
