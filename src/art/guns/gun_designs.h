#pragma once

#include "art/model/model.h"

namespace kestrow {

/// Guns are drawn in hundredths, from the middle of the grip.
inline constexpr float kGunUnit = 0.01f;
inline constexpr float kBoreHeight = 12;

struct GunDesign {
  void (*model)(Model&);
  float reach;    ///< The z of the muzzle.
  Vec2 foreGrip;  ///< (z, y).
};

const GunDesign& GunDesignOf(int index);

}  // namespace kestrow
